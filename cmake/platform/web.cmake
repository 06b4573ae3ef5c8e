# The web: the page's backend, POSIX files in the browser's file system,
# the folder named by the site's address.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "The web is built with emscripten: emcmake cmake (make web)")
endif()
set(PLATFORM_BACKEND web)
set(PLATFORM_PICTURE_FILES picture_file_posix.cpp ${PROJECT_SOURCE_DIR}/window/web/picture_folder.cpp)
set(PLATFORM_DEFINITIONS "")
set(PLATFORM_TESTS_RUN node)
set(PLATFORM_PRODUCT ${CMAKE_CURRENT_LIST_DIR}/../product/web.cmake)
