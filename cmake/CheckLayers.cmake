# Fails when a source file includes from a layer above its own or beside it,
# names a header of the program in any form but "top/folder/File.h", or lies
# in a folder the layers leave out.
#   cmake -DROOT=<src folder> -DLAYERS=<a,b|c,...> -P CheckLayers.cmake
# LAYERS lists paths under ROOT, lowest first, separated by commas: folders,
# or a file that has to stand apart from its folder. "a|b" are peers: they
# stand on the same layers, and nothing in or under one includes anything in
# or under the other; a peer's subfolders may follow it in the list.
# A file belongs to the longest listed path that holds it. A listed folder
# holds everything below it until one of its subfolders is listed; from then
# on it holds only the files directly in it, and every other subfolder of it
# is unlisted. Each source file under a top folder named in LAYERS must
# belong to a listed path; files under other top folders are not checked.
# Includes: a quoted one with a "." or ".." step, a quoted one that names a
# file next to the including file, and an angle one whose first step is a
# top folder of ROOT are refused; a quoted one under a listed path is checked
# against the layers; the rest (the standard library, Qt, generated headers)
# are left alone.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder> -DLAYERS=<list> -P CheckLayers.cmake")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
string(REPLACE "," ";" LAYERS "${LAYERS}")
set(project_form "include it by its path from ${ROOT}")

# Problems go out one a line, unwrapped, and the check fails at the end.
set(problems 0)
function(problem text)
  message("${text}")
  math(EXPR count "${problems} + 1")
  set(problems ${count} PARENT_SCOPE)
endfunction()

# path -> rank; the peers of a rank are group_<rank>
set(rank 0)
set(paths "")
set(peers "")
foreach(entry IN LISTS LAYERS)
  string(REPLACE "|" ";" group "${entry}")
  foreach(path IN LISTS group)
    if(NOT EXISTS "${ROOT}/${path}")
      problem("${path} is listed but is not in ${ROOT}")
    endif()
    set(rank_${path} ${rank})
    list(APPEND paths ${path})
  endforeach()
  list(LENGTH group size)
  if(size GREATER 1)
    set(group_${rank} ${group})
    list(APPEND peers ${group})
  endif()
  math(EXPR rank "${rank} + 1")
endforeach()

set(split "")  # listed folders with a listed subfolder
set(tops "")   # the top folders the layers cover
foreach(path IN LISTS paths)
  foreach(other IN LISTS paths)
    if(other MATCHES "^${path}/" AND IS_DIRECTORY "${ROOT}/${other}")
      list(APPEND split ${path})
    endif()
  endforeach()
  string(REGEX REPLACE "/.*" "" top "${path}")
  list(APPEND tops ${top})
endforeach()
# Longest first, so that "gui/pages/macro" wins over "gui/pages".
list(SORT paths COMPARE STRING ORDER DESCENDING)

# The listed path that holds <name>, a file or an include; "" when none does.
function(layer_of name out)
  set(${out} "" PARENT_SCOPE)
  foreach(path IN LISTS paths)
    if(name STREQUAL path)
      set(${out} ${path} PARENT_SCOPE)
      return()
    elseif(name MATCHES "^${path}/(.*)$")
      set(rest "${CMAKE_MATCH_1}")
      if(NOT (path IN_LIST split AND rest MATCHES "/"))
        set(${out} ${path} PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

# Whether <from> and <to> lie in or under two different peers.
function(beside from to out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(peer IN LISTS peers)
    if(from STREQUAL peer OR from MATCHES "^${peer}/")
      foreach(other IN LISTS group_${rank_${peer}})
        if(NOT other STREQUAL peer AND (to STREQUAL other OR to MATCHES "^${other}/"))
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "/.*" "" top "${source}")
  if(NOT top IN_LIST tops)
    continue()
  endif()
  layer_of("${source}" own)
  if(NOT own)
    problem("${source} is in no listed folder")
    continue()
  endif()
  get_filename_component(folder "${source}" DIRECTORY)
  file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]*)" _ "${line}")
    set(quote "${CMAKE_MATCH_1}")
    set(included "${CMAKE_MATCH_2}")
    if(quote STREQUAL "<")
      string(REGEX REPLACE "/.*" "" first "${included}")
      if(included MATCHES "/" AND IS_DIRECTORY "${ROOT}/${first}")
        problem("${source} includes <${included}>, a header of its own in angle brackets: ${project_form}")
      endif()
    elseif(included MATCHES "(^|/)\\.\\.?/")
      problem("${source} includes \"${included}\", a relative path: ${project_form}")
    elseif(EXISTS "${ROOT}/${folder}/${included}")
      problem("${source} includes \"${included}\" by its own folder: ${project_form}")
    else()
      layer_of("${included}" target)
      # Includes of an unlisted folder are left to the report of its files.
      if(NOT target OR target STREQUAL own)
        continue()
      endif()
      beside("${own}" "${target}" peer)
      if(peer)
        problem("${source} (${own}) includes ${included} (${target}), beside it")
      elseif(rank_${target} GREATER rank_${own})
        problem("${source} (${own}) includes ${included} (${target}), a layer above it")
      endif()
    endif()
  endforeach()
endforeach()
if(problems GREATER 0)
  list(JOIN LAYERS " " order)
  message(FATAL_ERROR "${problems} problem(s) with the layers ${order}")
endif()
