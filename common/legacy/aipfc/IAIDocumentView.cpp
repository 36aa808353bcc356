/*
 * Snaps the cursor in the document's first view. Both snapping calls start with `Prepare`, which
 * fetches the view and then acquires the snapping suite, so `suite` is filled before it is called
 * through.
 */
#include "common/legacy/aipfc/IAIDocumentView.h"

#include "common/host/Diagnostics.h"
#include "platform/Error.h"

namespace aipfc {
namespace {

constexpr char kTrackControl[] = "ATFGPLM v i o";
constexpr char kTrackEndControl[] = "ATFGP v i o";

}  // namespace

ViewHandle IAIDocumentView::GetViewValue() {
  const HostErr acquireError = Acquire();
  if (!VERIFY(acquireError == kNoErr)) throw HostErr{acquireError};
  ViewHandle view = nullptr;
  ThrowIfError(suite->GetView(0, &view));
  return view;
}

HostErr IAICursorSnapSuite::Track(const Point& point, const HostEvent* event, Point& snapped) {
  ViewHandle view = Prepare();
  return suite->Track(view, &point, event, kTrackControl, &snapped);
}

HostErr IAICursorSnapSuite::TrackEnd(const Point& point, const HostEvent* event, Point& snapped) {
  ViewHandle view = Prepare();
  return suite->TrackEnd(view, &point, event, kTrackEndControl, &snapped, 0);
}

ViewHandle IAICursorSnapSuite::Prepare() {
  // The temporary gives its own suite back at the end of this statement, and only the view handle
  // is kept.
  ViewHandle view = IAIDocumentView().GetViewValue();
  ThrowIfError(Acquire());
  return view;
}

}  // namespace aipfc
