/*
 * Passes path operations on to the host's file path suite, which reads or fills the handle behind
 * `Address()`. Codes that go through `Error::Check` become `ai::Error`, while a suite that is not
 * held throws a plain `HostErr`.
 */
#include "platform/FilePath.h"

#include "platform/Error.h"

namespace ai {

FilePath::FilePath(const UnicodeString& text) {
  Error::Check(gFilePathSuite->FromText(text.Address(), true, Address()));
}

FilePath::FilePath(const FilePath& other) {
  // Null stands for the empty path, so its copy stays null and needs no suite.
  if (other.path) Error::Check(gFilePathSuite->Copy(other.Address(), Address()));
}

FilePath FilePath::FromSpecification(const FileSpecification& specification) {
  FilePath result;
  // The result code is not checked: a failed call leaves `result` null, which counts as empty.
  gFilePathSuite->FromSpecification(&specification, result.Address());
  return result;
}

bool FilePath::IsEmpty() const { return !path || gFilePathSuite->IsEmpty(Address()); }

bool FilePath::Exists() const {
  uint64_t unread = 0;
  return gFilePathSuite->Exists(Address(), 0, 0, &unread);
}

void FilePath::Append(const UnicodeString& name) {
  Error::Check(gFilePathSuite->Append(name.Address(), Address()));
}

UnicodeString FilePath::GetFullText() const {
  UnicodeString text;
  Error::Check(gFilePathSuite->GetFullText(Address(), 0, text.Address()));
  return text;
}

UnicodeString FilePath::GetNameWithoutExtension() const {
  UnicodeString name;
  Error::Check(gFilePathSuite->GetNameWithoutExtension(Address(), name.Address()));
  return name;
}

FilePath FilePath::GetFolder() const {
  FilePath folder;
  Error::Check(gFilePathSuite->GetFolder(Address(), folder.Address()));
  return folder;
}

}  // namespace ai
