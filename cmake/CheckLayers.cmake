# Fails when a source file includes from a layer above its own or beside it,
# enters another top folder by a side door, names a header of the program in
# any form but "top/folder/File.h", or lies in a folder the layers leave out.
#   cmake -DROOT=<src folder> -DLAYERS=<a,b|c,...> -P CheckLayers.cmake
# LAYERS lists paths under ROOT, lowest first, separated by commas: folders,
# or a file that has to stand apart from its folder. "a|b" are peers: they
# stand on the same layers, and nothing in or under one includes anything in
# or under the other; a peer's subfolders may follow it in the list.
# A listed folder holds the files directly in it. Each of its subfolders is
# listed too, as a layer of its own, or declared part of it: "a+sub+sub/deep"
# holds a/sub and a/sub/deep as well. A listed file is a layer of its own;
# any other file belongs to the folder that holds its folder. Every source
# file under a top folder named in LAYERS must belong somewhere; files under
# other top folders are not checked.
# A folder may name its front doors, files under it: "a:Face.h:more/Other.h".
# A top folder with front doors is closed: files outside it include only its
# doors, from any of its folders.
# Includes: a quoted one with a "." or ".." step, a quoted one that names a
# file next to the including file, and an angle one whose first step is a
# top folder of ROOT are refused; a quoted one under a listed path is checked
# against the doors and the layers; the rest (the standard library, Qt,
# generated headers) are left alone.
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

# Whether <name> is <path> or lies under it.
function(in_or_under name path out)
  string(FIND "${name}/" "${path}/" at)
  if(at EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# path -> rank; the peers of a rank are group_<rank>. A listed file is
# file_<path>; a folder a listed folder holds is holder_<folder>. The doors
# of a closed top folder are doors_<top>, and each is door_<file>.
set(rank 0)
set(tops "")    # the top folders the layers cover
set(closed "")  # the top folders with front doors
set(peers "")
foreach(entry IN LISTS LAYERS)
  string(REPLACE "|" ";" members "${entry}")
  set(group "")
  foreach(member IN LISTS members)
    string(REPLACE ":" ";" doors "${member}")
    list(POP_FRONT doors held)
    string(REPLACE "+" ";" parts "${held}")
    list(POP_FRONT parts path)
    string(REGEX REPLACE "/.*" "" top "${path}")
    list(APPEND tops ${top})
    list(APPEND group ${path})
    set(rank_${path} ${rank})
    if(NOT EXISTS "${ROOT}/${path}")
      problem("${path} is listed but is not in ${ROOT}")
    elseif(IS_DIRECTORY "${ROOT}/${path}")
      set(holder_${path} ${path})
    else()
      set(file_${path} ${path})
    endif()
    foreach(part IN LISTS parts)
      if(NOT IS_DIRECTORY "${ROOT}/${path}/${part}")
        problem("${path}/${part} is listed as a part of ${path} but is no folder in ${ROOT}")
      endif()
      set(holder_${path}/${part} ${path})
    endforeach()
    foreach(door IN LISTS doors)
      if(NOT EXISTS "${ROOT}/${path}/${door}")
        problem("${path}/${door} is listed as a front door but is not in ${ROOT}")
      endif()
      set(door_${path}/${door} TRUE)
      list(APPEND doors_${top} ${path}/${door})
      list(APPEND closed ${top})
    endforeach()
  endforeach()
  list(LENGTH group size)
  if(size GREATER 1)
    set(group_${rank} ${group})
    list(APPEND peers ${group})
  endif()
  math(EXPR rank "${rank} + 1")
endforeach()

# The listed path that holds <name>, a file or an include; "" when none does.
function(layer_of name out)
  if(DEFINED file_${name})
    set(${out} ${file_${name}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(folder "${name}" DIRECTORY)
  set(${out} "${holder_${folder}}" PARENT_SCOPE)
endfunction()

# How to place <folder>, which no listed path holds: as a layer, or as a
# part of the nearest listed folder above it.
function(placement folder out)
  set(${out} "list ${folder} as a layer" PARENT_SCOPE)
  set(above "${folder}")
  while(above MATCHES "/")
    get_filename_component(above "${above}" DIRECTORY)
    if(DEFINED rank_${above} AND IS_DIRECTORY "${ROOT}/${above}")
      string(LENGTH "${above}/" skip)
      string(SUBSTRING "${folder}" ${skip} -1 rest)
      set(${out} "list ${folder} as a layer, or as a part of ${above} (${above}+${rest})" PARENT_SCOPE)
      return()
    endif()
  endwhile()
endfunction()

# Whether <from> and <to> lie in or under two different peers.
function(beside from to out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(peer IN LISTS peers)
    in_or_under("${from}" "${peer}" from_peer)
    if(from_peer)
      foreach(other IN LISTS group_${rank_${peer}})
        in_or_under("${to}" "${other}" to_other)
        if(NOT other STREQUAL peer AND to_other)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}"
  "${ROOT}/*.h" "${ROOT}/*.hh" "${ROOT}/*.hpp" "${ROOT}/*.hxx" "${ROOT}/*.inl" "${ROOT}/*.ipp"
  "${ROOT}/*.c" "${ROOT}/*.cc" "${ROOT}/*.cpp" "${ROOT}/*.cxx")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "/.*" "" top "${source}")
  if(NOT top IN_LIST tops)
    continue()
  endif()
  layer_of("${source}" own)
  if(NOT own)
    get_filename_component(folder "${source}" DIRECTORY)
    placement("${folder}" how)
    problem("${source} is in no listed folder: ${how}")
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
      string(REGEX REPLACE "/.*" "" into "${included}")
      if(into IN_LIST closed AND NOT into STREQUAL top AND NOT door_${included})
        list(JOIN doors_${into} ", " doors)
        problem("${source} (${own}) includes ${included} (${target}), not a front door of ${into}: ${doors}")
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
