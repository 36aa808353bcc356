/*
 * Builds the editor around the chosen runtime library, offers further suites by id, and lists what
 * plug-ins still hold.
 */
#include "standin/Editor.h"

#include "platform/suites/IdleSuites.h"
#include "platform/suites/TextEngineSuites.h"

namespace standin {

// Editor.h declares strings ahead of runtime, so it is already constructed when runtime receives
// it.
Editor::Editor(RuntimeKind runtimeKind) : runtime(*this, strings, runtimeKind) {
  for (const SuiteId id :
       {kArtboardRangeSuite, kArtboardSuite, kBlocksSuite, kCountedObjectSuite, kDataFilterSuite,
        kDictionaryIteratorSuite, kFileFormatSuite, kFilterSuite, kRuntimeSuite}) {
    Offer(id);
  }
  for (const SuiteId id : kTextEngineSuites) Offer(id);
}

std::vector<std::string> Editor::Outstanding() {
  std::vector<std::string> outstanding = GetOutstanding();
  outstanding.insert(outstanding.end(), runtime.listeners.size(), "listener");
  // Not a plain read: the check drops the runtime library and loads it again.
  if (runtime.IsHeldByPlugin()) outstanding.emplace_back("runtime library");
  return outstanding;
}

}  // namespace standin
