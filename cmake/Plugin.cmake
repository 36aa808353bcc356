include(${PROJECT_SOURCE_DIR}/platform/PropertyList.cmake)

# add_plugin(<name> SOURCES <file>... LIBRARIES <target>...
#            [PROPERTY_LIST <resource id> <plug-in name>] [RESOURCES <.rc file>...])
#
# Makes a plug-in library that exports PluginMain and nothing else. The sources or libraries
# supply what common/host/PluginMain.h and common/host/Suites.h ask of every plug-in.
function(add_plugin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;PROPERTY_LIST;RESOURCES")
  add_library(${name} MODULE ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE host_entry ${arg_LIBRARIES})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX "${PLUGIN_SUFFIX}")

  if(WIN32)
    target_sources(${name} PRIVATE ${arg_RESOURCES})
    if(arg_PROPERTY_LIST)
      set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}Properties.rc)
      write_property_list(${script} ${arg_PROPERTY_LIST})
      target_sources(${name} PRIVATE ${script})
    endif()
  else()
    # Hidden visibility alone still exports standard-library symbols, and those would keep the
    # library mapped after dlclose.
    set(exports ${PROJECT_SOURCE_DIR}/cmake/PluginExports.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
  endif()
endfunction()
