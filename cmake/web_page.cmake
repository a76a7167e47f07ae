# The page's modules, read by the top-level CMakeLists.txt: web/page/*.js,
# the bundler and the tightener of the site's page (web/tools/bundle.mjs,
# tight.mjs) and their node tests (tests/web/unit/) laid out again in
# page-tree/ of the build folder as in the source, with
# web/page/constants.js beside the modules, printed from the program's
# headers by orbitry_page_constants. In every build (the node tests run
# there); under emcmake the page's scripts are joined from them
# (web/tools/bundle.mjs, on Debian's node-acorn):
#   ORBITRY_PAGE_SCRIPTS  the site's: page-scripts/orbitry-early.js (the
#                         first moments: held keys, the loading notice,
#                         failures), page-scripts/orbitry-page.js (the rest)
#                         and page-scripts/orbitry-case.js (a case's link
#                         played, which the page loads only for such a link).
#   ORBITRY_PAGE_WHOLE    page-scripts/orbitry-whole.js, the single file's:
#                         orbitry-page.js with orbitry-case.js inside.
#   ORBITRY_PAGE_CONSTANTS  the constants, for the site's other files.
# A cross build for another system (the Windows edition's) cannot run the
# constants' printer: it leaves the page to the native and the web builds.
if(ORBITRY_EDITION STREQUAL "windows")
  return()
endif()
set(tree ${CMAKE_BINARY_DIR}/page-tree)
set(ORBITRY_PAGE_CONSTANTS ${tree}/web/page/constants.js)

find_program(ORBITRY_NODE NAMES node nodejs)
if(ORBITRY_EDITION STREQUAL "web" AND NOT ORBITRY_NODE)
  message(FATAL_ERROR "The web edition's page is made by node (Debian package nodejs), which em++ needs as well")
endif()

# page_printer(TARGET SOURCE OUT COMMENT LIBRARY...): the program SOURCE,
# linked with the libraries, run at build time to print the page's file OUT.
# In the web edition it is a wasm that node runs (its wasm inside, for
# node's fetch takes no file path).
function(page_printer target source out comment)
  add_executable(${target} ${PROJECT_SOURCE_DIR}/web/tools/${source})
  target_link_libraries(${target} PRIVATE ${ARGN})
  if(ORBITRY_EDITION STREQUAL "web")
    target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)
    set(run ${ORBITRY_NODE} $<TARGET_FILE:${target}>)
  else()
    set(run $<TARGET_FILE:${target}>)
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${run}" -DOUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
    COMMENT "${comment}" VERBATIM)
endfunction()

page_printer(orbitry_page_constants page_constants.cpp ${ORBITRY_PAGE_CONSTANTS}
  "The page's constants, from the program's headers" orbitry_flags orbitry_cells orbitry_device_common)
target_include_directories(orbitry_page_constants PRIVATE ${PROJECT_SOURCE_DIR}/devices/web)

# What the page reads a case's link by (web/page/cases.js), printed from the
# command line's declaration and the calculators' rules.
set(ORBITRY_CASE_CONSTANTS ${tree}/web/page/cases.js)
page_printer(orbitry_case_constants case_constants.cpp ${ORBITRY_CASE_CONSTANTS}
  "The page's cases, from the command line's declaration" orbitry_cli orbitry_shell)

file(GLOB page_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/web/page/*.js ${PROJECT_SOURCE_DIR}/web/page/package.json
  ${PROJECT_SOURCE_DIR}/web/tools/bundle.mjs ${PROJECT_SOURCE_DIR}/web/tools/acorn.mjs ${PROJECT_SOURCE_DIR}/web/tools/tight.mjs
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
set(page ${tree}/web/page)
# bundle(OUTPUTS ARGUMENTS...): the bundler run with the arguments.
function(bundle outputs)
  list(GET outputs 0 first)
  get_filename_component(name ${first} NAME)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${scripts}
    COMMAND ${ORBITRY_NODE} ${bundle} ${ARGN}
    DEPENDS ${bundle} ${ORBITRY_PAGE_MODULES}
    COMMENT "The page's script ${name}, from its modules")
endfunction()
bundle(${scripts}/orbitry-early.js ${page}/early.js ${scripts}/orbitry-early.js)
# playcase.js, imported only for a case's link, with what only it imports.
bundle("${scripts}/orbitry-page.js;${scripts}/orbitry-case.js"
  ${page}/start.js ${scripts}/orbitry-page.js playcase.js=${scripts}/orbitry-case.js)
bundle(${scripts}/orbitry-whole.js --whole ${page}/start.js ${scripts}/orbitry-whole.js)
set(ORBITRY_PAGE_SCRIPTS ${scripts}/orbitry-early.js ${scripts}/orbitry-page.js ${scripts}/orbitry-case.js)
set(ORBITRY_PAGE_WHOLE ${scripts}/orbitry-whole.js)
add_custom_target(orbitry_page_scripts ALL DEPENDS ${ORBITRY_PAGE_SCRIPTS} ${ORBITRY_PAGE_WHOLE})
add_dependencies(orbitry_page_scripts orbitry_page_modules)
