/*
 * Builds the failure rules that Intercept consults, closures that carry their own countdown where
 * they need one.
 */
#include "standin/CallMonitor.h"

#include <algorithm>

namespace standin {

void CallMonitor::FailEvery(std::string_view name) {
  FailWhen([name](const Call& call) { return call.name == name; });
}

void CallMonitor::FailOnce(std::string_view name, int n) {
  FailWhen([name, n](const Call& call) mutable { return call.name == name && --n == 0; });
}

void CallMonitor::FailNth(int n, bool andLater) {
  // Intercept asks no rule about infallible calls, so they do not use up n, while releases do.
  FailWhen([n, andLater](const Call& call) mutable {
    --n;
    return n == 0 || (n < 0 && andLater && call.kind != CallKind::kRelease);
  });
}

int CallMonitor::Count(std::string_view name) const {
  return static_cast<int>(std::count(made.begin(), made.end(), name));
}

}  // namespace standin
