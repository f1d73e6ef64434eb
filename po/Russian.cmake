# The game's own language's catalog from msgen's copy of the template: its header names the language.
# cmake -DPO=... -DOUTPUT=... -P Russian.cmake
file(READ ${PO} catalog)
string(REPLACE "\"Language: \\n\"" "\"Language: ru\\n\"" catalog "${catalog}")
file(REMOVE ${PO})
file(WRITE ${OUTPUT} "${catalog}")
