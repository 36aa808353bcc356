#include "common/aif/AifNotifier.h"

#include "common/aif/AifSuite.h"
#include "common/host/Diagnostics.h"
#include "platform/suites/NotifierSuite.h"

namespace aif {

int32_t Notifier::Notify(const std::string& type, void* data) {
  Trace("Notifier::Notify --- begin \n");
  Trace(">> %s \n", type.c_str());
  const Suite<AINotifierSuite> suite(gNotifierSuite);
  if (VERIFY(suite)) suite->Post(type.c_str(), data);
  Trace("Notifier::Notify --- end \n");
  return 1;
}

NotifierHandle Notifier::AddCSXSEventNotifier(PluginRef plugin, const char* ownerName) {
  const Suite<AINotifierSuite> suite(gNotifierSuite);
  if (!suite) return nullptr;
  NotifierHandle notifier = nullptr;
  const HostErr error = suite->Add(plugin, ownerName, kAifCSXSEventNotifier, &notifier);
  if (!VERIFY(error == kNoErr)) throw HostErr{error};
  return notifier;
}

}  // namespace aif
