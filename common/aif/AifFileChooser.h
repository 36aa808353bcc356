// The host's save dialog. Titles, descriptions and names are string keys.
#pragma once

#include <string>

#include "platform/FilePath.h"

namespace aif {

class ChooseDialog {
 public:
  virtual ~ChooseDialog() = default;
  // 0 means that a file was chosen. After any other result `path` is not to be used.
  virtual HostErr Show() = 0;

  ai::UnicodeString title;
  // Where the dialog starts, and afterwards the chosen file.
  ai::FilePath path;
};

class FileChooser : public ChooseDialog {
 public:
  void SetTitle(const std::string& key);
  void AddFilter(const std::string& descriptionKey, const std::string& pattern);
  ai::FilePath GetPath() const { return path; }

  // Does nothing when the description or the pattern is empty.
  static void AppendFilter(ai::UnicodeString& list, const ai::UnicodeString& description,
                           const ai::UnicodeString& pattern);
  static void AppendNulls(ai::UnicodeString& list, size_t count);
  // A path made from the empty text: the dialog needs a host object to start from.
  static ai::FilePath MakeStartPath();

  // As for the Windows file dialogs: each description and pattern ends with a NUL, and the whole
  // list with one more.
  ai::UnicodeString filters;
};

class SaveFileChooser : public FileChooser {
 public:
  void SetDefaultName(const std::string& key);
  HostErr Show() override;

  ai::UnicodeString defaultName;
};

}  // namespace aif
