#include "common/aif/AifLocaleString.h"

#include <utility>

#include "common/host/Diagnostics.h"

namespace aif {
namespace {

// Not a smart pointer: if the process ends without "Shutdown", a static destructor would call
// into a host that is already gone.
WStringTable* gStringTable = nullptr;

std::string UpToFirstNul(const std::string& key) { return key.substr(0, key.find('\0')); }

}  // namespace

HostErr WStringTable::Create(const ai::FilePath& pluginFile) {
  gStringTable = new WStringTable(pluginFile);
  return gStringTable->Load();
}

void WStringTable::Destroy() { delete std::exchange(gStringTable, nullptr); }

ai::UnicodeString WStringTable::Get(const std::string& key) {
  if (VERIFY(gStringTable)) {
    ai::UnicodeString text = gStringTable->Lookup(key);
    if (!text.IsEmpty()) return text;
  }
  return ai::UnicodeString(UpToFirstNul(key));
}

ai::UnicodeString WStringTable::Lookup(const std::string& key) const {
  return ai::UnicodeString(key);
}

LocaleString::LocaleString(std::string textKey)
    : key(std::move(textKey)), text(WStringTable::Get(UpToFirstNul(key))) {}

}  // namespace aif
