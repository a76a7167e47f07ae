# The page's modules, read by the top-level CMakeLists.txt: web/page/*.js and
# their node tests (tests/web/unit/) laid out again in page-tree/ of the build
# folder as in the source, with web/page/constants.js beside the modules,
# printed from the program's headers by orbitry_page_constants. In every
# build (the node tests run there); under emcmake the page's two scripts are
# joined from them (web/tools/bundle.mjs, on Debian's node-acorn):
#   ORBITRY_PAGE_SCRIPTS  page-scripts/orbitry-early.js (the first moments:
#                         held keys, the loading notice, failures) and
#                         page-scripts/orbitry-page.js (the rest), which
#                         web/ makes the site and the single file from.
#   ORBITRY_PAGE_CONSTANTS  the constants, for the site's other files.
# A cross build for another system (the Windows edition's) cannot run the
# constants' printer: it leaves the page to the native and the web builds.
if(ORBITRY_EDITION STREQUAL "windows")
  return()
endif()
set(tree ${CMAKE_BINARY_DIR}/page-tree)
set(ORBITRY_PAGE_CONSTANTS ${tree}/web/page/constants.js)

add_executable(orbitry_page_constants ${PROJECT_SOURCE_DIR}/web/tools/page_constants.cpp)
target_link_libraries(orbitry_page_constants PRIVATE orbitry_flags orbitry_cells orbitry_device_common)
target_include_directories(orbitry_page_constants PRIVATE ${PROJECT_SOURCE_DIR}/devices/web)

find_program(ORBITRY_NODE NAMES node nodejs)
if(ORBITRY_EDITION STREQUAL "web" AND NOT ORBITRY_NODE)
  message(FATAL_ERROR "The web edition's page is made by node (Debian package nodejs), which em++ needs as well")
endif()
if(ORBITRY_EDITION STREQUAL "web")
  # Run by node at build time: its wasm inside, for node's fetch takes no file path.
  target_link_options(orbitry_page_constants PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)
  set(run_constants ${ORBITRY_NODE} $<TARGET_FILE:orbitry_page_constants>)
else()
  set(run_constants $<TARGET_FILE:orbitry_page_constants>)
endif()
add_custom_command(OUTPUT ${ORBITRY_PAGE_CONSTANTS}
  COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${run_constants}" -DOUT=${ORBITRY_PAGE_CONSTANTS}
    -P ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
  DEPENDS orbitry_page_constants ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
  COMMENT "The page's constants, from the program's headers" VERBATIM)

# What the page reads a case's link by (web/page/cases.js), printed from the
# command line's declaration and the calculators' rules by orbitry_case_constants.
set(ORBITRY_CASE_CONSTANTS ${tree}/web/page/cases.js)
add_executable(orbitry_case_constants ${PROJECT_SOURCE_DIR}/web/tools/case_constants.cpp)
target_link_libraries(orbitry_case_constants PRIVATE orbitry_cli orbitry_shell)
if(EMSCRIPTEN)
  target_link_options(orbitry_case_constants PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)
  set(run_cases ${ORBITRY_NODE} $<TARGET_FILE:orbitry_case_constants>)
else()
  set(run_cases $<TARGET_FILE:orbitry_case_constants>)
endif()
add_custom_command(OUTPUT ${ORBITRY_CASE_CONSTANTS}
  COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${run_cases}" -DOUT=${ORBITRY_CASE_CONSTANTS}
    -P ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
  DEPENDS orbitry_case_constants ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
  COMMENT "The page's cases, from the command line's declaration" VERBATIM)

file(GLOB page_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/web/page/*.js ${PROJECT_SOURCE_DIR}/web/page/package.json
  ${PROJECT_SOURCE_DIR}/tests/web/unit/*.test.mjs)
set(ORBITRY_PAGE_MODULES ${ORBITRY_PAGE_CONSTANTS} ${ORBITRY_CASE_CONSTANTS})
foreach(file ${page_files})
  add_custom_command(OUTPUT ${tree}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${tree}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/${file})
  list(APPEND ORBITRY_PAGE_MODULES ${tree}/${file})
endforeach()
add_custom_target(orbitry_page_modules ALL DEPENDS ${ORBITRY_PAGE_MODULES})

if(NOT ORBITRY_EDITION STREQUAL "web")
  return()
endif()
set(bundle ${PROJECT_SOURCE_DIR}/web/tools/bundle.mjs)
set(scripts ${CMAKE_BINARY_DIR}/page-scripts)
set(ORBITRY_PAGE_SCRIPTS)
foreach(pair "early;orbitry-early.js" "start;orbitry-page.js")
  list(GET pair 0 entry)
  list(GET pair 1 script)
  add_custom_command(OUTPUT ${scripts}/${script}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${scripts}
    COMMAND ${ORBITRY_NODE} ${bundle} ${tree}/web/page/${entry}.js ${scripts}/${script}
    DEPENDS ${bundle} ${ORBITRY_PAGE_MODULES}
    COMMENT "The page's script ${script}, from its modules")
  list(APPEND ORBITRY_PAGE_SCRIPTS ${scripts}/${script})
endforeach()
add_custom_target(orbitry_page_scripts ALL DEPENDS ${ORBITRY_PAGE_SCRIPTS})
add_dependencies(orbitry_page_scripts orbitry_page_modules)
