/*
 * Ties the host's messages to the comment panel, the comment list and the preferences. Start-up
 * creates the controller and the preferences before it registers the menu item, the notifiers and
 * the tool that lead back here. A notification goes from Notify to ReactToNotifier, which refills
 * list and panel from the art or carries out a request whose details the controller has stored.
 * The controller only borrows the list, so a rebuild must hand it the new pointer.
 */
#include "plugins/mk_comment/QvRiZivozidPlugin.h"

#include <string_view>

#include "common/aif/AifLocaleString.h"
#include "common/host/Guards.h"
#include "common/host/PluginMain.h"
#include "platform/suites/MenuSuite.h"
#include "platform/suites/NotifierSuite.h"
#include "platform/suites/PanelSuites.h"
#include "platform/suites/PluginSuites.h"
#include "platform/suites/ToolSuites.h"
#include "platform/suites/UserSuite.h"
#include "plugins/mk_comment/CommentSuites.h"
#include "plugins/mk_comment/MatchedArt.h"
#include "plugins/mk_comment/resources/Ids.h"

QvRiZivozidPlugin* gPlugin = nullptr;

namespace {

// GoMenuItem and Notify answer with these whatever error they caught, so the underlying code does
// not reach the host.
constexpr HostErr kMenuFailedErr = FourCC("ESHD");
constexpr HostErr kNotifyFailedErr = FourCC("EPN ");

constexpr char kProductGroup[] = "QUOR-VANE GROUP";
constexpr char kNeighbourGroup[] = "Window Utilities";
constexpr int32_t kProductGroupOptions = 3;
constexpr int32_t kSubmenuOptions = 0;
constexpr int32_t kPanelItemOptions = 1;
constexpr int32_t kToolOptions = 1;

ai::FilePath GetPluginFilePath(PluginRef plugin) {
  FileSpecification file{};
  ThrowIfError(gPluginsSuite->GetFile(plugin, &file));
  return ai::FilePath::FromSpecification(file);
}

// The last group of that name, or null.
MenuGroupHandle FindMenuGroup(const ai::UnicodeString& name) {
  // Names are compared in platform encoding, the form in which AddMenus names the submenu's group.
  const std::string wanted = name.ToPlatform();
  int32_t count = 0;
  ThrowIfError(gMenuSuite->CountGroups(&count));
  // Counting down makes the first match the last group: a count of 3 visits 2, 1, 0, and a count
  // of 0 skips the loop.
  for (int32_t index = count - 1; index >= 0; --index) {
    MenuGroupHandle group = nullptr;
    const char* groupName = nullptr;
    ThrowIfError(gMenuSuite->GetGroup(index, &group));
    ThrowIfError(gMenuSuite->GetGroupName(group, &groupName));
    // A group without a name is passed over, since comparing a string with a null pointer is
    // undefined.
    if (groupName && wanted == groupName) return group;
  }
  return nullptr;
}

// Passes the title twice, as a platform string and as the Unicode string in the data. The
// temporary platform string lives until the AddItem statement ends.
MenuItemHandle AddMenuItem(PluginRef plugin, const char* groupName, const ai::UnicodeString& title,
                           int32_t options) {
  const MenuItemData data{groupName, *title.Address()};
  MenuItemHandle item = nullptr;
  ThrowIfError(gMenuSuite->AddItem(plugin, title.ToPlatform().c_str(), &data, options, &item));
  return item;
}

}  // namespace

// A failed allocation gives null here instead of an exception.
Plugin* AllocatePlugin(PluginRef ref) { return new (std::nothrow) QvRiZivozidPlugin(ref); }

void RestorePluginClass(Plugin* plugin) { RestoreDispatchTable<QvRiZivozidPlugin>(plugin); }

// The cast is unchecked and relies on the object being one that AllocatePlugin made. Null stays
// null.
HostErr QvRiZivozidPlugin::SetGlobal(Plugin* plugin) {
  gPlugin = static_cast<QvRiZivozidPlugin*>(plugin);
  return kNoErr;
}

