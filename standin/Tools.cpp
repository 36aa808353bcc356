/*
 * Plays the part of the toolbox, the mouse and the clock. Plug-ins register tools and timers
 * through the suites, and tests then call methods such as `Drag` or `Tick`, which send messages
 * back to the plug-in that owns the entry. Handles stand for positions in `tools` and `timers`, so
 * removing or reordering entries would make them point to the wrong one. Mouse messages also set
 * `documents.inGesture`, which ties a gesture to its undo step.
 */
#include "standin/Tools.h"

#include <cmath>

namespace standin {

Tools::Tools(Core& core, Plugins& loadedPlugins, Documents& openDocuments)
    : plugins(loadedPlugins), documents(openDocuments) {
  SERVE(AIToolSuite, Add) = [this](PluginRef plugin, const char* name, const ToolData* data,
                                   int32_t options, ToolHandle* tool) {
    // The title and tooltip are converted now, while the plug-in's texts can still be read.
    tools.push_back({plugins[plugin].ref, name, FromPlatform(data->title),
                     FromPlatform(data->tooltip), *data, options});
    *tool = HandleOfIndex<ToolHandle>(tools.size() - 1);
  };
  SERVE(AIToolSuite, GetNumber) = [this](const char* name, int16_t* number) {
    // Checked first because `operator[]` would add a missing name with number 0.
    if (!toolNumbers.contains(name)) throw Refusal{kNotFoundErr};
    *number = toolNumbers[name];
  };

  // A document has one view.
  SERVE(AIDocumentViewSuite, GetView) = [this](int32_t index, ViewHandle* view) {
    if (index != 0) throw Refusal{kNotFoundErr};
    *view = reinterpret_cast<ViewHandle>(documents.Current().serial);
  };
  // The trailing pack lets one lambda serve functions with different numbers of arguments that
  // must be zero. Coordinates round to the nearest multiple of 10: 14 gives 10, 15 gives 20 and
  // -15 gives -20.
  const auto snap = [this, &core](ViewHandle view, const Point* point, const HostEvent* given,
                                  const char* control, Point* snapped, auto... zero) {
    if (((zero != 0) || ...)) throw Refusal{kRefusedErr};
    // A view handle is the serial of its document, so a view kept from another document is
    // noticed. The violation is reported, but the point is still snapped.
    if (reinterpret_cast<size_t>(view) != documents.Current().serial || given != &event) {
      core.ReportViolation("snapping with a wrong view or event");
    }
    lastSnapControl = control;
    *snapped = {std::round(point->x / kGrid) * kGrid, std::round(point->y / kGrid) * kGrid};
  };
  SERVE(AICursorSnapSuite, Track) = snap;
  SERVE(AICursorSnapSuite, TrackEnd) = snap;

  SERVE(AITimerSuite, Add) = [this](PluginRef plugin, const char* name, int32_t period,
                                    TimerHandle* timer) {
    timers.push_back({plugins[plugin].ref, name, period});
    *timer = HandleOfIndex<TimerHandle>(timers.size() - 1);
  };
  SERVE(AITimerSuite, SetActive) = [this](TimerHandle timer, HostBool active) {
    ElementOf(timers, timer).active = active;
  };
}

HostErr Tools::Send(const char* selector, Point cursor) {
  if (tools.empty()) return kNoErr;
  ToolMessage message{{}, 0, cursor, 0, &event};
  return plugins[tools.back().plugin].Send("AI Tool", selector, message.header);
}

HostErr Tools::Press(Point at) {
  // Set before the message goes out, so the plug-in's handler already runs inside the gesture.
  documents.inGesture = true;
  return Send("AI Mouse Down", at);
}

HostErr Tools::Release(Point at) {
  // The undo step closes once this message has returned.
  documents.inGesture = false;
  return Send("AI Mouse Up", at);
}

HostErr Tools::Click(Point at) {
  Press(at);
  return Release(at);
}

HostErr Tools::Drag(Point from, Point to) {
  Press(from);
  // One stop halfway, so a drag from (0, 0) to (20, 10) passes (10, 5) before it reaches its end.
  DragTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
  DragTo(to);
  return Release(to);
}

void Tools::Tick() {
  // Walks by index because a handler may add a timer, which can move the vector's storage.
  // `size()` is read again each round, so a timer added meanwhile fires in the same tick.
  for (size_t i = 0; i < timers.size(); ++i) {
    if (!timers[i].active) continue;
    TimerMessage message{{}, HandleOfIndex<TimerHandle>(i)};
    plugins[timers[i].plugin].Send("AI Timer", "AI Go", message.header);
  }
}

}  // namespace standin
