// Cursor snapping, through suites that are held only while a tool message is handled.
#pragma once

#include "common/host/Suites.h"
#include "platform/suites/ToolSuites.h"

namespace aipfc {

// Acquires its suite on first use, and releases it when it goes.
template <class Suite>
class SuiteWrapper {
 public:
  SuiteWrapper() = default;
  SuiteWrapper(const SuiteWrapper&) = delete;
  SuiteWrapper& operator=(const SuiteWrapper&) = delete;
  virtual ~SuiteWrapper() { ReleaseSuite(Suite::kId, &suite.table); }

 protected:
  HostErr Acquire() { return suite ? kNoErr : AcquireSuite(Suite::kId, &suite.table); }

  SuitePointer<Suite> suite;
};

class IAIDocumentView : public SuiteWrapper<AIDocumentViewSuite> {
 public:
  // The document's first view. Throws the host's code on failure.
  ViewHandle GetViewValue();
};

// Both operations return the result of the snapping itself, and throw the host's code when there
// is no suite or no view to snap with.
class IAICursorSnapSuite : public SuiteWrapper<AICursorSnapSuite> {
 public:
  HostErr Track(const Point& point, const HostEvent* event, Point& snapped);
  // For the last point of a gesture.
  HostErr TrackEnd(const Point& point, const HostEvent* event, Point& snapped);

 private:
  ViewHandle Prepare();
};

}  // namespace aipfc
