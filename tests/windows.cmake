# The Windows build's own tests, run under Wine (the emulator that the test
# command gives CMake) beside the toolkit-free ones. The others drive GTK,
# X11 and Linux's sound stack and stay with the Linux build.

add_library(molvik_windows_test_support STATIC support/wait_until.cpp)
target_link_libraries(molvik_windows_test_support PUBLIC molvik_windows_text GTest::gtest_main)

# Starting the command, with a recording `net` in the current folder.
add_executable(recording_net messenger/recording_net_windows.cpp)
target_link_libraries(recording_net PRIVATE molvik_windows_text)
target_link_options(recording_net PRIVATE -municode)
molvik_add_test(launch_windows_test launch 120 messenger/launch_windows_test.cpp)
target_link_libraries(launch_windows_test PRIVATE molvik_launch molvik_windows_test_support)
target_compile_definitions(launch_windows_test PRIVATE MOLVIK_RECORDING_NET="$<TARGET_FILE:recording_net>")
add_dependencies(launch_windows_test recording_net)

# File paths through the wide calls, and a playlist line as a path.
molvik_logic_test(file_path_windows_test player/file_path_windows_test.cpp)

# The engine heard at the sound server's sink, each format at its pitch.
add_executable(engine_player audio/engine_player_windows.cpp)
target_link_libraries(engine_player PRIVATE molvik_audio molvik_windows_text)
target_link_options(engine_player PRIVATE -municode)
add_test(NAME engine_heard_test
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/engine_heard_under_wine.sh
                 ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:engine_player>)
set_tests_properties(engine_heard_test PROPERTIES LABELS audio TIMEOUT 300)
molvik_uses_sound_sink(engine_heard_test)

# The program itself: its window, a "Błąd" box, closing it.
molvik_add_test(program_run_windows_test gui 120 app/program_run_windows_test.cpp)
target_link_libraries(program_run_windows_test PRIVATE molvik_windows_test_support)
target_compile_definitions(program_run_windows_test PRIVATE MOLVIK_PROGRAM="$<TARGET_FILE:molvik>")
add_dependencies(program_run_windows_test molvik)
set_tests_properties(program_run_windows_test PROPERTIES RESOURCE_LOCK display)

# The manifest compiled into the program, with the program's architecture.
add_test(NAME program_manifest
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_program_manifest.sh ${CMAKE_RC_COMPILER}
                 $<TARGET_FILE:molvik> ${molvik_manifest_architecture})
set_tests_properties(program_manifest PROPERTIES LABELS resources TIMEOUT 60)
