# Run by CPack between staging the installation and packing it: turns the
# staged files into the layout Debian expects of a game. The program moves
# from /usr/bin to /usr/games, stripped as Debian strips, the manual page is
# gzipped, and the copyright and the changelog join them under
# /usr/share/doc/orbitry, with the one lintian override the program's texts
# need.
set(_root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(_doc "${_root}/share/doc/orbitry")

find_program(_gzip gzip REQUIRED)
# Writes file as file.gz at the highest compression, without the name and
# time stamp, so the same input always packs to the same bytes.
function(orbitry_gzip from to)
  execute_process(COMMAND ${_gzip} -9 -n -c "${from}" OUTPUT_FILE "${to}" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${to}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()
# Copies a file into the package, readable by all whatever the umask.
function(orbitry_place from to)
  get_filename_component(folder "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${from}" "${to}")
  file(CHMOD "${to}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

file(MAKE_DIRECTORY "${_root}/games")
file(RENAME "${_root}/bin/orbitry" "${_root}/games/orbitry")
file(REMOVE_RECURSE "${_root}/bin")
execute_process(COMMAND ${CPACK_ORBITRY_STRIP} --strip-all --remove-section=.comment "${_root}/games/orbitry"
                COMMAND_ERROR_IS_FATAL ANY)

orbitry_gzip("${_root}/share/man/man6/orbitry.6" "${_root}/share/man/man6/orbitry.6.gz")
file(REMOVE "${_root}/share/man/man6/orbitry.6")

orbitry_place("${CPACK_ORBITRY_PACKAGING_DIR}/copyright" "${_doc}/copyright")
orbitry_gzip("${CPACK_ORBITRY_SOURCE_DIR}/packaging/changelog" "${_doc}/changelog.gz")

orbitry_place("${CPACK_ORBITRY_SOURCE_DIR}/packaging/lintian-overrides" "${_root}/share/lintian/overrides/orbitry")
