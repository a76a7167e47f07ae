# The program's layers as libraries, each seeing only the headers of the
# layers it stands on.
#
# Every layer gets an include root of its own in the build folder, holding
# links to its headers under their usual paths ("kit/screen.hpp"). A target
# sees a header only through the roots of the layers it links, so an
# include that runs back up a layer is a missing file and fails to build.
# Sources include each other by folder and name, never by bare file name (a
# bare name would find a neighbour in the same folder on any layer); the
# build checks that too (cmake/include_check.cmake).

# The language standard and the warnings every target of the program builds
# with; each layer links it, so its users get them too.
add_library(orbitry_flags INTERFACE)
target_compile_features(orbitry_flags INTERFACE cxx_std_20)
target_compile_options(orbitry_flags INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${ORBITRY_WERROR}>:-Werror>)

# orbitry_layer(<name> FILES <sources and headers> [LINKS <lower layers>])
# makes the static library <name> of FILES (relative to the calling folder),
# publishes their headers through the layer's own include root and links the
# layers below it.
function(orbitry_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FILES;LINKS")
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  set(sources)
  foreach(file ${LAYER_FILES})
    get_filename_component(path ${file} ABSOLUTE)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${name}: no file ${path}")
    endif()
    list(APPEND sources ${path})
    if(path MATCHES "\\.hpp$")
      file(RELATIVE_PATH include_path ${PROJECT_SOURCE_DIR} ${path})
      get_filename_component(folder ${root}/${include_path} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${path} ${root}/${include_path} SYMBOLIC)
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC orbitry_flags ${LAYER_LINKS})

  # Before the layer compiles: no include by bare file name.
  string(REPLACE ";" "|" file_list "${sources}")
  set(stamp ${PROJECT_BINARY_DIR}/layers/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${file_list}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/include_check.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/include_check.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# orbitry_layer_files(<variable> <globs...>) sets variable to the files the
# globs find in the calling folder, names relative to it, sorted.
function(orbitry_layer_files variable)
  file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  list(SORT found)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
