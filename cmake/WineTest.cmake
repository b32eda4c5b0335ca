# add_wine_test(name SOURCES ... LIBS ...): a GoogleTest program run under
# Wine by CTest. It lands in bin/ beside morvane.dll and the plug-ins.
function(add_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gmock gtest_main)
  add_test(NAME ${name} COMMAND ${name})
endfunction()
