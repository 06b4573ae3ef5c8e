# The platform a tree is built for, told by its toolchain: the cross
# compiler (cmake/mingw-i686.cmake) Windows, emscripten the web, else
# Linux.  Each platform has one file, cmake/platform/NAME.cmake, that
# defines every variable of the list below; the tree is not configured
# where one is missing.
set(platform_needs
  # The backend the game is built on: window/NAME/, cmake/backend/NAME.cmake.
  PLATFORM_BACKEND
  # The pictures' file part (picture_file.h) in the platform's own terms,
  # the sources in window/pictures/ that the cell pictures are built with.
  PLATFORM_PICTURE_FILES
  # The compile definitions those sources need, or none.
  PLATFORM_DEFINITIONS
  # How its test programs run: "native", "wine" (from the Linux tree) or
  # "node".
  PLATFORM_TESTS_RUN
  # The file that makes the program, its release and its tests.
  PLATFORM_PRODUCT)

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
