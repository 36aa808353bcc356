// The comment plug-in's object. It owns the panel controller, the comment list and the settings,
// and turns host messages into their work. The tool's handlers are in CommentTool.cpp.
#pragma once

#include <array>
#include <memory>

#include "common/host/Plugin.h"
#include "plugins/mk_comment/CommentList.h"
#include "plugins/mk_comment/CommentPreferences.h"
#include "plugins/mk_comment/QvRiZivozidPanelController.h"

class QvRiZivozidPlugin : public Plugin {
 public:
  explicit QvRiZivozidPlugin(PluginRef ref) : Plugin(ref, "QvRiZivozid") {}

  HostErr StartupPlugin(HostMessage*) override;
  HostErr PostStartupPlugin() override;
  HostErr ShutdownPlugin(HostMessage*) override;
  HostErr SetGlobal(Plugin*) override;
  HostErr Notify(AINotifierMessage*) override;
  HostErr GoMenuItem(MenuMessage*) override;
  HostErr UpdateMenuItem(MenuMessage*) override;

  HostErr TrackToolCursor(ToolMessage*) override;
  HostErr ToolMouseDown(ToolMessage*) override;
  HostErr ToolMouseDrag(ToolMessage*) override;
  HostErr ToolMouseUp(ToolMessage*) override;
  HostErr SelectTool(ToolMessage*) override;
  HostErr DeselectTool(ToolMessage*) override;
  HostErr GoTimer(TimerMessage*) override;

  // Replaces the comment list by one made from all art, and refills the panel with it. After a
  // failure both hold the comments that came before it.
  void RebuildCommentList();

  QvRiZivozidPanelController* GetPanelController() const { return panelController.get(); }

 private:
  void AddMenus();
  void AddNotifiers();
  HostErr AddTool();
  void ReactToNotifier(const AINotifierMessage& message);
  HostErr DisposeCursorManager();
  bool IsPanelOpen() const;
  // The list, which is built first if no notification has led to that yet.
  CommentList& GetCommentList();

  HostErr FinishGesture(const ToolMessage& message);
  bool HandleClickOnComment(const Point& cursor);
  void PlaceComment();

  MenuItemHandle panelMenuItem = nullptr;
  std::unique_ptr<QvRiZivozidPanelController> panelController;
  NotifierHandle selectionNotifier = nullptr;
  NotifierHandle documentNotifier = nullptr;
  std::array<NotifierHandle, 4> saveNotifiers{};
  ToolHandle toolHandle = nullptr;
  std::unique_ptr<CommentList> commentList;
  std::unique_ptr<CommentPreferences> preferences;
  NotifierHandle plugPlugSetupNotifier = nullptr;
  NotifierHandle hideLayerNotifier = nullptr;
  NotifierHandle itemSelectedNotifier = nullptr;
  NotifierHandle shutdownNotifier = nullptr;
  ResourceManagerHandle cursorResourceManager = nullptr;
  // The snapped ends of the tool's gesture.
  Point dragStart;
  Point dragEnd;
};

// The running plug-in: null before start-up, while unloaded and after shutdown.
extern QvRiZivozidPlugin* gPlugin;
