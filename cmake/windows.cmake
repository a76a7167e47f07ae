# The Windows console edition's own part of the build, included by the
# top-level CMakeLists.txt when it cross-builds with mingw-w64
# (cmake/mingw-w64.cmake): GoogleTest built from Debian's sources for the
# test programs, which run under wine (tests/wine/run.sh, from the terminal
# edition's CTest, against this build's folder: the windows preset's), the
# end-to-end tests' probes, and `cpack -G ZIP`, which packs the exe, the
# README and the licence.

if(ORBITRY_TESTS)
  # GoogleTest from Debian's sources (package googletest), built with the
  # cross compiler; its build names the targets GTest::gtest and
  # GTest::gtest_main, and find_package(GTest) is pointed at them.
  set(ORBITRY_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ORBITRY_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(WRITE ${CMAKE_BINARY_DIR}/gtest-config/GTestConfig.cmake "set(GTest_FOUND TRUE)\n")
  set(GTest_DIR ${CMAKE_BINARY_DIR}/gtest-config CACHE PATH "" FORCE)
  # Listing a test program's cases needs wine: do it when CTest runs.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
  # The host's pkg-config knows only host libraries (libvterm for the
  # renderer test, which then reports itself skipped).
  set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig TRUE)

  # The end-to-end tests' helper that checks the console after a run.
  add_executable(console_probe tests/wine/console_probe.cpp)
  target_link_libraries(console_probe PRIVATE orbitry_flags)
  target_link_options(console_probe PRIVATE -municode)
  set_target_properties(console_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # The terminal edition's probe, on the console: runs as orbitry.exe does
  # and ends the way its argument names (exit, illegal, throw).
  add_executable(edition_probe tests/tools/terminal_probe.cpp)
  target_link_libraries(edition_probe PRIVATE orbitry_wincon)
  set_target_properties(edition_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

# The zip: orbitry.exe, the README and the licence, side by side, and the
# docs/ folder the README links to (its pages and pictures).
install(TARGETS orbitry RUNTIME DESTINATION . COMPONENT windows)
install(FILES README.md DESTINATION . COMPONENT windows)
install(DIRECTORY docs DESTINATION . COMPONENT windows)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
  install(FILES LICENSE DESTINATION . COMPONENT windows)
endif()
# Packing needs orbitry.exe only, not every test program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL windows)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_ARCHIVE_FILE_NAME orbitry-${PROJECT_VERSION}-windows)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/windows_cpack.cmake)
