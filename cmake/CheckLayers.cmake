# Fails when a source file includes from a layer above its own.
#   cmake -DROOT=<src folder> -DLAYERS=<a,b|c,...> -P CheckLayers.cmake
# LAYERS lists folders under ROOT, lowest first, separated by commas; "a|b" are peers that
# stand on the same layers but do not include each other. A file belongs to
# the longest listed folder that holds it; an include "x/y/..." belongs to
# the longest listed folder it names. Includes of unlisted folders (the
# standard library, Qt, generated headers) are not checked.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder> -DLAYERS=<list> -P CheckLayers.cmake")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
string(REPLACE "," ";" LAYERS "${LAYERS}")

# folder -> rank; peers share one
set(rank 0)
set(folders "")
foreach(entry IN LISTS LAYERS)
  string(REPLACE "|" ";" group "${entry}")
  foreach(folder IN LISTS group)
    set(rank_${folder} ${rank})
    list(APPEND folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
# Longest first, so that "core/keys" wins over a shorter listed prefix.
list(SORT folders COMPARE STRING ORDER DESCENDING)

function(layer_of path out)
  foreach(folder IN LISTS folders)
    if(path MATCHES "^${folder}/")
      set(${out} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(violations 0)
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  if(NOT own)
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    layer_of("${included}" target)
    if(NOT target OR target STREQUAL own)
      continue()
    endif()
    if(NOT rank_${target} LESS rank_${own})
      message(SEND_ERROR "${source} (${own}) includes ${included} (${target}), a layer above it or beside it")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) break the layers: ${LAYERS}")
endif()
