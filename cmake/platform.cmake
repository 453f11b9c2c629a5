# Where Linux and Windows differ, a file per platform stands beside the
# shared code: name_windows.cpp beside the Linux one (GTK, GLib, POSIX;
# name.cpp, or name_gtk.cpp or name_posix.cpp for code new to both).
# This is the one place that picks them, and the libraries each platform
# needs for them; the folders take the lists below.

if(WIN32)
  set(molvik_player_logic_platform file_path_windows.cpp)
  set(molvik_player_ui_platform track_list_windows.cpp playlist_dialog_windows.cpp)
  set(molvik_launch_platform launch_windows.cpp)
  set(molvik_audio_platform sdl_library_windows.cpp mpeg_check_windows.cpp audio_file_windows.cpp)
  set(molvik_ui_platform message_box_windows.cpp designed_look_windows.cpp font_preload_windows.cpp)
  set(molvik_system_code_page_test_platform system_code_page_windows.cpp)
  set(molvik_playlist_reading_test_platform)
else()
  set(molvik_player_logic_platform file_path_posix.cpp)
  set(molvik_player_ui_platform track_list.cpp track_list_box.cpp track_list_model.cpp playlist_dialog_gtk.cpp)
  set(molvik_launch_platform launch.cpp)
  set(molvik_audio_platform sdl_library.cpp mpeg_check.cpp audio_file_posix.cpp)
  set(molvik_ui_platform message_box.cpp designed_look_gtk.cpp font_preload.cpp)
  set(molvik_system_code_page_test_platform system_code_page_iconv.cpp)
  set(molvik_playlist_reading_test_platform playlist_reading_posix_test.cpp)
endif()

# Libraries that the platform's files above link, one target per folder.
add_library(molvik_player_logic_platform INTERFACE)
add_library(molvik_launch_platform INTERFACE)
add_library(molvik_audio_platform INTERFACE)
add_library(molvik_ui_platform INTERFACE)

if(WIN32)
  # The C++ and threads runtimes linked in: the programs and the tests need
  # only the system's own DLLs.
  add_link_options(-static)
  # UTF-16 for the wide calls; toolkit-free, so the tests of the
  # toolkit-free code link it too.
  add_library(molvik_windows_text STATIC ${PROJECT_SOURCE_DIR}/platform/utf16_windows.cpp)
  target_link_libraries(molvik_player_logic_platform INTERFACE molvik_windows_text)
  target_link_libraries(molvik_launch_platform INTERFACE molvik_windows_text)
  target_link_libraries(molvik_audio_platform INTERFACE molvik_windows_text)
endif()

molvik_toolkit_part()

if(WIN32)
  # SDL2 and SDL2_mixer linked in, from the cross-built prefix
  # (scripts/windows-deps.sh).
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  target_link_libraries(molvik_audio_platform INTERFACE SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
  target_link_libraries(molvik_launch_platform INTERFACE PkgConfig::GLIB)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  target_link_libraries(molvik_ui_platform INTERFACE PkgConfig::FONTCONFIG)
  # SDL2, SDL2_mixer, libmpg123 and ALSA are loaded when the first sound is
  # wanted (audio/sdl_library.h): only their headers are used here.
  # libmpg123 and ALSA are SDL's and SDL_mixer's own; we call them directly
  # only to keep their printouts off stderr.
  pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET GLOBAL SDL2_mixer)
  pkg_check_modules(MPG123 REQUIRED libmpg123)
  pkg_check_modules(ALSA REQUIRED alsa)
  foreach(package SDL2MIXER MPG123 ALSA)
    target_include_directories(molvik_audio_platform SYSTEM INTERFACE ${${package}_INCLUDE_DIRS})
    target_compile_options(molvik_audio_platform INTERFACE ${${package}_CFLAGS_OTHER})
  endforeach()
  target_link_libraries(molvik_audio_platform INTERFACE ${CMAKE_DL_LIBS})
endif()

if(WIN32)
  # The resources: wxWidgets' standard ones and our manifest, whose
  # processor architecture must be the program's own (a 64-bit program that
  # names x86 gets no Common Controls 6). Copied beside the resource script,
  # where the resource compiler finds the manifest; CMake runs again when
  # either changes, and the resource compiler after it.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(molvik_manifest_architecture amd64)
  else()
    set(molvik_manifest_architecture x86)
  endif()
  set(molvik_resources ${PROJECT_BINARY_DIR}/resources)
  file(READ ${PROJECT_SOURCE_DIR}/app/molvik.manifest manifest)
  string(REPLACE "processorArchitecture=\"x86\"" "processorArchitecture=\"${molvik_manifest_architecture}\""
                 manifest "${manifest}")
  file(WRITE ${molvik_resources}/molvik.manifest "${manifest}")
  configure_file(${PROJECT_SOURCE_DIR}/app/molvik.rc ${molvik_resources}/molvik.rc COPYONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/app/molvik.manifest)
  set_source_files_properties(${molvik_resources}/molvik.rc PROPERTIES
                              OBJECT_DEPENDS ${molvik_resources}/molvik.manifest)
  set(molvik_executable_platform WIN32 ${molvik_resources}/molvik.rc)
else()
  set(molvik_executable_platform)
endif()
