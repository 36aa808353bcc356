/*
 * Loads a library and looks up its functions, through the Windows loader or `dlopen`. The handle's
 * deleter gives the load back, so a function found here must not be called once nothing else keeps
 * the library loaded.
 */
#include "platform/SharedLibrary.h"

#ifdef _WIN32

#include <windows.h>

#include "platform/Utf.h"

SharedLibrary::SharedLibrary(const std::string& utf8Path) {
  const std::u16string path = Utf8ToUtf16(utf8Path);
  handle.reset(LoadLibraryW(std::wstring(path.begin(), path.end()).c_str()));
}

void SharedLibrary::Free::operator()(void* library) const {
  FreeLibrary(static_cast<HMODULE>(library));
}

SharedLibrary::AnyFunction SharedLibrary::Find(const char* name) const {
  if (!handle) return nullptr;
  return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(handle.get()), name));
}

#else

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const std::string& utf8Path)
    : handle(dlopen(utf8Path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

void SharedLibrary::Free::operator()(void* library) const { dlclose(library); }

SharedLibrary::AnyFunction SharedLibrary::Find(const char* name) const {
  // On Linux `dlsym` takes a null handle as the whole process, so an empty object must not ask it.
  return handle ? reinterpret_cast<AnyFunction>(dlsym(handle.get(), name)) : nullptr;
}

#endif
