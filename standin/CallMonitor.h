// Sees every call that a plug-in makes into the stand-in, and makes chosen ones fail.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/HostTypes.h"

namespace standin {

enum class CallKind {
  kFallible,
  // Gives something back. When made to fail it still takes the object, so that whatever is left
  // outstanding afterwards is the plug-in's doing.
  kRelease,
  // Has no way to report an error.
  kInfallible,
};

struct Call {
  // Such as "AILayerSuite::Insert".
  std::string_view name;
  CallKind kind;
};

inline constexpr HostErr kInjectedErr = FourCC("INJE");

class CallMonitor {
 public:
  // Each rule replaces the one before, and counts calls from the moment it is set.
  void FailWhen(std::function<bool(const Call&)> newRule) { rule = std::move(newRule); }
  void FailNone() { rule = nullptr; }
  void FailEvery(std::string_view name);
  // The n-th call of one function, counted from 1.
  void FailOnce(std::string_view name, int n = 1);
  // The n-th call that can report an error, and perhaps every later one that is not a release.
  void FailNth(int n, bool andLater = false);

  int Count(std::string_view name) const;

  // Notes a call and tells whether it is to fail.
  bool Intercept(const Call& call) {
    if (recording) made.push_back(call.name);
    if (!rule || call.kind == CallKind::kInfallible || !rule(call)) return false;
    failed.push_back(call.name);
    return true;
  }

  bool recording = true;
  std::vector<std::string_view> made;
  std::vector<std::string_view> failed;

 private:
  std::function<bool(const Call&)> rule;
};

}  // namespace standin
