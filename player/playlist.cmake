target_sources(molvik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/playlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playlist_file_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playlist_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_text.cpp
)
if(NOT MOLVIK_LOGIC_ONLY)
  target_sources(molvik_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/playlist_loading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_chooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_list.cpp
  )
endif()
