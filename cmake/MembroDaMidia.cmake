# cmake -DORIGEM=... -DDESTINO=... [-DSTRIP=strip] -P MembroDaMidia.cmake
# One member of the installation medium: the file (a program stripped of its debug symbols first) as one gzip
# member without name or date, so the same input always gives the same bytes.
set(tmp "${DESTINO}.tmp")
if(STRIP)
    execute_process(COMMAND "${STRIP}" --strip-debug --strip-unneeded -o "${tmp}" "${ORIGEM}" RESULT_VARIABLE r)
else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${ORIGEM}" "${tmp}" RESULT_VARIABLE r)
endif()
if(NOT r EQUAL 0)
    message(FATAL_ERROR "Não foi possível preparar ${ORIGEM}")
endif()
execute_process(COMMAND gzip -n -6 -c "${tmp}" OUTPUT_FILE "${DESTINO}.gz" RESULT_VARIABLE r)
file(REMOVE "${tmp}")
if(NOT r EQUAL 0)
    message(FATAL_ERROR "Não foi possível compactar ${ORIGEM}")
endif()
file(RENAME "${DESTINO}.gz" "${DESTINO}")