HostErr QvRiZivozidPlugin::StartupPlugin(HostMessage* message) {
  ThrowIfError(Plugin::StartupPlugin(message));
  // Must come before AddMenus and AddTool, which take their titles from aif::LocaleString.
  aif::WStringTable::Create(GetPluginFilePath(pluginRef));
  panelController = std::make_unique<QvRiZivozidPanelController>();
  preferences = std::make_unique<CommentPreferences>();
  preferences->Load();
  AddMenus();
  AddNotifiers();
  return AddTool();
}

// Other plug-ins of the family may have made the group and the submenu already.
void QvRiZivozidPlugin::AddMenus() {
  MenuGroupHandle group = nullptr;
  if (!FindMenuGroup(ai::UnicodeString(kProductGroup))) {
    gMenuSuite->AddGroup(kProductGroup, kProductGroupOptions, kNeighbourGroup, &group);
  }

  // The same text is the title of the opening item and the name of the group behind it, so one
  // search by title shows whether both are needed.
  const ai::UnicodeString submenuTitle = aif::LocaleString("Quorvane パネル").ToUnicodeString();
  const std::string submenu = submenuTitle.ToPlatform();
  if (!FindMenuGroup(submenuTitle)) {
    // The opener comes first because the new group is attached to it.
    MenuItemHandle opener = AddMenuItem(pluginRef, kProductGroup, submenuTitle, kSubmenuOptions);
    ThrowIfError(gMenuSuite->AddSubGroup(submenu.c_str(), kSubmenuOptions, opener, &group));
  }

  const ai::UnicodeString title = aif::LocaleString("コメント").ToUnicodeString();
  panelMenuItem = AddMenuItem(pluginRef, submenu.c_str(), title, kPanelItemOptions);
}

void QvRiZivozidPlugin::AddNotifiers() {
  // Each row pairs a notifier type with the member that receives its handle. ReactToNotifier
  // recognises selection, document and set-up notifications by handle, and the panel's two
  // requests by type.
  const struct {
    const char* owner;
    const char* type;
    NotifierHandle* handle;
  } notifiers[] = {
      {"QvRiZivozidPlugin", kSelectionChangedNotifier, &selectionNotifier},
      {"QvRiZivozidPlugin", kDocumentChangedNotifier, &documentNotifier},
      {"QvRiZivozidPlugin", kBeforeSaveNotifier, &saveNotifiers[0]},
      {"QvRiZivozidPlugin", kBeforeSaveAsNotifier, &saveNotifiers[1]},
      {"QvRiZivozidPlugin", kAfterSaveNotifier, &saveNotifiers[2]},
      {"QvRiZivozidPlugin", kAfterSaveAsNotifier, &saveNotifiers[3]},
      {"Register Event Notify", kPlugPlugSetupNotifier, &plugPlugSetupNotifier},
      {"QvVestrelPlugin", kHideLayerNotifier, &hideLayerNotifier},
      {"QvVestrelPlugin", kItemSelectedNotifier, &itemSelectedNotifier},
      {"QvVestrelPlugin", kApplicationShutdownNotifier, &shutdownNotifier},
  };
  for (const auto& [owner, type, handle] : notifiers) {
    ThrowIfError(gNotifierSuite->Add(pluginRef, owner, type, handle));
  }
}

HostErr QvRiZivozidPlugin::AddTool() {
  const std::string title = aif::LocaleString("コメント作成ツール").ToPlatformString();
  // The data only points into title, which therefore has to live until Add returns.
  ToolData data;
  data.title = title.c_str();
  data.tooltip = title.c_str();
  data.darkIconId = TOOL_ICON_DARK_ID;
  data.lightIconId = TOOL_ICON_LIGHT_ID;
  gToolSuite->GetNumber("QUOR-VANE Tools", &data.sameGroupAs);
  return gToolSuite->Add(pluginRef, "QvRiZivozid Tool", &data, kToolOptions, &toolHandle);
}

HostErr QvRiZivozidPlugin::PostStartupPlugin() {
  if (!cursorResourceManager) gUserSuite->CreateCursorManager(pluginRef, &cursorResourceManager);
  return AcquirePanelSuites();
}

