# Proof that the build refuses an include that runs back up a layer: for each
# row, a source on that layer includes one of its own headers and then one
# from a layer it does not stand on. The test builds it and passes only when
# the compiler stops at the second include as a missing file.
#
#   layer             own header               header it must not reach
set(LAYER_CHECKS
  "orbitry_cells    kit/screen.hpp           kit/console.hpp"
  "orbitry_console  kit/console.hpp          kit/makewind.hpp"
  "orbitry_console  kit/console.hpp          kit/terminal/posix_terminal.hpp"
  "orbitry_widgets  kit/poplist.hpp          calc/calcform.hpp"
  "orbitry_calc     calc/calcform.hpp        shell/mainmenu.hpp"
  "orbitry_scripted kit/script/scripted_device.hpp kit/console.hpp"
  "orbitry_terminal kit/terminal/posix_terminal.hpp kit/makewind.hpp")

foreach(row ${LAYER_CHECKS})
  string(REGEX REPLACE " +" ";" fields "${row}")
  list(GET fields 0 layer)
  list(GET fields 1 own)
  list(GET fields 2 above)
  string(MAKE_C_IDENTIFIER "${layer}_${above}" check)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/layer_checks/${check}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${own}\"\n#include \"${above}\"\n")
  add_library(check_${check} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(check_${check} PRIVATE ${layer})
  string(REPLACE "." "\\." above_pattern "${above}")
  add_test(NAME layers_${check}
           COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --config $<CONFIG>
                   --target check_${check})
  set_tests_properties(layers_${check} PROPERTIES
    LABELS build
    RESOURCE_LOCK build_folder
    PASS_REGULAR_EXPRESSION "${above_pattern}: No such file|'${above_pattern}' file not found")
endforeach()

# And the check every layer runs before it compiles: an include by bare file
# name, which the include roots alone would let through from a neighbour in
# the same folder, is refused.
set(bare_source ${CMAKE_CURRENT_BINARY_DIR}/layer_checks/bare_name.cpp)
file(CONFIGURE OUTPUT ${bare_source} CONTENT "#include \"kit/screen.hpp\"\n#include \"console.hpp\"\n")
add_test(NAME layers_bare_include_name_refused
         COMMAND ${CMAKE_COMMAND} -DFILES=${bare_source}
                 -DSTAMP=${CMAKE_CURRENT_BINARY_DIR}/layer_checks/bare_name.stamp
                 -P ${PROJECT_SOURCE_DIR}/cmake/include_check.cmake)
set_tests_properties(layers_bare_include_name_refused PROPERTIES
  LABELS build
  PASS_REGULAR_EXPRESSION "#include \"console\\.hpp\" names no folder")
