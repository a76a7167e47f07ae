# The Windows console edition, included by the top-level CMakeLists.txt.
#
# Both builds: the device library orbitry_wincon (devices/wincon), whose logic
# is tested natively too.
# Cross build (WIN32, cmake/mingw-w64.cmake): orbitry.exe runs on the
# Windows console; the terminal device's pure core (devices/terminal) is
# built and tested too; GoogleTest is built from Debian's sources; and
# `cpack -G ZIP` packs the exe, the README and the licence.
# Native build: with mingw-w64, wine64 and tmux at hand, a CTest test
# labelled `windows` cross-builds in its own folder and runs the wine tests.

# The web edition's build (emcmake) has no console device.
if(EMSCRIPTEN)
  return()
endif()

add_subdirectory(devices/wincon)

if(WIN32)
  target_link_libraries(orbitry PRIVATE orbitry_wincon)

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

  # The zip: orbitry.exe, the README and the licence, side by side.
  install(TARGETS orbitry RUNTIME DESTINATION . COMPONENT windows)
  install(FILES README.md DESTINATION . COMPONENT windows)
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
endif()

# The wine tests, from the native build.
if(ORBITRY_TESTS AND NOT CMAKE_CROSSCOMPILING)
  find_program(ORBITRY_MINGW_CXX x86_64-w64-mingw32-g++-posix)
  find_program(ORBITRY_WINE64 NAMES wine64 PATHS /usr/lib/wine)
  find_program(ORBITRY_TMUX tmux)
  if(ORBITRY_MINGW_CXX AND ORBITRY_WINE64 AND ORBITRY_TMUX)
    add_test(NAME windows
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine/run.sh ${CMAKE_CURRENT_SOURCE_DIR}
                     ${CMAKE_BINARY_DIR}/windows)
    set_tests_properties(windows PROPERTIES LABELS windows TIMEOUT 1500 RUN_SERIAL TRUE)
  else()
    message(STATUS "Windows edition tests skipped: need x86_64-w64-mingw32-g++-posix, wine64 and tmux")
  endif()
endif()
