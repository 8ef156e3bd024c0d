include_guard(GLOBAL)
# One deliverable of the suite, in one line: its main window class, the
# header that declares it and the library that holds it; SINGLE_COPY and
# CENTRED as the program's start asks; ARGS passed to the window's
# constructor (the game of a window built once per game); WINDOWS the
# names of its secondary windows as the test over every window registers
# them. The line also puts the main window, made as the program makes it,
# into that test, which refuses a registered window no line names and a
# named one that is not registered. A window a program's tests see it open
# must be named here (tests/support/window_watch.h).
#   suite_program(name WINDOW ns::Class HEADER dir/prog/class.h LIBS lib
#                 [SINGLE_COPY] [CENTRED] [ARGS "suite::Game::Lotto6"]
#                 [WINDOWS name...])
function(suite_program name)
  cmake_parse_arguments(P "SINGLE_COPY;CENTRED" "WINDOW;HEADER;ARGS" "LIBS;WINDOWS" ${ARGN})
  if(NOT P_WINDOW OR NOT P_HEADER OR NOT P_LIBS)
    message(FATAL_ERROR "suite_program(${name}): WINDOW, HEADER and LIBS are required")
  endif()
  set(SUITE_PROGRAM ${name})
  set(SUITE_WINDOW ${P_WINDOW})
  set(SUITE_HEADER ${P_HEADER})
  set(SUITE_SINGLE false)
  set(SUITE_CENTRED false)
  set(SUITE_ARGS "")
  if(P_SINGLE_COPY)
    set(SUITE_SINGLE true)
  endif()
  if(P_CENTRED)
    set(SUITE_CENTRED true)
  endif()
  if(P_ARGS)
    set(SUITE_ARGS ", ${P_ARGS}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/common/ui/main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp @ONLY)
  add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp)
  target_link_libraries(${name} PRIVATE suite_ui ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_PROGRAM_DIR})
  # The program's walls are those of its main window's folder.
  cmake_path(GET P_HEADER PARENT_PATH folder)
  suite_walls_folder(${name} ${folder})

  if(SUITE_TESTS)
    string(REGEX REPLACE ".*::" "" SUITE_WINDOW_NAME "${P_WINDOW}")
    set(SUITE_TEST_ARGS "${P_ARGS}")
    set(SUITE_SECONDARY "")
    foreach(w ${P_WINDOWS})
      string(APPEND SUITE_SECONDARY "\"${w}\", ")
    endforeach()
    # Every program's windows, for the tests that watch which windows the
    # programs open (tests/support/window_watch.h).
    set_property(GLOBAL APPEND_STRING PROPERTY SUITE_PROGRAM_TABLE
                 "    {\"${name}\", \"${P_WINDOW}\", {${SUITE_SECONDARY}}},\n")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_windows.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/tests/support/program_windows.cpp.in ${source} @ONLY)
    set_property(GLOBAL APPEND PROPERTY SUITE_WINDOW_LIST_SOURCES ${source})
    set_property(GLOBAL APPEND PROPERTY SUITE_WINDOW_LIST_LIBS ${P_LIBS})
  endif()
endfunction()
