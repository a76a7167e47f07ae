# The web page's and the Windows console's tests, from the terminal
# edition's CTest: each edition is built once, in the folder its preset
# names (`make test` builds them, and passes those folders here as
# ORBITRY_WEB_BUILD and ORBITRY_WINDOWS_BUILD through the release preset),
# and the tests drive what was built there. A test whose edition was not
# built, or whose tools are missing, reports itself skipped (exit 77).

# The scripted device's screens for the same steps as the browser's, which
# the browser tests compare the page's cells with.
add_executable(orbitry_script_dump ${PROJECT_SOURCE_DIR}/tests/web/script_dump.cpp)
target_link_libraries(orbitry_script_dump PRIVATE orbitry_shell orbitry_scripted orbitry_web)

# The browser and wine run on the build machine: a cross build (the Windows
# edition's own) leaves them to the native build.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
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

set(ORBITRY_WEB_BUILD "" CACHE PATH "The web edition's build folder, for the browser tests (the web preset's)")
set(ORBITRY_WINDOWS_BUILD "" CACHE PATH "The Windows edition's build folder, for the wine tests (the windows preset's)")

# Where the web edition catches (tests/web/catches.cmake).
add_test(NAME web_catches COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/tests/web/catches.cmake)
set_tests_properties(web_catches PROPERTIES LABELS unit)
# How a run fails in the web edition's wasm, under the page's loader: the
# failure's words, and the next run after it (node, no browser).
if(ORBITRY_NODE)
  add_test(NAME web_failures COMMAND ${ORBITRY_NODE} ${PROJECT_SOURCE_DIR}/tests/web/failure_probe.mjs "${ORBITRY_WEB_BUILD}")
  set_tests_properties(web_failures PROPERTIES LABELS web SKIP_RETURN_CODE 77)
endif()

# Headless chromium drives the page (tests/web/run.sh): web_screens
# compares its screens with the scripted device's, web_app tests it as a
# web app, web_access for a phone held upright, a screen reader and a
# keyboard, web_link opens the command line's links to cases.
foreach(which screens app access link)
  add_test(NAME web_${which}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/web/run.sh ${PROJECT_SOURCE_DIR} "${ORBITRY_WEB_BUILD}"
      $<TARGET_FILE:orbitry_script_dump> ${which} $<TARGET_FILE:orbitry>)
  # A browser, its renderer and node: two of CTest's jobs.
  set_tests_properties(web_${which} PROPERTIES LABELS web TIMEOUT 900 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# The test programs and orbitry.exe under wine (tests/wine/run.sh), the
# programs four at a time: four of CTest's jobs.
add_test(NAME windows
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/wine/run.sh ${PROJECT_SOURCE_DIR} "${ORBITRY_WINDOWS_BUILD}")
set_tests_properties(windows PROPERTIES LABELS windows TIMEOUT 1500 SKIP_RETURN_CODE 77 PROCESSORS 4
  ENVIRONMENT JOBS=4)
