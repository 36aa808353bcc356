// Holds one suite for the span of an operation or the life of an object.
#pragma once

#include "common/host/Suites.h"
#include "platform/Error.h"

namespace aif {

template <class T>
class Suite {
 public:
  // Acquires the suite, and throws the host's code when it refuses.
  Suite() : acquired(true) { ThrowIfError(AcquireSuite(T::kId, &suite.table)); }
  // A view of a suite that somebody else holds. It may be null.
  explicit Suite(SuitePointer<T> held) : suite(held) {}
  Suite(const Suite&) = delete;
  Suite& operator=(const Suite&) = delete;
  virtual ~Suite() {
    if (acquired) ReleaseSuite(T::kId, &suite.table);
  }

  explicit operator bool() const { return static_cast<bool>(suite); }
  const SuitePointer<T>& operator->() const { return suite; }

 private:
  SuitePointer<T> suite;
  bool acquired = false;
};

}  // namespace aif
