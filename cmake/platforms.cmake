# The platform a tree is built for, told by its toolchain: the cross
# compiler (cmake/mingw-i686.cmake) Windows, emscripten the web, else
# Linux.  Each platform has one file, cmake/platform/NAME.cmake: its
# backend (window/NAME/) with its tests, and what it makes; it defines
# every variable of the list below, which the layer's libraries are built
# with, and the tree is not configured where one is missing.
set(platform_needs
  # The pictures' file part (picture_file.h) in the platform's own terms,
  # the sources in window/pictures/ that the cell pictures are built with.
  PLATFORM_PICTURE_FILES
  # The compile definitions those sources need, or none.
  PLATFORM_DEFINITIONS
  # How its test programs run: "native", "wine" (from the Linux tree) or
  # "node".
  PLATFORM_TESTS_RUN)

if(EMSCRIPTEN)
  set(MRWUZZET_PLATFORM web)
elseif(WIN32)
  set(MRWUZZET_PLATFORM windows)
else()
  set(MRWUZZET_PLATFORM linux)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/platform/${MRWUZZET_PLATFORM}.cmake)
foreach(need ${platform_needs})
  if(NOT DEFINED ${need})
    message(FATAL_ERROR "cmake/platform/${MRWUZZET_PLATFORM}.cmake does not define ${need}")
  endif()
endforeach()
