// The stand-in's toolbox, the mouse, snapping and timers.
#pragma once

#include "platform/suites/ToolSuites.h"
#include "standin/Documents.h"

// What the stand-in's tool messages point to.
struct HostEvent {};

namespace standin {

class Tools {
 public:
  struct Tool {
    PluginRef plugin;
    std::string name;
    std::string title;
    std::string tooltip;
    // Its two texts are gone.
    ToolData data;
    int32_t options;
  };

  struct Timer {
    PluginRef plugin;
    std::string name;
    int32_t period;
    bool active = true;
  };

  // Points snap to a grid of this size.
  static constexpr double kGrid = 10;

  Tools(Core& core, Plugins& loadedPlugins, Documents& openDocuments);

  // These go to the newest tool, and do nothing without one.
  HostErr Select() { return Send("AI Select", {}); }
  HostErr Deselect() { return Send("AI Deselect", {}); }
  HostErr Move(Point to) { return Send("AI Track Cursor", to); }
  HostErr Press(Point at);
  HostErr DragTo(Point to) { return Send("AI Mouse Drag", to); }
  HostErr Release(Point at);
  // Whole gestures, which give the answer to the mouse-up.
  HostErr Click(Point at);
  HostErr Drag(Point from, Point to);

  // Fires every active timer once.
  void Tick();

  std::vector<Tool> tools;
  // The tools of other plug-ins, by name.
  std::map<std::string, int16_t> toolNumbers;
  std::vector<Timer> timers;
  std::string lastSnapControl;

 private:
  HostErr Send(const char* selector, Point cursor);

  Plugins& plugins;
  Documents& documents;
  HostEvent event;
};

}  // namespace standin
