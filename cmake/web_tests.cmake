# The web edition's browser tests, read by tests/CMakeLists.txt. They build
# the web edition in a folder of their own (web/ in the build folder) and
# drive it in headless chromium, comparing its cells with the scripted
# device's (orbitry_script_dump).
add_executable(orbitry_script_dump ${PROJECT_SOURCE_DIR}/tests/web/script_dump.cpp)
target_link_libraries(orbitry_script_dump PRIVATE orbitry_shell orbitry_scripted orbitry_web)

# Skipped (exit 77) when emscripten, chromium, node or the tests' npm
# packages (`npm ci` in tests/web) are missing. The browser and its driver
# run on the build machine, so a cross build (the Windows edition's) leaves
# them to the native build.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
add_test(NAME web_browser
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/web/run.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/web
    $<TARGET_FILE:orbitry_script_dump> ${ORBITRY_WERROR})
set_tests_properties(web_browser PROPERTIES LABELS web TIMEOUT 900 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)

# The page's pure modules (layout, blinking, typing and composition, the key
# bar's repeat, tones, what is told and announced, following a window, the
# focus) under node's own test runner, as the build lays them out with their
# constants (page-tree/, see cmake/web_page.cmake); no browser needed.
if(ORBITRY_NODE)
  file(GLOB page_tests CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/web/unit/*.test.mjs)
  list(TRANSFORM page_tests PREPEND ${CMAKE_BINARY_DIR}/page-tree/)
  add_test(NAME web_page_modules COMMAND ${ORBITRY_NODE} --test ${page_tests})
  set_tests_properties(web_page_modules PROPERTIES LABELS unit)
endif()
