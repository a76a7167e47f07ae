# Proof that the build refuses an include that runs back up a layer: for each
# row, a source on that layer includes one of its own headers and then one
# from a layer it does not stand on. The test builds it and passes only when
# the compiler stops at the second include as a missing file.
#
#   layer             own header               header it must not reach
set(LAYER_CHECKS
  "orbitry_cells    screen.hpp           console.hpp"
  "orbitry_console  console.hpp          makewind.hpp"
  "orbitry_console  console.hpp          terminal_device.hpp"
  "orbitry_widgets  poplist.hpp          calcform.hpp"
  "orbitry_calc     calcform.hpp         mainmenu.hpp"
  "orbitry_scripted scripted_device.hpp  console.hpp"
  "orbitry_device_common blink.hpp       console.hpp"
  "orbitry_terminal terminal_device.hpp  console.hpp"
  "orbitry_terminal terminal_device.hpp  real_tty.hpp"
  "orbitry_web      web_device.hpp       console.hpp"
  "orbitry_wincon   wincon_device.hpp    makewind.hpp")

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
