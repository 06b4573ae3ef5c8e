# The site around a program: the page with its script and style (the
# style's colours and the page's words made from the game's tables), the
# globe as its icon, the three pictures as plain files, the built-in art in
# art/ at each scale the art program draws it, and the two faces
# from Debian's font packages, cut down to the letters of Western text.  A
# static folder.
find_program(PYFTSUBSET pyftsubset REQUIRED)
# Debian's node as it is, for the page's files made at build time:
# emscripten's own call of it adds a flag this node no longer knows.
find_program(NODE node REQUIRED)
set(web_page_dir ${CMAKE_CURRENT_LIST_DIR})
# The page's files made from the game's tables as the site is built, by
# node.
add_executable(page_files ${CMAKE_CURRENT_LIST_DIR}/page_files.cpp)
target_link_libraries(page_files PRIVATE forms forms_art_list)
target_link_options(page_files PRIVATE -sENVIRONMENT=node -sNODERAWFS=1)

# `target` makes `folder` hold the site's files but the program, which
# goes there too.
function(web_site target folder)
  set(art ${PROJECT_SOURCE_DIR}/assets)
  set(outputs)
  # The game's name and summary as the desktop's files have them.
  include(${PROJECT_SOURCE_DIR}/data/app.cmake)
  set(made index.html manifest.webmanifest)
  list(TRANSFORM made PREPEND ${folder}/ OUTPUT_VARIABLE made_files)
  list(TRANSFORM made PREPEND ${web_page_dir}/ OUTPUT_VARIABLE made_from)
  # The page holds its style and the script that sizes the window.
  list(APPEND made_from ${web_page_dir}/page.css ${web_page_dir}/layout.js)
  add_custom_command(OUTPUT ${made_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:page_files> ${web_page_dir} ${folder}
      ${APP_NAME} ${APP_SUMMARY} ${APP_SUMMARY_PHRASE}
    DEPENDS page_files ${made_from} ${PROJECT_SOURCE_DIR}/data/app.cmake
    VERBATIM)
  list(APPEND outputs ${made_files})
  foreach(from ${web_page_dir}/start.js
      ${art}/globe.ico ${art}/nowuzzet.bmp ${art}/wuzzet.bmp ${art}/win.bmp)
    get_filename_component(name ${from} NAME)
    add_custom_command(OUTPUT ${folder}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${folder}/${name} DEPENDS ${from})
    list(APPEND outputs ${folder}/${name})
  endforeach()
  file(GLOB drawn RELATIVE ${art} ${art}/art/*.png)
  foreach(name ${drawn})
    add_custom_command(OUTPUT ${folder}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${art}/${name} ${folder}/${name}
      DEPENDS ${art}/${name})
    list(APPEND outputs ${folder}/${name})
  endforeach()
  set(faces
    ComicNeue-Regular /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    LiberationSans-Regular /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    LiberationSans-Bold /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf)
  while(faces)
    list(POP_FRONT faces name from)
    set(to ${folder}/fonts/${name}.woff2)
    add_custom_command(OUTPUT ${to}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/fonts
      COMMAND ${PYFTSUBSET} ${from} --output-file=${to} --flavor=woff2
        --unicodes=U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2026 --layout-features=* --no-hinting
      DEPENDS ${from})
    list(APPEND outputs ${to})
  endwhile()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
