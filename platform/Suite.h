// How a suite is declared, how a plug-in holds one, and how it owns what a suite hands out.
//
// Assumed: a suite reports failure by its result code only. An exception from another compiler's
// code would pass our catch clauses and run none of our destructors.
// Assumed: a call that fails leaves its outputs as they were, and the host copies what it keeps of
// the texts and records that we pass, except an action's client data.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/HostTypes.h"

struct SuiteId {
  const char* name;
  int32_t version;
};

// A run of functions that we never call.
template <size_t Count>
struct Unused {
  void (*functions[Count])();
};

// Positions and offsets are the contract with the host, so the compiler checks each.
#define SUITE_POSITION(Suite, Function, position) \
  static_assert(offsetof(Suite, Function) == (position) * sizeof(void (*)()))
#define RECORD_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))

// A pointer to a suite, null while the suite is not held. Calling through it then throws, where
// a plain pointer would take the host down.
template <class Suite>
struct SuitePointer {
  explicit operator bool() const { return table != nullptr; }

  const Suite* operator->() const {
    if (!table) throw HostErr{kUnexpectedErr};
    return static_cast<const Suite*>(table);
  }

  const void* table = nullptr;
};

// Owns one host object, and gives it back through the function `Release` of `suite`.
// Assumed: a null handle is no object, and needs no release.
template <class Handle, auto& suite, auto Release>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle adopted) : handle(adopted) {}
  Owned(Owned&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Owned& operator=(Owned&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Owned() { Reset(); }

  explicit operator bool() const { return handle != nullptr; }
  Handle Get() const { return handle; }
  // For the host to read the handle from, or to write one to.
  Handle* Address() { return &handle; }
  const Handle* Address() const { return &handle; }

  // Releases the object now, for callers that care about the result.
  HostErr Reset() noexcept {
    Handle released = std::exchange(handle, nullptr);
    if (!released || !suite) return kNoErr;
    const auto release = suite.operator->()->*Release;
    // Strings, paths and number formats go back by address, and all other objects by their handle.
    if constexpr (requires { release(released); }) {
      return release(released);
    } else {
      return release(&released);
    }
  }

 private:
  Handle handle = nullptr;
};
