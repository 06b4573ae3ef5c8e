# The site as an installable app that plays offline: its home-screen
# icons (the manifest that names them is the page's own), and the keeper that holds every file of the site,
# the program's too, named by their digest.
set(web_offline_dir ${CMAKE_CURRENT_LIST_DIR})

# `target` adds them to the site in `folder` that `site` makes and
# `program` is built into; the keeper is written again whenever a file
# of the site may have changed.
function(web_offline target folder site program)
  set(outputs)
  set(icons ${PROJECT_SOURCE_DIR}/assets/web)
  foreach(from ${web_offline_dir}/offline.js
      ${icons}/globe-192.png ${icons}/globe-512.png ${icons}/globe-maskable-512.png ${icons}/apple-touch-icon.png)
    get_filename_component(name ${from} NAME)
    set(to ${folder}/${name})
    if(from MATCHES "\\.png$")
      set(to ${folder}/icons/${name})
    endif()
    add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to} DEPENDS ${from})
    list(APPEND outputs ${to})
  endforeach()
  add_custom_target(${target}_files DEPENDS ${outputs})
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DTEMPLATE=${web_offline_dir}/keeper.js.in -P ${web_offline_dir}/keeper.cmake
    COMMENT "The site's keeper")
  add_dependencies(${target} ${target}_files ${site} ${program})
endfunction()