// The preferences are saved before their object goes, and the controller goes before the list that
// it borrows. The null checks let this run even if start-up stopped before creating either.
HostErr QvRiZivozidPlugin::ShutdownPlugin(HostMessage* message) {
  if (preferences) preferences->Save();
  preferences.reset();
  if (panelController) {
    panelController->RemoveEventListeners();
    panelController.reset();
    Plugin::LockPlugin(false);
  }
  aif::WStringTable::Destroy();
  ReleasePanelSuites();
  commentList.reset();
  gInsertionArt = nullptr;
  // Still there if the editor announced its shutdown while we were unloaded.
  DisposeCursorManager();
  return Plugin::ShutdownPlugin(message);
}

HostErr QvRiZivozidPlugin::DisposeCursorManager() {
  // The exchange clears the member before the call, so the manager is disposed of once although
  // both the editor's shutdown notice and ShutdownPlugin lead here.
  if (!cursorResourceManager || !gUserSuite) return kNoErr;
  return gUserSuite->DisposeCursorManager(std::exchange(cursorResourceManager, nullptr));
}

HostErr QvRiZivozidPlugin::Notify(AINotifierMessage* message) {
  if (CatchToCode([&] { ReactToNotifier(*message); })) return kNotifyFailedErr;
  return message->notifier == shutdownNotifier ? DisposeCursorManager() : kNoErr;
}

void QvRiZivozidPlugin::ReactToNotifier(const AINotifierMessage& message) {
  if (message.notifier == selectionNotifier) {
    // The rebuild renumbers the rows, so the selection is sent after it. SendSelection reports
    // only a selected comment, so having none needs a separate message.
    RebuildCommentList();
    panelController->SendSelection();
    if (!HasSelectedComment()) panelController->ClearPanelSelection();
  }
  if (message.notifier == documentNotifier) {
    panelController->ClearPanelSelection();
    panelController->SendSelection();
    RebuildCommentList();
  }
  if (message.notifier == plugPlugSetupNotifier) panelController->AddEventListeners();

  const std::string_view type = message.type;
  // Neither request carries its details in the message: the hide state and the row were stored in
  // the controller when the panel's data was parsed.
  if (type == kHideLayerNotifier) GetCommentList().SetHidden(panelController->hideAll);
  if (type == kItemSelectedNotifier) panelController->SelectFromPanel();
}

// Toggles the panel. Another item's message is answered with success and otherwise ignored.
HostErr QvRiZivozidPlugin::GoMenuItem(MenuMessage* message) {
  if (message->item != panelMenuItem) return kNoErr;
  const HostErr failure = CatchToCode([this] {
    if (IsPanelOpen()) {
      panelController->UnloadExtension();
    } else {
      panelController->LoadExtension();
    }
  });
  return failure ? kMenuFailedErr : kNoErr;
}

HostErr QvRiZivozidPlugin::UpdateMenuItem(MenuMessage*) {
  gMenuSuite->SetChecked(panelMenuItem, IsPanelOpen());
  return kNoErr;
}

bool QvRiZivozidPlugin::IsPanelOpen() const {
  // Stays 0 without the suite, so the panel then counts as closed.
  int32_t state = 0;
  if (gExtensionSuite) gExtensionSuite->GetState(kCommentPanelId, &state);
  return state != 0;
}

CommentList& QvRiZivozidPlugin::GetCommentList() {
  if (!commentList) RebuildCommentList();
  return *commentList;
}

void QvRiZivozidPlugin::RebuildCommentList() {
  panelController->ClearComments();
  commentList = std::make_unique<CommentList>();
  // The assignment above destroyed the list that the controller pointed to, so its pointer has to
  // follow before anything uses it.
  panelController->commentList = commentList.get();

  MatchedArt allArt = MatchedArt::All();
  std::vector<CommentMark> comments;
  for (ArtHandle art : allArt) {
    const CommentMark mark(art);
    if (mark.IsComment()) comments.push_back(mark);
  }

  for (const CommentMark& mark : comments) {
    commentList->Add(mark);
    // List and panel grow in step, which keeps row n equal to entry n. If the third comment fails,
    // the list briefly holds three entries against two rows, and RemoveLast brings it back to two
    // before the error goes on.
    if (const HostErr error = CatchToCode([&] { panelController->AddComment(mark); })) {
      // An entry without a row would shift every comment that the tool adds after it.
      commentList->RemoveLast();
      throw HostErr{error};
    }
  }
  ThrowIfError(allArt.Free());
}
