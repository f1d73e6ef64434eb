# The libraries that every front end stands on carry nothing of Qt: valimbo_qt_free_library(NAME
# HEADERS_AS sources...) makes one, refuses a source that includes a Qt header, and lets its users
# reach its headers as "HEADERS_AS/..." through a directory that holds that library alone.
function(valimbo_qt_free_library name headers_as)
  add_library(${name} STATIC ${ARGN})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(checked IN LISTS ARGN headers)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${checked} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(qt_includes)
      message(FATAL_ERROR "${name} is built without Qt, but ${checked} includes: ${qt_includes}")
    endif()
  endforeach()
  set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${headers_as} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PRIVATE valimbo_options)
endfunction()
