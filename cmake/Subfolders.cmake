# A folder joins the build as soon as it has a CMakeLists.txt, so layers can grow independently.
function(quintarel_add_folders)
  foreach(folder IN LISTS ARGN)
    if(EXISTS "${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Every child folder of PARENT that has a CMakeLists.txt (tests/link, bench/hexfile, ...).
function(quintarel_add_children parent)
  file(GLOB children LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/${parent}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
