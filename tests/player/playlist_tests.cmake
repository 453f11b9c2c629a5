molvik_logic_test(playlist_reading_test ${CMAKE_CURRENT_LIST_DIR}/playlist_reading_test.cpp)
molvik_logic_test(display_text_test ${CMAKE_CURRENT_LIST_DIR}/display_text_test.cpp)
molvik_gui_test(track_list_test ${CMAKE_CURRENT_LIST_DIR}/track_list_test.cpp)
molvik_gui_test(playlist_loading_test ${CMAKE_CURRENT_LIST_DIR}/playlist_loading_test.cpp)
