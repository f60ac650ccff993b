# SPDX-License-Identifier: MIT
# Warnings for every target of the project; CI turns them into errors.
add_library(quintarel_warnings INTERFACE)
target_compile_options(quintarel_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DEFINED ENV{CI} AND "$ENV{CI}" STREQUAL "true")
  target_compile_options(quintarel_warnings INTERFACE -Werror)
endif()
