# Each folder declares its toolkit-free targets first and then calls
# molvik_toolkit_part(): a build of the toolkit-free code alone
# (MOLVIK_LOGIC_ONLY, as the sanitizer run makes it) stops reading the folder
# there, and needs none of the packages below.
macro(molvik_toolkit_part)
  if(MOLVIK_LOGIC_ONLY)
    return()
  endif()
endmacro()

molvik_toolkit_part()

if(WIN32)
  # wxMSW, static, from the cross-built prefix (scripts/windows-deps.sh).
  set(wxWidgets_CONFIG_EXECUTABLE ${MOLVIK_WINDOWS_DEPS}/bin/wx-config)
  set(wxWidgets_USE_STATIC ON)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
endif()
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)

# wxWidgets, with the GTK it is built on on Linux; the program calls GTK
# directly where wxWidgets gives no way.
add_library(wx_toolkit INTERFACE)
target_include_directories(wx_toolkit SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_toolkit INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx_toolkit INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_toolkit INTERFACE ${wxWidgets_LIBRARIES})
if(NOT WIN32)
  target_link_libraries(wx_toolkit INTERFACE PkgConfig::GTK3)
endif()
