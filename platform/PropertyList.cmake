# Writes the resource script of the property list that the host reads before it loads a plug-in.
#
# Assumed: the encoding. It is a 32-bit count, then for each property a four-character key, a
# 32-bit length and the value, padded with zeros to a multiple of four bytes. The keys are
# "kind", "vers", "main" and "name". Numbers are little-endian, and codes stand in reading order.
function(write_property_list script resource_id plugin_name)
  set(interface_version 2)
  text_property(entry_point main PluginMain)
  text_property(name name ${plugin_name})
  file(CONFIGURE OUTPUT ${script} CONTENT [[
${resource_id} ${PROPERTY_LIST_TYPE}
BEGIN
  4L,
  "kind", 4L, "${PLUGIN_KIND_CODE}",
  "vers", 4L, ${interface_version}L,
  ${entry_point},
  ${name}
END
]])
endfunction()

# A property whose value is a text. Its length counts the terminating NUL but not the padding.
function(text_property result key text)
  string(LENGTH ${text} characters)
  math(EXPR length "${characters} + 1")
  math(EXPR zero_count "4 - ${characters} % 4")
  string(REPEAT "\\0" ${zero_count} zeros)
  set(${result} "\"${key}\", ${length}L, \"${text}${zeros}\"" PARENT_SCOPE)
endfunction()
