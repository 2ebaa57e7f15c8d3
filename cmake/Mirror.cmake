# cmake -DFROM=<folders> -DTO=<folder> -DSKIP=<regex> -P Mirror.cmake
# Makes TO hold the files of FROM and no others. Where several folders have a file, the first one's wins. Paths that
# match SKIP are neither copied nor removed.
cmake_minimum_required(VERSION 3.25)

function(list_files folder result)
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  list(FILTER files EXCLUDE REGEX "${SKIP}")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS FROM)
  list_files(${folder} files)
  foreach(file IN LISTS files)
    if(NOT DEFINED "copied/${file}")
      set("copied/${file}" TRUE)
      cmake_path(GET file PARENT_PATH parent)
      file(MAKE_DIRECTORY ${TO}/${parent})
      file(COPY_FILE ${folder}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
    endif()
  endforeach()
endforeach()

list_files(${TO} present)
foreach(file IN LISTS present)
  if(NOT DEFINED "copied/${file}")
    file(REMOVE ${TO}/${file})
  endif()
endforeach()
