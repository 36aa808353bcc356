#include "common/aif/AifNumber.h"

#include "common/host/Diagnostics.h"

namespace aif {

int32_t Number::ToInteger(const ai::UnicodeString& text) {
  int32_t value = 0;
  if (VERIFY(gStringFormatSuite)) text.ReadInteger(value);
  return value;
}

}  // namespace aif
