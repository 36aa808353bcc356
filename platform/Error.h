// The two forms in which a host error travels as an exception: a plain code, and `ai::Error`.
#pragma once

#include <exception>

#include "platform/HostTypes.h"

inline void ThrowIfError(HostErr code) {
  if (code != kNoErr) throw code;
}

namespace ai {

// What the host's value types throw.
class Error : public std::exception {
 public:
  explicit Error(HostErr errorCode) : code(errorCode) {}

  static void Check(HostErr code) {
    if (code != kNoErr) throw Error(code);
  }

  HostErr GetCode() const { return code; }
  const char* what() const noexcept override { return "host error"; }

 private:
  HostErr code;
};

}  // namespace ai
