# Fails unless LIBRARY exports PluginMain alone and, on Windows, imports only system libraries.
if(WINDOWS)
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)

  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  list(TRANSFORM imports REPLACE "DLL Name: " "")
  list(SORT imports)
  if(NOT imports STREQUAL "KERNEL32.dll;msvcrt.dll")
    message(FATAL_ERROR "${LIBRARY} imports: ${imports}")
  endif()

  string(REGEX MATCH "Name Pointer\\] Table\n(\t[^\n]+\n)*" table "${dump}")
  string(REGEX REPLACE "^[^\n]*\n(.*)" "\\1" table "${table}")
else()
  execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY} OUTPUT_VARIABLE table
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

if(NOT table MATCHES "^[^\n]* PluginMain\n$")
  message(FATAL_ERROR "${LIBRARY} exports:\n${table}")
endif()
