target_sources(molvik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/position_text.cpp
)
if(NOT MOLVIK_LOGIC_ONLY)
  target_sources(molvik_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/playback_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playback_control.cpp
    ${CMAKE_CURRENT_LIST_DIR}/position_display.cpp
  )
endif()
