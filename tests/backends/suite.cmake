# The conformance suite's sources, which every backend's test build lists
# from here: what a driver builds on, the tests that open a window, and
# the picture tests, which open none.
set(suite_dir ${CMAKE_CURRENT_LIST_DIR})
# The test pictures the suite makes, which the fuzzing and the bench make too.
set(test_pictures_dir ${CMAKE_CURRENT_LIST_DIR}/../pictures)
set(suite_support suite_fixture.cpp design_form.cpp ../pictures/bmp_maker.cpp ../pictures/limit_pictures.cpp)
set(suite_window_tests exit_test.cpp focus_test.cpp frame_test.cpp input_test.cpp keys_test.cpp msgbox_test.cpp properties_test.cpp
  timer_test.cpp window_test.cpp words_test.cpp)
set(suite_picture_tests picture_test.cpp picture_table_test.cpp corpus_test.cpp)
foreach(part suite_support suite_window_tests suite_picture_tests)
  list(TRANSFORM ${part} PREPEND ${suite_dir}/)
endforeach()
