enable_testing()

# Built from source so that the same GoogleTest serves Linux, the sanitizers and Windows.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest")
set(INSTALL_GTEST OFF)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
# g++ 12 gives a false warning, a screen long, in its sources.
target_compile_options(gtest PRIVATE -Wno-restrict)

# add_test_program(<name> SOURCES <file>... [LIBRARIES <target>...] [LOADS <plug-in>...])
#
# A program is one CTest test, because starting Wine for each case takes seconds.
function(add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;LOADS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} standin gmock_main)
  # Optimising test bodies costs minutes of compile time and buys nothing.
  target_compile_options(${name} PRIVATE -O0)
  if(arg_LOADS)
    add_dependencies(${name} ${arg_LOADS})
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# Checks what a built plug-in library exports and, on Windows, what it imports.
function(add_linkage_test plugin)
  add_test(NAME ${plugin}_linkage
           COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${plugin}> -DWINDOWS=${WIN32}
                   -DNM=${CMAKE_NM} -DOBJDUMP=${CMAKE_OBJDUMP}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckLinkage.cmake)
endfunction()
