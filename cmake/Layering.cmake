# Keeps the folder layering honest: a library may include headers only from the
# folders it is allowed to depend on. Checked at configure time over every
# source and header of the folder, so a wrong include fails the build at once.
set(SH_ALL_FOLDERS model platform ship world camera game bench scene app tools)

function(sh_enforce_layering folder)
  set(allowed ${folder} ${ARGN})
  set(forbidden ${SH_ALL_FOLDERS})
  list(REMOVE_ITEM forbidden ${allowed})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      foreach(bad ${forbidden})
        if(line MATCHES "\"${bad}/")
          message(FATAL_ERROR "Layering: ${f} includes from '${bad}/', which '${folder}/' may not use:\n  ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# Adds the static library for one folder. SOURCES are globbed; DEPS are the
# folder libraries (and external targets) it links. Sources under a web/
# subfolder belong to the browser build only; DESKTOP_ONLY names the sources
# (relative to the folder) that the browser build replaces with its own.
function(sh_folder_library folder)
  cmake_parse_arguments(A "" "" "FOLDERS;LIBS;DESKTOP_ONLY" ${ARGN})
  sh_check_below_game(${folder} ${A_FOLDERS})
  sh_enforce_layering(${folder} ${A_FOLDERS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(EMSCRIPTEN)
    foreach(f ${A_DESKTOP_ONLY})
      list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
  else()
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/web/")
  endif()
  if(NOT srcs)
    # A folder whose first unit has not landed yet still yields a library.
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/empty_${folder}.cpp)
    file(WRITE ${srcs} "// no sources yet\n")
  endif()
  add_library(sh_${folder} STATIC ${srcs})
  target_include_directories(sh_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep ${A_FOLDERS})
    if(NOT dep STREQUAL folder)
      target_link_libraries(sh_${folder} PUBLIC sh_${dep})
    endif()
  endforeach()
  if(A_LIBS)
    target_link_libraries(sh_${folder} PUBLIC ${A_LIBS})
  endif()
endfunction()

# Lower layers announce, higher layers listen: the component folders below the
# game layer (a wreck is announced by ship/, heard by game/) never read it.
set(SH_BELOW_GAME ship world camera bench)
function(sh_check_below_game folder)
  if(folder IN_LIST SH_BELOW_GAME AND "game" IN_LIST ARGN)
    message(FATAL_ERROR "Layering: '${folder}/' may not depend on 'game/'")
  endif()
endfunction()
