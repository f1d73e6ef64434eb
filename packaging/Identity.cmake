# Who the game is: its name, version, author and addresses, the window caption built from them,
# and its application id. The program and the tests read them from the generated header AppInfo.h,
# scripts from the generated identity.sh, and the packaging from these variables.

# The author's name, web address and e-mail address, as the windows show and link them.
set(VALIMBO_AUTHOR_NAME "qarsten" CACHE STRING "The author's name")
set(VALIMBO_AUTHOR_URL "http://qarsten.example.org" CACHE STRING "The author's web address")
set(VALIMBO_AUTHOR_MAIL "qarsten@example.org" CACHE STRING "The author's e-mail address")

# The main window's caption.
set(VALIMBO_CAPTION "${PROJECT_NAME} v${PROJECT_VERSION} by ${VALIMBO_AUTHOR_NAME} [${VALIMBO_AUTHOR_URL}]")

# Reverse DNS of the author's site, lower case and without hyphens; it names the desktop entry,
# the AppStream metainfo and the icons, and the program gives it to Qt as its desktop file name.
set(VALIMBO_APP_ID "org.example.qarsten.valimbo")

set(VALIMBO_IDENTITY_SH ${PROJECT_BINARY_DIR}/generated/identity.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/AppInfo.h.in ${PROJECT_BINARY_DIR}/generated/AppInfo.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.sh.in ${VALIMBO_IDENTITY_SH} @ONLY)
add_library(valimbo_appinfo INTERFACE)
target_include_directories(valimbo_appinfo INTERFACE ${PROJECT_BINARY_DIR}/generated)
