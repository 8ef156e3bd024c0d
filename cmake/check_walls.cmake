cmake_minimum_required(VERSION 3.25)
# Checks the walls between the suite's libraries (cmake -P, ROOT and
# SUBSYSTEMS set by the caller), by the rules walls.cmake states. The
# include scopes of the build hold most of them; this check holds what
# they cannot: a file finds its own folder's files by a folder-relative
# name, so "../x.h" or "topten/decatop.h" from a subsystem's logic would
# pass the compiler; Qt reached in any spelling by a Qt-free file; an
# include no one can read (a macro). Every source and header spelling is
# read, and both include spellings. A source folder that is not a listed
# subsystem is an error too, so a misspelt folder is never skipped in
# silence.
include(${CMAKE_CURRENT_LIST_DIR}/walls.cmake)

set(errors "")
set(sourceExtensions "c|cc|cpp|cxx|c\\+\\+|h|hh|hpp|hxx|h\\+\\+|inl|ipp|tpp|txx|inc")
# The tree without the build, tests, benchmarks and tools, folder by
# folder, so a build tree inside it is never walked.
file(GLOB tops RELATIVE ${ROOT} ${ROOT}/*)
set(files "")
foreach(top ${tops})
  if(top MATCHES "^(build|tests|bench|cmake|scripts|\\.)")
    continue()
  elseif(IS_DIRECTORY ${ROOT}/${top})
    file(GLOB_RECURSE inside RELATIVE ${ROOT} ${ROOT}/${top}/*)
    list(APPEND files ${inside})
  else()
    list(APPEND files ${top})
  endif()
endforeach()
# Qt's headers in every spelling: <QString>, <QtCore/QString>, <QtCore>,
# <qstring.h>, <QtCore/qstring.h>, <qt6/QtCore/QString>.
set(qtHeader "^(qt[0-9]*/)?(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]*\\.h)$")
string(REPLACE ";" "|" listed "common;${SUBSYSTEMS}")
foreach(src ${files})
  string(TOLOWER "${src}" lower)
  if(NOT lower MATCHES "\\.(${sourceExtensions})$")
    continue()
  endif()
  _suite_walls_folder(${src} "${SUBSYSTEMS}" folder)
  if(folder STREQUAL "?" OR folder STREQUAL "")
    string(REGEX REPLACE "/.*" "" top "${src}")
    string(APPEND errors "${src}: folder '${top}' is not a listed subsystem\n")
    continue()
  endif()
  cmake_path(GET src PARENT_PATH dir)
  _suite_walls_qt_free(${folder} qtFree)
  # What the folder may use, as a pattern of include names.
  _suite_walls_uses(${folder} uses)
  list(TRANSFORM uses REPLACE "^(.*)/\\*$" "\\1/[^/]+$")
  list(TRANSFORM uses REPLACE "^([^$]+)$" "\\1/")
  string(REPLACE ";" "|" allowed "^(${uses})")
  file(STRINGS ${ROOT}/${src} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[_a-z]*[ \t]*\"([^\"]+)\"")
      set(quoted TRUE)
    elseif(line MATCHES "#[ \t]*include[_a-z]*[ \t]*<([^>]+)>")
      set(quoted FALSE)
    else()
      string(APPEND errors "${src}: an include that cannot be checked: ${line}\n")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    if(inc MATCHES "\\.\\.|\\\\")
      string(APPEND errors "${src}: relative include ${inc}\n")
    elseif(inc MATCHES "^/")
      string(APPEND errors "${src}: absolute include ${inc}\n")
    elseif(qtFree AND inc MATCHES "${qtHeader}" AND NOT (quoted AND EXISTS ${ROOT}/${dir}/${inc}))
      string(APPEND errors "${src}: Qt in a Qt-free library (${inc})\n")
    elseif(inc MATCHES "/" AND NOT inc MATCHES "${allowed}")
      # A quoted name with a folder is always the suite's; a bracketed one
      # is when it starts at one of the suite's folders.
      if(quoted OR inc MATCHES "^(${listed})/")
        string(APPEND errors "${src}: may not include ${inc}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Walls broken:\n${errors}")
endif()
