# The native Windows backend (window/win32/) and its tests, run under Wine
# from the Linux tree (tests/wine/).
add_subdirectory(window/win32)
if(BUILD_TESTING)
  add_subdirectory(tests/wine)
endif()
