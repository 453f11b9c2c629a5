target_sources(molvik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/playlist.cpp
)
if(NOT MOLVIK_LOGIC_ONLY)
  target_sources(molvik_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/playlist_loading.cpp
  )
endif()
