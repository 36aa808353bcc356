// One document of the host. With a null handle it stands for whichever is current.
#pragma once

#include "common/aif/AifObject.h"
#include "platform/FilePath.h"

namespace aif {

class Document : public AIObject<DocumentHandle> {
 public:
  using AIObject::AIObject;

  // Null when no document is open.
  static DocumentHandle GetCurrent();
  // Brings the current document up to date.
  static HostErr Sync();

  // These two throw the host's code when a suite is refused.
  void Activate() const;
  // Makes the document current first. The path is empty when the document has no file.
  ai::FilePath GetFilePath() const;
};

}  // namespace aif
