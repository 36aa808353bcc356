// Every text that the user sees is written in the code as a key, and looked up here.
#pragma once

#include <string>

#include "platform/FilePath.h"
#include "platform/UnicodeString.h"

namespace aif {

// The texts that belong to one plug-in file.
class StringTable {
 public:
  virtual ~StringTable() = default;
  virtual HostErr Load() = 0;
  virtual ai::UnicodeString Lookup(const std::string& key) const = 0;

 protected:
  explicit StringTable(ai::FilePath file) : path(std::move(file)) {}

  ai::FilePath path;
};

// The table in use. It has no translations: every text is its own key, read as UTF-8.
class WStringTable : public StringTable {
 public:
  // Make and delete the one global table, at start-up and at shutdown.
  static HostErr Create(const ai::FilePath& pluginFile);
  static void Destroy();

  // The text of `key` from the global table, or the key itself when the table has none.
  static ai::UnicodeString Get(const std::string& key);

  HostErr Load() override { return kNoErr; }
  ai::UnicodeString Lookup(const std::string& key) const override;

 private:
  explicit WStringTable(ai::FilePath file) : StringTable(std::move(file)) {}
};

// A key and its text. The key ends at its first NUL.
class LocaleString {
 public:
  explicit LocaleString(std::string textKey);
  virtual ~LocaleString() = default;

  ai::UnicodeString ToUnicodeString() const { return text; }
  std::string ToString() const { return text.ToUtf8(); }
  std::string ToPlatformString() const { return text.ToPlatform(); }

 private:
  std::string key;
  ai::UnicodeString text;
};

}  // namespace aif
