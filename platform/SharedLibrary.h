// One load of a shared library, and the mark that exports a function from one.
#pragma once

#include <memory>
#include <string>

#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

class SharedLibrary {
 public:
  SharedLibrary() = default;
  // Stays empty when the library cannot be loaded.
  explicit SharedLibrary(const std::string& utf8Path);

  explicit operator bool() const { return handle != nullptr; }

  // Stores the named function, or null, in `function` and tells whether it was found.
  template <class Function>
  bool Bind(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(Find(name));
    return function != nullptr;
  }

 private:
  using AnyFunction = void (*)();
  struct Free {
    void operator()(void* library) const;
  };

  AnyFunction Find(const char* name) const;

  std::unique_ptr<void, Free> handle;
};
