execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(symbols MATCHES " [TWi] ")
    message(FATAL_ERROR "${LIBRARY} exports functions:\n${symbols}")
endif()
