// A modal message.
#pragma once

#include <string>

#include "platform/UnicodeString.h"

namespace aif {

class Alert {
 public:
  // The host has the kinds 0 to 6. Any other shows nothing.
  static constexpr int32_t kError = 5;
  static constexpr int32_t kNotice = 6;
  static constexpr int32_t kNoAnswer = -1;

  Alert(std::string key, int32_t alertKind) : text(std::move(key)), kind(alertKind) {}
  virtual ~Alert() = default;

  // Gives the user's answer for the kinds 0, 3 and 4, and `kNoAnswer` for the others.
  int32_t Show() const;

  // The key of the message.
  std::string text;
  int32_t kind;
  // Shown in place of the key's text unless empty.
  ai::UnicodeString message;
};

}  // namespace aif
