# What the maker and the host have to supply. The defaults are neutral placeholders.
set(MAKER_PREFIX "com.example" CACHE STRING
    "The maker's reverse-domain prefix, which starts every extension identifier")
set(HOST_EVENT_PREFIX "com.example.events" CACHE STRING
    "The prefix of the host's event types, without the final dot")
set(PLUGIN_KIND_CODE "PLUG" CACHE STRING
    "The host's four-character code for a plug-in, written into the property list")
set(PROPERTY_LIST_TYPE "PROPERTIES" CACHE STRING
    "The resource type under which the host looks for the property list")
set(PLUGIN_SUFFIX "${CMAKE_SHARED_MODULE_SUFFIX}" CACHE STRING
    "The file suffix of a plug-in library")

if(NOT PLUGIN_KIND_CODE MATCHES "^....$")
  message(FATAL_ERROR "PLUGIN_KIND_CODE must have four characters, not '${PLUGIN_KIND_CODE}'")
endif()
