# Windows, cross-built: the native backend, the system's files and texts.
if(NOT WIN32)
  message(FATAL_ERROR "Windows is cross-built: -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake (make win32)")
endif()
set(PLATFORM_BACKEND win32)
set(PLATFORM_PICTURE_FILES ${PROJECT_SOURCE_DIR}/window/win32/picture_file.cpp ${PROJECT_SOURCE_DIR}/window/win32/text.cpp)
set(PLATFORM_DEFINITIONS UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
set(PLATFORM_TESTS_RUN wine)
set(PLATFORM_PRODUCT ${CMAKE_CURRENT_LIST_DIR}/../product/windows.cmake)
