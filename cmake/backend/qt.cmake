# The Qt backend (window/qt/) and its tests, on Qt's offscreen platform.
# Found here, for the whole tree: the product links it too.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_subdirectory(window/qt)
if(BUILD_TESTING)
  add_subdirectory(tests/qt)
endif()
