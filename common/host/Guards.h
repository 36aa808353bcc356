// What keeps a failure from doing harm: the one exception barrier, and clean-up on every path.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "platform/Error.h"

// Runs `body` and returns its result code, or 0 if it has none. Whatever it throws becomes a code
// other than 0.
template <class Body>
HostErr CatchToCode(Body&& body) noexcept {
  HostErr thrown = kUnexpectedErr;
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
      body();
      return kNoErr;
    } else {
      return body();
    }
  } catch (HostErr code) {
    thrown = code;
  } catch (const ai::Error& error) {
    thrown = error.GetCode();
  } catch (const std::bad_alloc&) {
    thrown = kOutOfMemoryErr;
  } catch (...) {
    thrown = kUnexpectedErr;
  }
  return thrown == kNoErr ? kUnexpectedErr : thrown;
}

// Runs an action when the scope ends, however it ends. The action's own failure is dropped.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { CatchToCode(action); }

 private:
  Action action;
};
