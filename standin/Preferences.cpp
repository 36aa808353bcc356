/*
 * Serves the preference suite from a single map of typed values. Setters replace the old value
 * along with its type, and getters go through Find, which refuses a missing name or another type.
 */
#include "standin/Preferences.h"

#include <algorithm>

#include "platform/suites/PreferenceSuite.h"

namespace standin {
namespace {

std::string NameOf(const char* prefix, const char* key) { return std::string(prefix) + '/' + key; }

}  // namespace

template <class Stored>
const Stored& Preferences::Find(const char* prefix, const char* key) const {
  const auto found = values.find(NameOf(prefix, key));
  // get_if does not convert: a value stored as the integer 3 is refused when read as a real.
  const Stored* value = found == values.end() ? nullptr : std::get_if<Stored>(&found->second);
  if (!value) throw Refusal{kNotFoundErr};
  return *value;
}

Preferences::Preferences() {
  SERVE(AIPreferenceSuite, GetBoolean) = [this](auto* prefix, auto* key, HostBool* value) {
    *value = Find<bool>(prefix, key);
  };
  // Stored is deduced from the output pointer, so one lambda serves both integers and reals.
  const auto get = [this]<class Stored>(const char* prefix, const char* key, Stored* value) {
    *value = Find<Stored>(prefix, key);
  };
  SERVE(AIPreferenceSuite, GetInteger) = get;
  SERVE(AIPreferenceSuite, GetReal) = get;
  // A text that fills the buffer gets no terminator.
  SERVE(AIPreferenceSuite, GetString) = [this](auto* prefix, auto* key, char* buffer) {
    const auto& text = Find<std::string>(prefix, key);
    // The extra 1 copies the terminator of a text that leaves room for it.
    std::copy_n(text.c_str(), std::min(text.size() + 1, kPreferenceBufferSize), buffer);
  };

  const auto set = [this](const char* prefix, const char* key, Value value) {
    values[NameOf(prefix, key)] = std::move(value);
  };
  // The variant chooses its alternative by type, so the comparison supplies the real bool that
  // GetBoolean looks for.
  SERVE(AIPreferenceSuite, SetBoolean) = [=](auto* prefix, auto* key, HostBool value) {
    set(prefix, key, value != 0);
  };
  SERVE(AIPreferenceSuite, SetInteger) = set;
  SERVE(AIPreferenceSuite, SetReal) = set;
  SERVE(AIPreferenceSuite, SetString) = set;
}

}  // namespace standin
