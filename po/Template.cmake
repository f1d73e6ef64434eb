# The translations' template from the table: every text marked N_ in src/table/Texts.cpp, those with
# %1, %2 ... marked as Qt's format (xgettext --qt), so that msgfmt checks that a translation keeps them. Without the date
# of its making, so that the same table always makes the same template.
# cmake -DXGETTEXT=... -DSOURCE_DIR=... -DVERSION=... -DMAIL=... -DOUTPUT=... -P Template.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
    ${XGETTEXT} --from-code=UTF-8 --language=C++ --qt --keyword= --keyword=N_
    --add-comments=TRANSLATORS: --add-location=file --sort-by-file --package-name=Valimbo
    --package-version=${VERSION} --msgid-bugs-address=${MAIL} --copyright-holder= -o ${OUTPUT}.made
    src/table/Texts.cpp
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext could not make the template from src/table/Texts.cpp")
endif()
file(READ ${OUTPUT}.made template)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" template "${template}")
file(REMOVE ${OUTPUT}.made)
file(WRITE ${OUTPUT} "${template}")
