# One catalog checked and compiled: a .po whose translations lose or change a %1, %2 ... of their text,
# or whose header is wrong or names another language, is refused, and says where.
# cmake -DMSGFMT=... -DPO=CODE.po -DMO=... -DCODE=... -P Compile.cmake
get_filename_component(folder ${MO} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${MSGFMT} --check --output-file=${MO}.made ${PO}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  file(REMOVE ${MO}.made)
  # As msgfmt says it, lines unbroken.
  message(NOTICE "The catalog ${PO} is refused: msgfmt --check finds faults in it:\n${errors}")
  message(FATAL_ERROR "The catalog ${PO} is refused")
endif()
file(STRINGS ${PO} language REGEX "^\"Language: [^\\\\]*\\\\n\"$" LIMIT_COUNT 1)
if(NOT language STREQUAL "\"Language: ${CODE}\\n\"")
  file(REMOVE ${MO}.made)
  message(NOTICE "The catalog ${PO} is refused: its header does not say \"Language: ${CODE}\\n\"")
  message(FATAL_ERROR "The catalog ${PO} is refused")
endif()
file(RENAME ${MO}.made ${MO})
