#include "common/aif/AifFileChooser.h"

#include "common/aif/AifLocaleString.h"
#include "common/aif/AifSuite.h"
#include "platform/suites/UserSuite.h"

namespace aif {

void FileChooser::SetTitle(const std::string& key) { title = LocaleString(key).ToUnicodeString(); }

void FileChooser::AddFilter(const std::string& descriptionKey, const std::string& pattern) {
  AppendFilter(filters, LocaleString(descriptionKey).ToUnicodeString(), ai::UnicodeString(pattern));
}

void FileChooser::AppendFilter(ai::UnicodeString& list, const ai::UnicodeString& description,
                               const ai::UnicodeString& pattern) {
  if (description.IsEmpty() || pattern.IsEmpty()) return;
  std::string pairs = list.ToUtf8();
  if (!pairs.empty()) pairs.pop_back();
  list = ai::UnicodeString(pairs + description.ToUtf8() + '\0' + pattern.ToUtf8());
  AppendNulls(list, 2);
}

void FileChooser::AppendNulls(ai::UnicodeString& list, size_t count) {
  list = ai::UnicodeString(list.ToUtf8().append(count, '\0'));
}

ai::FilePath FileChooser::MakeStartPath() { return ai::FilePath(ai::UnicodeString()); }

void SaveFileChooser::SetDefaultName(const std::string& key) {
  defaultName = LocaleString(key).ToUnicodeString();
}

HostErr SaveFileChooser::Show() {
  const Suite<AIUserSuite> user;
  if (path.IsEmpty()) path = MakeStartPath();
  return user->ShowSaveDialog(title.Address(), filters.Address(), defaultName.Address(),
                              path.Address());
}

}  // namespace aif
