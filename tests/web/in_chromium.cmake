# The game in a web page, built into build-web/ on the way, in headless
# Chromium: the real-window scenarios through real input events, the
# page's own keys, touch, density and timer, a phone's screens, its
# policy, the web's audits (axe-core, Lighthouse), and the conformance
# suite.
# `make test SKIP=web` leaves them out (SKIP=firefox the second engine's).
# Each browser has a profile and a port of its own (lib.js), so tests run
# side by side, but for those that measure time, one at a time:
#   add_web_test(NAME SCENARIO [ARGS...])        tests/web/SCENARIO.js
#   add_timed_web_test(NAME SCENARIO [ARGS...])  the same, alone among the
#                                                browsers: its pace is the test's
# Each needs web_tree, which builds build-web/ once; ctest runs it first,
# even for one test (ctest -R).
add_test(NAME web_tree COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh tree)
set_tests_properties(web_tree PROPERTIES LABELS web TIMEOUT 1800 FIXTURES_SETUP web_tree)
function(add_web_test name)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS web TIMEOUT 900 FIXTURES_REQUIRED web_tree)
endfunction()
function(add_timed_web_test name)
  add_web_test(${name} ${ARGN})
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK browser)
endfunction()
add_web_test(web_spine spine)
add_web_test(web_play play)
# The same two in a second engine, and with the offline play in WebKitGTK,
# the engine of every iPhone's browser, under Xvfb: labelled by engine.
foreach(scenario spine play)
  add_web_test(web_${scenario}_firefox ${scenario})
  set_tests_properties(web_${scenario}_firefox PROPERTIES ENVIRONMENT BROWSER=firefox LABELS "web;firefox")
endforeach()
foreach(scenario spine play offline)
  add_web_test(web_${scenario}_webkit ${scenario})
  set_tests_properties(web_${scenario}_webkit PROPERTIES ENVIRONMENT BROWSER=webkit LABELS "web;webkit")
endforeach()
add_web_test(web_input input)
add_timed_web_test(web_timer timer)
add_web_test(web_offline offline)
add_web_test(web_policy policy)
add_web_test(web_screens screens)
# Every screen's scale, in three parts alike.
foreach(part 0 1 2)
  add_web_test(web_scales_${part} scales ${part} 3)
endforeach()
add_web_test(web_audits audits)
add_web_test(web_accessibility accessibility)
add_timed_web_test(web_lighthouse lighthouse)
foreach(picture nowuzzet wuzzet win)
  add_web_test(web_bad_${picture} bad_pictures ${picture}.bmp)
endforeach()
add_web_test(web_limit_pictures limit_pictures)
# The conformance suite by its groups of tests, and all of it again on a
# screen of twice the density.
foreach(group
    timer:TimerTest.* mouse:Mouse/DeliveryTest.* window:Backend.* opening:Unopened.* focus:Focus.*
    boxes:Keys/AnswerTest.* keys:*KeyTest.* properties:Properties/MirrorTest.* shots:WindowShot.*
    pictures:PictureFolder.*:Files/FailureTest.* picture_table:*/PictureTable.*)
  string(REGEX REPLACE ":.*" "" name ${group})
  string(REGEX REPLACE "^[a-z_]+:" "" filter ${group})
  if(name STREQUAL timer)
    add_timed_web_test(web_suite_${name} suite ${filter})
  else()
    add_web_test(web_suite_${name} suite ${filter})
  endif()
endforeach()
add_timed_web_test(web_suite_scale2 suite * 2)
