# Runs a command and writes what it prints to a file, for build steps whose
# tool prints its output.
# Run as: cmake "-DCOMMAND=program;args" -DOUT=<file> -P run_to_file.cmake
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${COMMAND} OUTPUT_FILE ${OUT}.part RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.part)
  message(FATAL_ERROR "${COMMAND} failed: ${status}")
endif()
file(RENAME ${OUT}.part ${OUT})
