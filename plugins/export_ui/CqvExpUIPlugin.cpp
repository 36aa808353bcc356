// The export plug-in's object and the tables it is built from.
#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifExtensionIds.h"
#include "common/host/PluginMain.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/IdleSuites.h"
#include "plugins/export_ui/CqvExpUIActionComponent.h"
#include "plugins/export_ui/CqvExportDialogController.h"

namespace {

// Owned, from the application's start to our shutdown.
aif::ActionComponent* gActionComponent = nullptr;

constexpr auto kImportSuites = WithTextEngine({
    Hold<kBlocksSuite>(),
    Import(gUnicodeStringSuite),
    // Also a basic suite, so it is acquired twice and released once.
    Import(gFilePathSuite),
    Hold<kCountedObjectSuite>(),
    Hold<kArtboardSuite>(),
    Hold<kArtboardRangeSuite>(),
    Import(gStringFormatSuite),
    Import(gDocumentSuite),
});

constexpr aif::ActionEntry kActions[] = {
    {kExportAction, &gActionComponent, "Quorvane エクスポート...", true},
    {kDormantAction, &gActionComponent, "quorvane_export", true},
    {},
};

constexpr int32_t kGroupOptions = 3;
constexpr int32_t kItemOptions = 1;

constexpr aif::MenuEntry kMenus[] = {
    {0, "QUOR-VANE GROUP", kGroupOptions, "Window Utilities", aif::MenuEntry::kNearGroup},
    {kExportAction, "QUOR-VANE GROUP:Quorvane", kItemOptions, nullptr, aif::MenuEntry::kItem},
    {},
};

class CqvExpUIPlugin : public aif::BasePlugin {
 public:
  explicit CqvExpUIPlugin(PluginRef ref)
      : BasePlugin(ref, "Quorvane ExportUI Plugin", kActions, kMenus) {}

  HostErr PostStartupHook() override {
    BasePlugin::PostStartupHook();
    if (!gActionComponent) gActionComponent = new CqvExpUIActionComponent;
    return kNoErr;
  }

  HostErr ShutdownHook(HostMessage* message) override {
    delete std::exchange(gActionComponent, nullptr);
    return BasePlugin::ShutdownHook(message);
  }

  HostErr RegisterPanels() override {
    aif::DialogInstance<CqvExportDialogController, aif::DialogObserver, aif::DialogContena> dialog(
        aif::kExportDialogId);
    GetPanelManager().Register(dialog.contena);
    return kNoErr;
  }
};

}  // namespace

const ImportSuite* const gImportSuites = kImportSuites.data();

Plugin* AllocatePlugin(PluginRef ref) { return new (std::nothrow) CqvExpUIPlugin(ref); }

void RestorePluginClass(Plugin* plugin) {
  RestoreDispatchTable<CqvExpUIPlugin>(plugin).DropListeners();
}
