#include "common/host/HtmlUIController.h"

#include "platform/FilePath.h"

HostErr LoadPlugPlugLibrary(PlugPlugFunctions* functions) {
  const ai::UnicodeString fileName(kExtensionRuntimeFile, Encoding::kPlatform);
  ai::FilePath path;
  if (const HostErr error = gFoldersSuite->Find(kRuntimeFolderType, 0, path.Address())) {
    return error;
  }
  path.Append(fileName);
  if (!path.Exists()) return kCantLoadErr;

  functions->module = SharedLibrary(path.GetFullText().ToUtf8());
  const SharedLibrary& library = functions->module;
  const bool bound = library.Bind(kLoadExtensionEntry, functions->load) &&
                     library.Bind(kUnloadExtensionEntry, functions->unload) &&
                     library.Bind(kAddListenerEntry, functions->addListener) &&
                     library.Bind(kRemoveListenerEntry, functions->removeListener) &&
                     library.Bind(kDispatchEntry, functions->dispatch);
  return bound ? kNoErr : kCantLoadErr;
}

HtmlUIController::HtmlUIController(const char* id) : extensionId(id) {
  LoadPlugPlugLibrary(&plugPlug);
}

int32_t HtmlUIController::LoadExtension() {
  return plugPlug.load ? plugPlug.load(extensionId) : kNoErr;
}

int32_t HtmlUIController::UnloadExtension() {
  return plugPlug.unload ? plugPlug.unload(extensionId) : kNoErr;
}

int32_t HtmlUIController::ChangeListener(ListenerFunction change, const std::string& type,
                                         EventCallback callback, void* context) {
  return change ? change(type.c_str(), callback, context) : kUnbound;
}

int32_t HtmlUIController::Dispatch(const char* type, const char* appId,
                                   const std::string& payload) const {
  const CSXSEvent event{type, kEventScope, appId, nullptr, payload.c_str()};
  return plugPlug.dispatch ? plugPlug.dispatch(&event) : kUnbound;
}
