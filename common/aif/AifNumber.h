// Numbers from text, as the host reads them.
#pragma once

#include "platform/UnicodeString.h"

namespace aif {

struct Number {
  // 0 for a text that is no number, unless the host writes something else.
  static int32_t ToInteger(const ai::UnicodeString& text);
};

}  // namespace aif
