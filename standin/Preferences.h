// The stand-in's preference store.
#pragma once

#include <variant>

#include "standin/Core.h"

namespace standin {

class Preferences {
 public:
  using Value = std::variant<bool, int32_t, double, std::string>;

  Preferences();

  // By "prefix/key".
  std::map<std::string, Value> values;

 private:
  template <class Stored>
  const Stored& Find(const char* prefix, const char* key) const;
};

}  // namespace standin
