# The page's modules, read by devices/web/CMakeLists.txt: web/page/*.js with
# constants.js beside them, printed from the program's headers by
# orbitry_page_constants, all in page/ of the build folder. In every build
# (the node unit tests run on them there); under emcmake also joined into the
# page's two scripts (web/tools/bundle.mjs, on Debian's node-acorn):
#   ORBITRY_PAGE_SCRIPTS  page/bundle/orbitry-early.js (the first moments:
#                         held keys, the loading notice, failures) and
#                         page/bundle/orbitry-page.js (the rest), which the
#                         site and the single file are made from.
# A cross build for another system (the Windows edition's) cannot run the
# constants' printer: it leaves the page to the native and the web builds.
if(CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN)
  return()
endif()
set(ORBITRY_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

add_executable(orbitry_page_constants ${PROJECT_SOURCE_DIR}/web/tools/page_constants.cpp)
target_link_libraries(orbitry_page_constants PRIVATE orbitry_flags orbitry_cells orbitry_device_common)
target_include_directories(orbitry_page_constants PRIVATE ${PROJECT_SOURCE_DIR}/devices/web)

find_program(ORBITRY_NODE NAMES node nodejs)
if(EMSCRIPTEN AND NOT ORBITRY_NODE)
  message(FATAL_ERROR "The web edition's page is made by node (Debian package nodejs), which em++ needs as well")
endif()
if(EMSCRIPTEN)
  # Run by node at build time: its wasm inside, for node's fetch takes no file path.
  target_link_options(orbitry_page_constants PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)
  set(run_constants ${ORBITRY_NODE} $<TARGET_FILE:orbitry_page_constants>)
else()
  set(run_constants $<TARGET_FILE:orbitry_page_constants>)
endif()
add_custom_command(OUTPUT ${ORBITRY_PAGE_DIR}/constants.js
  COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${run_constants}" -DOUT=${ORBITRY_PAGE_DIR}/constants.js
    -P ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
  DEPENDS orbitry_page_constants ${PROJECT_SOURCE_DIR}/cmake/run_to_file.cmake
  COMMENT "The page's constants, from the program's headers" VERBATIM)

file(GLOB page_modules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*.js ${PROJECT_SOURCE_DIR}/web/page/*.test.mjs)
set(ORBITRY_PAGE_MODULES ${ORBITRY_PAGE_DIR}/constants.js)
foreach(source ${page_modules})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${ORBITRY_PAGE_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ORBITRY_PAGE_DIR}/${name}
    DEPENDS ${source})
  list(APPEND ORBITRY_PAGE_MODULES ${ORBITRY_PAGE_DIR}/${name})
endforeach()
add_custom_target(orbitry_page_modules ALL DEPENDS ${ORBITRY_PAGE_MODULES})

if(NOT EMSCRIPTEN)
  return()
endif()
set(bundle ${PROJECT_SOURCE_DIR}/web/tools/bundle.mjs)
set(ORBITRY_PAGE_SCRIPTS)
foreach(pair "early;orbitry-early.js" "start;orbitry-page.js")
  list(GET pair 0 entry)
  list(GET pair 1 script)
  add_custom_command(OUTPUT ${ORBITRY_PAGE_DIR}/bundle/${script}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORBITRY_PAGE_DIR}/bundle
    COMMAND ${ORBITRY_NODE} ${bundle} ${ORBITRY_PAGE_DIR}/${entry}.js ${ORBITRY_PAGE_DIR}/bundle/${script}
    DEPENDS ${bundle} ${ORBITRY_PAGE_MODULES}
    COMMENT "The page's script ${script}, from its modules")
  list(APPEND ORBITRY_PAGE_SCRIPTS ${ORBITRY_PAGE_DIR}/bundle/${script})
endforeach()
