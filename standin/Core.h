// What all parts of the stand-in share: the suites it serves, the objects it has handed out, and
// the list of things a plug-in did that would have hurt a real host.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "standin/CallMonitor.h"

namespace standin {

inline constexpr HostErr kBadHandleErr = FourCC("HNDL");
inline constexpr HostErr kNotFoundErr = FourCC("NONE");
inline constexpr HostErr kRefusedErr = FourCC("DENY");

// Thrown inside a served function to answer the plug-in with a code.
struct Refusal {
  HostErr code;
};

// Gives a variable another value until the scope ends.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& target, T value) : variable(target), before(std::exchange(target, value)) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable = before; }

 private:
  T& variable;
  T before;
};

class Core {
 public:
  using AnyFunction = void (*)();

  // A suite's functions have no context argument, so there is one stand-in at a time.
  static inline Core* current = nullptr;

  Core();
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core();

  // Serves a suite in which every function is still a violation to call, and gives its table.
  AnyFunction* Offer(SuiteId id);
  // Serves a record of the caller's as a suite.
  void Offer(SuiteId id, const void* record);
  const BasicSuite* GetBasicSuite();

  void ReportViolation(const std::string& what);
  // One entry for each suite reference and each object that plug-ins have not given back.
  std::vector<std::string> GetOutstanding() const;

  // Calls into a plug-in. When the outermost such call has returned, `onIdle` runs.
  template <class Body>
  void EnterPlugin(Body&& body) {
    {
      const ScopedValue nested(depth, depth + 1);
      const ScopedValue inside(pluginIsRunning, true);
      body();
    }
    if (depth == 0 && onIdle) onIdle();
  }

  CallMonitor calls;
  std::vector<std::string> violations;
  // Names of suites that are refused for now.
  std::set<std::string> withheld;
  // Each acquisition as "name/version", while recording.
  std::vector<std::string> acquisitions;
  std::function<void()> onIdle;
  // False again while a plug-in's call into the stand-in is being served.
  bool pluginIsRunning = false;

 private:
  template <class, class>
  friend class Pool;

  static constexpr size_t kTableSize = 128;
  struct ServedSuite {
    int32_t version = 0;
    std::array<AnyFunction, kTableSize> table{};
    const void* address = nullptr;
    int references = 0;
  };

  ServedSuite* FindSuite(const char* name, int32_t version);

  std::map<std::string, ServedSuite, std::less<>> suites;
  std::map<std::string, int> liveObjects;
  uintptr_t lastHandle = 0;
  int depth = 0;
};

// The objects of one kind that plug-ins own. A handle is never used twice.
template <class Handle, class Value>
class Pool {
 public:
  Pool(Core& owner, const char* kindName)
      : core(owner), kind(kindName), count(owner.liveObjects[kindName]) {}

  Handle Add(Value value) {
    return Add(std::move(value), reinterpret_cast<Handle>(++core.lastHandle));
  }
  // For an object whose handle has to be its address.
  Handle Add(Value value, Handle handle) {
    ++count;
    live.emplace_back(handle, std::move(value));
    return handle;
  }
  // Good until the next `Add` or `Release`.
  Value& operator[](Handle handle) { return Find(handle, "use")->second; }
  void Release(Handle handle) {
    live.erase(Find(handle, "release"));
    --count;
  }
  const std::vector<std::pair<Handle, Value>>& GetAll() const { return live; }

 private:
  // Few objects are out at a time, and the newest is the likeliest.
  auto Find(Handle handle, const char* action) {
    for (auto entry = live.end(); entry != live.begin();) {
      if ((--entry)->first == handle) return entry;
    }
    core.ReportViolation(std::string(action) + " of a null or released " + kind);
    throw Refusal{kBadHandleErr};
  }

  Core& core;
  const char* kind;
  int& count;
  std::vector<std::pair<Handle, Value>> live;
};

// Objects that stay the host's and are never removed go by their index in a list.
template <class Handle>
Handle HandleOfIndex(size_t index) {
  return reinterpret_cast<Handle>(index + 1);
}

template <class List, class Handle>
auto& ElementOf(List& list, Handle handle) {
  const size_t index = reinterpret_cast<size_t>(handle) - 1;
  if (index >= list.size()) throw Refusal{kBadHandleErr};
  return list[index];
}

// Puts one function into a suite's table. Every call of it passes the monitor.
template <auto Function>
class Binding;

template <class Suite, class Result, class... Arguments, Result (*Suite::*Function)(Arguments...)>
class Binding<Function> {
 public:
  Binding(size_t offset, Call described) {
    call = described;
    Core::current->Offer(Suite::kId)[offset / sizeof(Core::AnyFunction)] =
        reinterpret_cast<Core::AnyFunction>(&Serve);
  }

  // A body that returns nothing answers 0 unless it throws a `Refusal`.
  template <class Body>
  void operator=(Body newBody) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body, Arguments...>>) {
      body = [newBody](Arguments... arguments) {
        newBody(arguments...);
        return Result();
      };
    } else {
      body = newBody;
    }
  }

 private:
  static Result Serve(Arguments... arguments) {
    Core& core = *Core::current;
    const ScopedValue outside(core.pluginIsRunning, false);
    try {
      if (!core.calls.Intercept(call)) return body(arguments...);
      if (call.kind == CallKind::kRelease) body(arguments...);
      return Failure(kInjectedErr);
    } catch (const Refusal& refusal) {
      return Failure(refusal.code);
    }
  }

  static Result Failure([[maybe_unused]] HostErr code) {
    if constexpr (std::is_same_v<Result, HostErr>) {
      if (call.kind != CallKind::kInfallible) return code;
    }
    return Result();
  }

  static inline Call call{};
  static inline std::function<Result(Arguments...)> body;
};

// Used as `SERVE(AITimerSuite, SetActive) = [this](TimerHandle timer, HostBool active) {...};`
#define SERVE_AS(kind, Suite, Function)                           \
  ::standin::Binding<&Suite::Function>(offsetof(Suite, Function), \
                                       {#Suite "::" #Function, ::standin::CallKind::kind})
#define SERVE(Suite, Function) SERVE_AS(kFallible, Suite, Function)
#define SERVE_RELEASE(Suite, Function) SERVE_AS(kRelease, Suite, Function)
#define SERVE_INFALLIBLE(Suite, Function) SERVE_AS(kInfallible, Suite, Function)

}  // namespace standin
