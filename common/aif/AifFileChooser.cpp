#include "common/aif/AifFileChooser.h"

#include "common/aif/AifLocaleString.h"
#include "common/aif/AifSuite.h"
#include "platform/Utf.h"
#include "platform/suites/UserSuite.h"

namespace aif {
namespace {

std::string WithoutLastCharacter(const std::string& text) {
  size_t last = 0;
  for (std::string_view rest = text; !rest.empty(); TakeCodePoint(rest)) {
    last = text.size() - rest.size();
  }
  return text.substr(0, last);
}

}  // namespace

void FileChooser::SetTitle(const std::string& key) { title = LocaleString(key).ToUnicodeString(); }

void FileChooser::AddFilter(const std::string& descriptionKey, const std::string& pattern) {
  AppendFilter(filters, LocaleString(descriptionKey).ToUnicodeString(), ai::UnicodeString(pattern));
}

void FileChooser::AppendFilter(ai::UnicodeString& list, const ai::UnicodeString& description,
                               const ai::UnicodeString& pattern) {
  if (description.IsEmpty() || pattern.IsEmpty()) return;
  // Made in one piece, so that the NULs of a first filter never have to come back from the host.
  list = ai::UnicodeString(WithoutLastCharacter(list.ToUtf8()) + description.ToUtf8() + '\0' +
                           pattern.ToUtf8() + '\0' + '\0');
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
