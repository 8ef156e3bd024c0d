include_guard(GLOBAL)
# The walls between the suite's libraries, held by the compiler for every
# target and by check_walls.cmake for what include paths cannot say.
#
# Each library and program is given only the include scope it may use: a
# folder in the build tree that exposes, by symbolic links, the parts of
# the source tree it may include under their usual root-relative names.
#   common/core           common/core
#   common/ui             common/
#   <subsystem>/*.h|cpp   common/core and the subsystem's top-level files
#   <subsystem>/shared/   common/, the subsystem's top-level files, shared/
#   <subsystem>/<program> common/, the subsystem's top-level files, shared/
#                         and the program's own folder
# So a reach into another program's folder, in either include spelling,
# finds no file. A target's folder is where its sources lie (a program's:
# where the header of its main window lies); one target holds one folder.
# Tests and benchmarks may include what they test: they get the tree root.
# The same rules hold for what a target links.

set(SUITE_WALLS_SCOPES ${CMAKE_BINARY_DIR}/walls)
set(SUITE_WALLS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_walls.cmake)

# The walled folder of a file, by its path from the tree root: "common/core",
# "common/ui", "<subsystem>" (its top-level files) or "<subsystem>/<folder>";
# "" for one outside the walls (tests, benchmarks), "?" for one in a
# folder that is no listed subsystem.
function(_suite_walls_folder rel subsystems out)
  string(REPLACE "/" ";" parts "${rel}")
  list(LENGTH parts depth)
  list(GET parts 0 top)
  set(folder "?")
  if(top MATCHES "^(tests|bench)$")
    set(folder "")
  elseif(top STREQUAL "common" AND depth GREATER 2)
    list(GET parts 1 layer)
    set(folder "common/${layer}")
  elseif(top IN_LIST subsystems)
    if(depth EQUAL 2)
      set(folder "${top}")
    else()
      list(GET parts 1 sub)
      set(folder "${top}/${sub}")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# The same for a file by its full path; generated files are outside.
