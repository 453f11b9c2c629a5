molvik_logic_test(position_text_test ${CMAKE_CURRENT_LIST_DIR}/position_text_test.cpp)
molvik_gui_test(playback_control_test ${CMAKE_CURRENT_LIST_DIR}/playback_control_test.cpp)
molvik_gui_test(position_display_test ${CMAKE_CURRENT_LIST_DIR}/position_display_test.cpp)
molvik_gui_test(playback_sound_test ${CMAKE_CURRENT_LIST_DIR}/playback_sound_test.cpp)
