#include "common/aif/AifDocument.h"

#include "common/aif/AifSuite.h"
#include "common/host/Diagnostics.h"
#include "platform/suites/DocumentSuites.h"

namespace aif {

DocumentHandle Document::GetCurrent() {
  const Suite<AIDocumentSuite> suite(gDocumentSuite);
  DocumentHandle current = nullptr;
  if (VERIFY(suite)) suite->GetCurrent(&current);
  return current;
}

HostErr Document::Sync() {
  const Suite<AIDocumentSuite> suite(gDocumentSuite);
  return VERIFY(suite) ? suite->Sync() : kUnexpectedErr;
}

void Document::Activate() const {
  const Suite<AIDocumentListSuite> suite;
  if (!VERIFY(suite) || !handle || handle == GetCurrent()) return;
  suite->MakeCurrent(handle, true);
  Sync();
}

ai::FilePath Document::GetFilePath() const {
  Activate();
  const Suite<AIDocumentSuite> suite;
  ai::FilePath path;
  if (VERIFY(suite)) suite->GetFilePath(path.Address());
  return path;
}

}  // namespace aif
