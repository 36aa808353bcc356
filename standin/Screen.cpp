/*
 * Records what plug-ins ask of the user and answers at once from fields that a test sets
 * beforehand. The constructor installs the handlers, which read host strings through `strings`,
 * append to public vectors such as `alerts`, and take replies from fields such as `alertAnswer`. A
 * handler turns a call down by throwing `Refusal`. The handlers refer to this object and to
 * `plugins`, so both must outlive the calls.
 */
#include "standin/Screen.h"

#include "platform/suites/UserSuite.h"
#include "standin/KnownNumbers.h"

namespace standin {

Screen::Screen(Core& core, Strings& hostStrings, Plugins& plugins)
    : strings(hostStrings), cursorManagers(core, "cursor manager") {
  ServeAlerts();

  SERVE(AIUserSuite, ShowSaveDialog) = [this](const HostString* title, const HostString* filters,
                                              const HostString* defaultName, HostPath* path) {
    if (!*path) throw Refusal{kBadHandleErr};
    // Recorded before the answer is looked up, so a cancelled dialog is in the list too.
    saveDialogs.push_back({strings.Read(title), strings.Read(filters), strings.Read(defaultName),
                           strings.Read(path)});
    if (!fileToChoose) throw Refusal{kCancelledErr};
    // `Write` releases the handle of the start path and stores a new one, so the caller still owns
    // one path.
    strings.Write(path, *fileToChoose);
  };

  SERVE(AIUserSuite, CreateCursorManager) = [this, &plugins](PluginRef plugin,
                                                             ResourceManagerHandle* manager) {
    *manager = cursorManagers.Add(plugins[plugin].ref);
  };
  SERVE(AIUserSuite, SetCursor) = [this](int32_t resourceId, ResourceManagerHandle manager) {
    if (!manager) throw Refusal{kBadHandleErr};
    cursorManagers[manager];
    cursor = resourceId;
  };
  SERVE_RELEASE(AIUserSuite, DisposeCursorManager) = [this](ResourceManagerHandle manager) {
    cursorManagers.Release(manager);
  };

  SERVE(AIUIThemeSuite, GetColor) = [this](int32_t which, int32_t index, ThemeColor* color) {
    // With five theme entries, 0 to 4 pass, while -1 and 5 are refused.
    if (which != known::kPanelTheme || index < 0 || index >= std::ssize(theme)) {
      throw Refusal{kRefusedErr};
    }
    *color = theme[static_cast<size_t>(index)];
  };
}

void Screen::ServeAlerts() {
  const auto show = [this](int kind, const HostString* message, const char* key = "") {
    alerts.push_back({kind, strings.Read(message), key});
    return alertAnswer;
  };
  // `[=]` copies `show`, which holds just `this`, so the handlers stay valid after this method
  // returns.
  SERVE_INFALLIBLE(AIUserSuite, ShowAlert0) = [=](auto* text, intptr_t zero, const char* key) {
    if (zero != 0) throw Refusal{kRefusedErr};
    return show(0, text, key);
  };
  SERVE_INFALLIBLE(AIUserSuite, ShowAlert1) = [=](auto* text, auto* key) { show(1, text, key); };
  SERVE_INFALLIBLE(AIUserSuite, ShowAlert2) = [=](auto* text, auto* key) { show(2, text, key); };
  SERVE_INFALLIBLE(AIUserSuite, ShowAlert3) = [=](auto* text) { return show(3, text); };
  SERVE_INFALLIBLE(AIUserSuite, ShowAlert4) = [=](auto* text) { return show(4, text); };
  SERVE_INFALLIBLE(AIUserSuite, ShowError) = [=](auto* text) { show(5, text); };
  SERVE_INFALLIBLE(AIUserSuite, ShowNotice) = [=](auto* text) { show(6, text); };
}

}  // namespace standin
