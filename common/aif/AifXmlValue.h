// Reads the values that a dialog sends: one element for each, named by the value's key.
#pragma once

#include <string>

#include "platform/UnicodeString.h"

namespace aif {

// The unescaped text of the first element named `key`. Empty when there is none, and when the
// first closing tag of that name is missing or comes too early.
ai::UnicodeString GetXmlValue(const ai::UnicodeString& xml, const std::string& key);

// True for "true", "yes", "on" and "1", in any case.
bool ToBool(std::string text);

}  // namespace aif
