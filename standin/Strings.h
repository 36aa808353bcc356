// The stand-in's strings, number conversion and file paths. Its own side of them is UTF-8.
#pragma once

#include <variant>

#include "standin/Core.h"

namespace standin {

class Strings {
 public:
  explicit Strings(Core& core);

  std::string Read(const HostString* string);
  void Write(HostString* string, std::string_view text);
  std::string Read(const HostPath* path);
  void Write(HostPath* path, std::string text);

  // Lets a file specification stand for a path.
  void Write(FileSpecification* specification, std::string path);

 private:
  void ServeStrings();
  void ServePaths();
  std::u16string_view GetUnits(const HostString* string);
  void SetUnits(HostString* string, std::u16string units);

  Pool<HostString, std::u16string> strings;
  Pool<HostPath, std::string> paths;
  Pool<HostNumberFormat, std::monostate> formats;
  std::vector<std::string> specifiedPaths;
};

// A C string in the platform encoding, as UTF-8.
std::string FromPlatform(const char* bytes);

}  // namespace standin
