// A small plug-in that uses each part of the framework, and tells a test what happened.
#include "common/aif/AifAlert.h"
#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifDialog.h"
#include "common/aif/AifExtensionIds.h"
#include "common/aif/AifFileChooser.h"
#include "common/aif/AifNumber.h"
#include "common/host/PluginMain.h"
#include "tests/TestLink.h"
#include "tests/aif/SamplerLink.h"

namespace {

constexpr ImportSuite kImports[] = {Import(gUnicodeStringSuite), Import(gStringFormatSuite),
                                    kEndOfSuites};

enum : int32_t { kHosted = 1, kDirect, kAlert, kSave };

SamplerLink* gLink = nullptr;
aif::ActionComponent* gComponent = nullptr;

constexpr aif::ActionEntry kActions[] = {
    {kHosted, &gComponent, "ホスト経由", true}, {kDirect, &gComponent, "Direct", false},
    {kDirect, &gComponent, "Twin", false},      {kAlert, &gComponent, "Alert", true},
    {kSave, &gComponent, "Save", true},         {},
};

std::string ShowAlert() {
  aif::Alert alert("キー", gLink->alertKind);
  alert.message = ai::UnicodeString(gLink->alertMessage);
  return std::to_string(alert.Show());
}

std::string ShowSaveDialog() {
  aif::SaveFileChooser chooser;
  chooser.SetTitle("保存");
  chooser.SetDefaultName("名前.csv");
  for (const auto& [description, pattern] : gLink->filters) chooser.AddFilter(description, pattern);
  return chooser.Show() == kNoErr ? chooser.GetPath().GetFullText().ToUtf8() : "cancelled";
}

struct Component : aif::ActionComponent {
  HostErr DoAction(int32_t id, ActionMessage* message, aif::ActionManager*) override {
    const std::string road = message->header.plugin ? " from the host" : " directly";
    gLink->log.push_back(id == kAlert  ? ShowAlert()
                         : id == kSave ? ShowSaveDialog()
                                       : std::to_string(id) + road);
    return FourCC("LOST");
  }

  HostErr GetActionState(int32_t, uint16_t* state, aif::ActionManager*) override {
    *state = gLink->state.value_or(*state);
    return gLink->stateResult;
  }
} gTheComponent;

struct Controller : aif::DialogController {
  using DialogController::DialogController;

  void InitValues() override {
    SetValue("kB", "<&>日本");
    SetBool("kA", contena->GetView()->IsReady());
  }
  int32_t Validate() override { return gLink->validateResult; }
  void OnOK() override {
    gLink->log.push_back(GetValue("v").ToUtf8() + '|' + (GetBool("v") ? "on" : "off") + '|' +
                         std::to_string(aif::Number::ToInteger(GetValue("v"))));
  }
};

struct SamplerPlugin : aif::BasePlugin {
  explicit SamplerPlugin(PluginRef ref)
      : BasePlugin(ref, "Sampler", kActions, gLink->menus, gLink->panelMenus) {}

  HostErr RegisterPanels() override {
    gComponent = &gTheComponent;
    for (const char* id : {aif::kExportDialogId, "unknown.panel"}) {
      aif::DialogInstance<Controller, aif::DialogObserver, aif::DialogContena> instance(id);
      GetPanelManager().Register(instance.contena);
    }
    return kNoErr;
  }

  HostErr OnUnregisteredPanel(const std::string& id, MenuMessage*) override {
    gLink->log.push_back("unregistered " + id);
    return FourCC("LOST");
  }
};

}  // namespace

const ImportSuite* const gImportSuites = kImports;

Plugin* AllocatePlugin(PluginRef ref) {
  gLink = FindTestLink<SamplerLink>();
  return new SamplerPlugin(ref);
}

void RestorePluginClass(Plugin* plugin) {
  RestoreDispatchTable<SamplerPlugin>(plugin).DropListeners();
}
