# The deliverables of the product build, checked from the test build's
# suite: each is a 32-bit Windows file, and each plug-in exports exactly the
# table of the .def it links with, at its ordinals, and imports the host
# library by ordinal only.
set(PRODUCT_BIN "" CACHE PATH "bin folder of the product build, checked by the tests")
if(PRODUCT_BIN)
  set(deliverables
    "sort.dll|sort/sort.def"
    "Vistane.dll|glimmet/vistane.def"
    "Quorvel.dll|draw/quorvel.def"
    "Tesmera.exe|")
  foreach(entry IN LISTS deliverables)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(LENGTH parts count)
    set(expected "")
    if(count GREATER 1)
      list(GET parts 1 expected)
    endif()
    if(expected AND EXISTS ${CMAKE_SOURCE_DIR}/${expected})
      add_test(NAME product_${file} COMMAND ${CMAKE_SOURCE_DIR}/tools/check-product ${PRODUCT_BIN}/${file}
        ${CMAKE_SOURCE_DIR}/${expected})
    else()
      add_test(NAME product_${file} COMMAND ${CMAKE_SOURCE_DIR}/tools/check-product ${PRODUCT_BIN}/${file})
    endif()
  endforeach()
endif()

# The plug-ins' resources read back from the deliverables by a reader of our
# own (strings, menus, the setup dialog control by control, bitmaps, data
# resource 200), against each object's expectations file.
find_package(Python3 COMPONENTS Interpreter)
if(PRODUCT_BIN AND Python3_Interpreter_FOUND)
  foreach(entry "sort.dll|sort" "Vistane.dll|glimmet" "Quorvel.dll|draw")
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(GET parts 1 folder)
    add_test(NAME product_${file}_resources
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-resources ${PRODUCT_BIN}/${file}
        ${CMAKE_SOURCE_DIR}/${folder}/testing/expected_resources.py)
  endforeach()
endif()

# Each export and routine of the deliverables, and each export of the 32-bit
# stand-in library, removes from the stack exactly the arguments the
# interface gives it (__stdcall; thiscall for the Surface methods, whose
# Surface travels in ECX). The counts come from tools/argument-counts.
set(STANDIN32_BIN "" CACHE PATH "bin folder of the 32-bit test build: its stand-in library is checked too")
if(PRODUCT_BIN AND STANDIN32_BIN AND Python3_Interpreter_FOUND)
  add_test(NAME product_stack_cleanup
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-stack-cleanup ${CMAKE_SOURCE_DIR}/tools/argument-counts
      ${PRODUCT_BIN}/sort.dll ${PRODUCT_BIN}/Vistane.dll ${PRODUCT_BIN}/Quorvel.dll ${STANDIN32_BIN}/morvane.dll)
endif()

# The release tools (tools/release): the notices the linker maps call for,
# the guide's HTML pages and links, the zip's bytes, the bundle check.
if(Python3_Interpreter_FOUND)
  add_test(NAME release_tools COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/release/release_test.py)
endif()
