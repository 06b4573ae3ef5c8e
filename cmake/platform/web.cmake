# The web: the page's backend, POSIX files in the browser's file system,
# the folder named by the site's address.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "The web is built with emscripten: emcmake cmake (make web)")
endif()
set(PLATFORM_BACKEND web)
set(PLATFORM_PICTURE_FILES picture_file_posix.cpp picture_folder_web.cpp)
set(PLATFORM_DEFINITIONS "")
# The page's art is the browser's to decode; the null backend's tests, which
# run on node, have node's zlib inflate it (emscripten's would be a download).
set(PLATFORM_INFLATE ${PROJECT_SOURCE_DIR}/window/web/inflate_node.cpp)
set(PLATFORM_INFLATE_LIBRARIES "")
set(PLATFORM_TESTS_RUN node)
set(PLATFORM_PRODUCT ${CMAKE_CURRENT_LIST_DIR}/../product/web.cmake)