function(_suite_walls_folder_of file out)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${file}" NORMALIZE inside)
  cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${file}" NORMALIZE generated)
  set(folder "")
  if(inside AND NOT generated)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${file})
    _suite_walls_folder(${rel} "${SUITE_SUBSYSTEMS}" folder)
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Whether a folder is Qt-free: common/core and each subsystem's logic.
function(_suite_walls_qt_free folder out)
  if(folder STREQUAL "common/core" OR NOT folder MATCHES "/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# What a folder may use, as parts of the tree: a folder ("common"), or the
# top-level files of a subsystem ("wheelgen/*").
function(_suite_walls_uses folder out)
  if(folder STREQUAL "common/core")
    set(uses common/core)
  elseif(folder MATCHES "^common/")
    set(uses common)
  elseif(folder MATCHES "^([^/]+)/shared$")
    set(uses common ${CMAKE_MATCH_1}/* ${folder})
  elseif(folder MATCHES "^([^/]+)/[^/]+$")
    set(uses common ${CMAKE_MATCH_1}/* ${CMAKE_MATCH_1}/shared ${folder})
  else()
    set(uses common/core ${folder}/*)
  endif()
  set(${out} "${uses}" PARENT_SCOPE)
endfunction()

# Whether a folder's code may be used from `folder`.
function(_suite_walls_may_use folder used out)
  _suite_walls_uses(${folder} uses)
  set(ok FALSE)
  foreach(u ${uses})
    if(u MATCHES "^(.*)/\\*$")
      if(used STREQUAL CMAKE_MATCH_1)
        set(ok TRUE)
      endif()
    elseif(used STREQUAL u OR used MATCHES "^${u}/")
      set(ok TRUE)
    endif()
  endforeach()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# The include scope of a folder, made once a configure.
function(_suite_walls_scope folder out)
  string(REPLACE "/" "." name "${folder}")
  set(dir ${SUITE_WALLS_SCOPES}/${name})
  set(${out} ${dir} PARENT_SCOPE)
  get_property(made GLOBAL PROPERTY SUITE_WALLS_MADE)
  if(name IN_LIST made)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_WALLS_MADE ${name})
  file(REMOVE_RECURSE ${dir})  # links only: the sources they point at stay
  _suite_walls_uses(${folder} uses)
  foreach(u ${uses})
    if(u MATCHES "^(.*)/\\*$")
      # A new top-level file configures again, so its link is made.
      set(sub ${CMAKE_MATCH_1})
      file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${sub}
           ${PROJECT_SOURCE_DIR}/${sub}/*)
      file(MAKE_DIRECTORY ${dir}/${sub})
      foreach(f ${files})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${sub}/${f} ${dir}/${sub}/${f} SYMBOLIC)
      endforeach()
    elseif(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${u})
      cmake_path(GET u PARENT_PATH parent)
      file(MAKE_DIRECTORY ${dir}/${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${u} ${dir}/${u} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Names the folder of a target whose sources are made in the build tree
# (a program's entry).
function(suite_walls_folder target folder)
  set_property(TARGET ${target} PROPERTY SUITE_WALLS_FOLDER ${folder})
endfunction()

function(_suite_walls_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _suite_walls_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every compiled target of the project its include scope, and refuses
# a link across the walls. Called once, after every target is defined.
function(suite_walls_scopes)
  _suite_walls_targets(${PROJECT_SOURCE_DIR} targets)
  set(errors "")
  set(walled "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(folder ${t} SUITE_WALLS_FOLDER)
    get_target_property(sourceDir ${t} SOURCE_DIR)
    _suite_walls_folder_of(${sourceDir}/CMakeLists.txt home)
    if(home STREQUAL "")
      set(folder "")  # a test or benchmark, whatever it compiles
    elseif(NOT folder)
      get_target_property(sources ${t} SOURCES)
      set(folder "")
      set(folders "")
      foreach(s ${sources})
        cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${sourceDir} NORMALIZE)
        _suite_walls_folder_of(${s} f)
        if(NOT f STREQUAL "")
          list(APPEND folders ${f})
        endif()
      endforeach()
      list(REMOVE_DUPLICATES folders)
      list(LENGTH folders n)
      if(n GREATER 1)
        string(REPLACE ";" ", " folders "${folders}")
        string(APPEND errors "${t}: sources from more than one folder (${folders})\n")
        continue()
      elseif(n EQUAL 1)
        set(folder ${folders})
      endif()
    endif()
    if(folder STREQUAL "?")
      string(APPEND errors "${t}: sources in a folder that is not a listed subsystem\n")
    elseif(folder STREQUAL "")
      # Tests and benchmarks: the whole tree.
      target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR})
    else()
      _suite_walls_scope(${folder} scope)
      target_include_directories(${t} PRIVATE ${scope})
      set_property(TARGET ${t} PROPERTY SUITE_WALLS_FOLDER ${folder})
      list(APPEND walled ${t})
    endif()
  endforeach()
  # Links, once every folder is known.
  foreach(t ${walled})
    get_target_property(folder ${t} SUITE_WALLS_FOLDER)
    get_target_property(links ${t} LINK_LIBRARIES)
    foreach(l ${links})
      if(NOT TARGET ${l})
        continue()
      endif()
      get_target_property(used ${l} SUITE_WALLS_FOLDER)
      if(used)
        _suite_walls_may_use(${folder} ${used} ok)
        if(NOT ok)
          string(APPEND errors "${t} (${folder}) may not link ${l} (${used})\n")
        endif()
      elseif(l MATCHES "^Qt[0-9]*::")
        _suite_walls_qt_free(${folder} qtFree)
        if(qtFree)
          string(APPEND errors "${t} (${folder}) is Qt-free but links ${l}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  if(errors)
    message(FATAL_ERROR "Walls broken:\n${errors}")
  endif()
  set_property(GLOBAL PROPERTY SUITE_WALLED_TARGETS ${walled})
endfunction()

# The check of what scopes cannot say (relative includes, a file reaching
# a sub-folder by a folder-relative name, Qt in a Qt-free library, a
# misplaced folder), run again whenever a source changes; every walled
# target waits for it, so building any one of them checks the walls.
function(suite_walls_check)
  set(globs "")
  foreach(folder common ${SUITE_SUBSYSTEMS})
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(stamp ${SUITE_WALLS_SCOPES}/checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DSUBSYSTEMS=${SUITE_SUBSYSTEMS}" -P ${SUITE_WALLS_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${SUITE_WALLS_SCRIPT}
    COMMENT "Checking the walls between the libraries"
    VERBATIM)
  add_custom_target(suite_walls ALL DEPENDS ${stamp})
  get_property(walled GLOBAL PROPERTY SUITE_WALLED_TARGETS)
  foreach(t ${walled})
    add_dependencies(${t} suite_walls)
  endforeach()
endfunction()
