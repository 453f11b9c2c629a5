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

find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)

# wxWidgets with the GTK it is built on; the program calls GTK directly where
# wxWidgets gives no way.
add_library(wx_toolkit INTERFACE)
target_include_directories(wx_toolkit SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_toolkit INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx_toolkit INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx_toolkit INTERFACE ${wxWidgets_LIBRARIES} PkgConfig::GTK3)
