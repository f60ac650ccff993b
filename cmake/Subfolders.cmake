# SPDX-License-Identifier: MIT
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

# A library's headers, and only its own, for the targets that link it: its folder is reached
# through a folder of the build that holds just a link to it, so an include of a layer the
# target does not link fails to build.
function(quintarel_export_headers target folder)
  set(root "${CMAKE_BINARY_DIR}/exported/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
