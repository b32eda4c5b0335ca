# The host library's operations are declared once, in frame/morvane.h, each
# with MORVANE_IMPORT(ordinal, Name, argumentBytes). From those lines this
# makes the import library the plug-ins link (by ordinal only, NONAME), the
# export table of the stand-in morvane.dll and morvane-operations.inc, one
# MORVANE_OPERATION(Name) line per operation (the benchmarks' library clock
# times each).
# platform/morvane/standin.h adds the few named calls only the stand-in host
# makes (ordinals 1001 and up); the plug-ins never reference them.
set(MORVANE_HEADERS ${CMAKE_SOURCE_DIR}/frame/morvane.h ${CMAKE_SOURCE_DIR}/platform/morvane/standin.h)
set(MORVANE_LINES)
foreach(header IN LISTS MORVANE_HEADERS)
  file(STRINGS ${header} lines REGEX "MORVANE_IMPORT\\([0-9]+, [A-Za-z]+, [0-9]+\\)")
  list(APPEND MORVANE_LINES ${lines})
endforeach()
set(MORVANE_IMPORT_DEF "LIBRARY morvane.dll\nEXPORTS\n")
set(MORVANE_EXPORT_DEF "LIBRARY morvane.dll\nEXPORTS\n")
set(MORVANE_OPERATIONS "")
foreach(line IN LISTS MORVANE_LINES)
  # A line's trailing ';' splits it into list items: skip the pieces.
  if(NOT line MATCHES "MORVANE_IMPORT\\(([0-9]+), ([A-Za-z]+), ([0-9]+)\\)")
    continue()
  endif()
  set(ordinal ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(bytes ${CMAKE_MATCH_3})
  string(APPEND MORVANE_OPERATIONS "MORVANE_OPERATION(${name})\n")
  if(X86_32)
    string(APPEND MORVANE_IMPORT_DEF "  Morvane${name}@${bytes} @${ordinal} NONAME\n")
    string(APPEND MORVANE_EXPORT_DEF "  ${name}=Morvane${name}@${bytes} @${ordinal}\n")
  else()
    string(APPEND MORVANE_IMPORT_DEF "  Morvane${name} @${ordinal} NONAME\n")
    string(APPEND MORVANE_EXPORT_DEF "  ${name}=Morvane${name} @${ordinal}\n")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/morvane-imports.def.in "${MORVANE_IMPORT_DEF}")
configure_file(${CMAKE_BINARY_DIR}/morvane-imports.def.in ${CMAKE_BINARY_DIR}/morvane-imports.def COPYONLY)
file(WRITE ${CMAKE_BINARY_DIR}/morvane-exports.def.in "${MORVANE_EXPORT_DEF}")
configure_file(${CMAKE_BINARY_DIR}/morvane-exports.def.in ${CMAKE_BINARY_DIR}/morvane-exports.def COPYONLY)
file(WRITE ${CMAKE_BINARY_DIR}/morvane-operations.inc.in "${MORVANE_OPERATIONS}")
configure_file(${CMAKE_BINARY_DIR}/morvane-operations.inc.in ${CMAKE_BINARY_DIR}/morvane-operations.inc COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORVANE_HEADERS})

string(REGEX REPLACE "g\\+\\+(-posix|-win32)?$" "dlltool" MORVANE_DLLTOOL "${CMAKE_CXX_COMPILER}")
set(MORVANE_IMPORT_LIB ${CMAKE_BINARY_DIR}/lib/libmorvane-imports.a)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
add_custom_command(
  OUTPUT ${MORVANE_IMPORT_LIB}
  # Run where the library lands and named without a folder: dlltool makes
  # the stubs' symbol names from the name it is given, and a folder in them
  # would tie the deliverables' debug files to the build machine.
  COMMAND ${MORVANE_DLLTOOL} -d ${CMAKE_BINARY_DIR}/morvane-imports.def -l libmorvane-imports.a
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/lib
  DEPENDS ${CMAKE_BINARY_DIR}/morvane-imports.def
  COMMENT "Morvane import library (by ordinal)")
add_custom_target(morvane_import_lib DEPENDS ${MORVANE_IMPORT_LIB})
add_library(morvane_imports INTERFACE)
add_dependencies(morvane_imports morvane_import_lib)
target_link_libraries(morvane_imports INTERFACE ${MORVANE_IMPORT_LIB})
set(MORVANE_EXPORT_DEF_FILE ${CMAKE_BINARY_DIR}/morvane-exports.def)
