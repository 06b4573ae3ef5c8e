# Linux: the Qt backend, POSIX files; the product in cmake/product/linux.cmake.
set(PLATFORM_BACKEND qt)
set(PLATFORM_PICTURE_FILES picture_file_posix.cpp picture_folder_posix.cpp)
set(PLATFORM_DEFINITIONS "")
set(PLATFORM_TESTS_RUN native)
set(PLATFORM_PRODUCT ${CMAKE_CURRENT_LIST_DIR}/../product/linux.cmake)
