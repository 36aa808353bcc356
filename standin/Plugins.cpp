/*
 * Maps plug-in libraries or takes linked entry points, sends them messages, and serves the suites
 * for locks, names, contexts and notifiers. Every message goes through LoadedPlugin::Send, which
 * carries the plug-in's globals from one message to the next and counts those in progress.
 * Plug-ins register notifiers through the suite, and Notify walks that list in order of
 * registration. Plug-in and notifier handles stand for positions, so both containers only grow
 * here.
 */
#include "standin/Plugins.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Settings.h"
#include "platform/suites/NotifierSuite.h"
#include "platform/suites/PluginSuites.h"

namespace standin {
namespace {

// Callers pass the next call as the argument, so it runs even after a failure. Answers of kNoErr,
// 5 and 7 give 5.
void KeepFirstError(HostErr& first, HostErr next) {
  if (first == kNoErr) first = next;
}

}  // namespace

LoadedPlugin::LoadedPlugin(Core& owner, PluginRef reference, std::string libraryPath,
                           PluginEntry linkedEntry)
    : ref(reference), path(std::move(libraryPath)), entry(linkedEntry), core(owner) {
  // A linked plug-in brings its entry point, so nothing is mapped and library stays empty.
  if (!entry) Map();
}

void LoadedPlugin::Map() {
  library = SharedLibrary(path);
  if (!library.Bind("PluginMain", entry)) throw std::runtime_error("cannot load " + path);
}

void LoadedPlugin::MoveLibrary() {
  // Checked before anything changes, so a refused move leaves the plug-in mapped and usable.
  if (locks > 0) throw std::logic_error("a locked plug-in stays mapped");
  library = {};
  // entry still holds the old address until Map binds it anew. Blocking that place keeps the
  // library from landing there again, and the list keeps earlier places blocked too.
  formerPlaces.emplace_back(reinterpret_cast<void*>(entry));
  Map();
}

HostErr LoadedPlugin::Send(const char* caller, const char* selector, HostMessage& header) {
  // Replaces the header only; the fields after it in a larger message keep what the caller set.
  header = {0, ref, globals, core.GetBasicSuite()};
  HostErr result = kNoErr;
  core.EnterPlugin([&] {
    const ScopedValue handling(messages, messages + 1);
    result = entry(caller, selector, &header);
    // What the plug-in stored in the header comes back with its next message. When messages nest,
    // the outer one writes last and its header decides.
    globals = header.globals;
  });
  return result;
}

HostErr LoadedPlugin::Send(const char* caller, const char* selector) {
  HostMessage message{};
  return Send(caller, selector, message);
}

Plugins::Plugins(Core& owner, Strings& strings)
    : core(owner), accesses(owner, "access lock"), contexts(owner, "application context") {
  SERVE(SPAccessSuite, Acquire) = [this](PluginRef plugin, AccessRef* access) {
    ++(*this)[plugin].locks;
    *access = accesses.Add(plugin);
  };
  SERVE_RELEASE(SPAccessSuite, Release) = [this](AccessRef access) {
    // The pool knows whose lock this is, so it must be asked before the handle is released.
    --(*this)[accesses[access]].locks;
    accesses.Release(access);
  };

  SERVE(SPPluginsSuite, GetFile) = [this, &strings](PluginRef plugin, FileSpecification* file) {
    strings.Write(file, (*this)[plugin].path);
  };
  SERVE(SPPluginsSuite, SetName) = [this](PluginRef plugin, const char* name) {
    (*this)[plugin].name = name;
  };

  SERVE(AIContextSuite, Enter) = [this](PluginRef plugin, ContextHandle* context) {
    PluginRef ref = (*this)[plugin].ref;
    *context = nullContexts ? contexts.Add(ref, nullptr) : contexts.Add(ref);
  };
  SERVE_RELEASE(AIContextSuite, Leave) = [this](ContextHandle context) {
    // Has to be read before Release changes the list. If the outer of two contexts is left first,
    // it is still released, and then the violation is reported.
    const bool innermost = !contexts.GetAll().empty() && contexts.GetAll().back().first == context;
    contexts.Release(context);
    if (!innermost) core.ReportViolation("contexts left out of order");
  };

  SERVE(AINotifierSuite, Add) = [this](PluginRef plugin, const char* name, const char* type,
                                       NotifierHandle* notifier) {
    notifiers.push_back({(*this)[plugin].ref, name, type});
    // The handle is optional: a caller may pass null and is registered all the same.
    if (notifier) *notifier = HandleOfIndex<NotifierHandle>(notifiers.size() - 1);
  };
  // The receivers' answers are dropped here, so the poster does not learn of their errors.
  SERVE(AINotifierSuite, Post) = [this](const char* type, void* data) { Notify(type, data); };
}

LoadedPlugin& Plugins::Load(const std::string& libraryName) {
  // The size before insertion is the new plug-in's own index. The deque keeps the returned
  // reference valid when more are loaded.
  return loaded.emplace_back(core, HandleOfIndex<PluginRef>(loaded.size()),
                             GetProgramFolder() + kSeparator + libraryName + PLUGIN_SUFFIX,
                             nullptr);
}

LoadedPlugin& Plugins::Attach(PluginEntry entry) {
  return loaded.emplace_back(core, HandleOfIndex<PluginRef>(loaded.size()), "linked", entry);
}

HostErr Plugins::Notify(const std::string& type, void* data) {
  HostErr result = kNoErr;
  // Goes by index and reads the size each time, because a plug-in may add notifiers while it
  // handles this one. New ones of the same type are told in the same round.
  for (size_t i = 0; i < notifiers.size(); ++i) {
    if (notifiers[i].type != type) continue;
    AINotifierMessage message{{}, HandleOfIndex<NotifierHandle>(i), type.c_str(), data};
    LoadedPlugin& plugin = (*this)[notifiers[i].plugin];
    KeepFirstError(result, plugin.Send("AI Notifier", "AI Notify", message.header));
  }
  return result;
}

HostErr Plugins::AnnounceStarted() {
  HostErr result = Notify(kApplicationStartedNotifier);
  KeepFirstError(result, Notify(kPlugPlugSetupNotifier));
  return result;
}

HostErr Plugins::ShutDownAll() {
  HostErr result = Notify(kApplicationShutdownNotifier);
  // Plug-ins are shut down only after all notifiers have run, and an error does not spare the
  // rest.
  for (LoadedPlugin& plugin : loaded) KeepFirstError(result, plugin.Shutdown());
  return result;
}

bool Plugins::IsInContext() const {
  return !contexts.GetAll().empty() ||
         std::any_of(loaded.begin(), loaded.end(),
                     [](const LoadedPlugin& plugin) { return plugin.messages > 0; });
}

}  // namespace standin
