/*
 * Says which host suites the plug-in needs and where their pointers go. The large table is handed
 * out through `gImportSuites` for code elsewhere to work through, while the panel suites are
 * acquired and released here by one shared walk over their own list.
 */
#include "plugins/mk_comment/CommentSuites.h"

#include "common/host/Suites.h"
#include "platform/suites/ArtSuites.h"
#include "platform/suites/DictionarySuite.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/IdleSuites.h"
#include "platform/suites/LayerSuite.h"
#include "platform/suites/MenuSuite.h"
#include "platform/suites/PanelSuites.h"
#include "platform/suites/PathSuites.h"
#include "platform/suites/PreferenceSuite.h"
#include "platform/suites/StringSuites.h"
#include "platform/suites/TextSuites.h"
#include "platform/suites/ToolSuites.h"

namespace {

constexpr auto kImportSuites = WithTextEngine({
    Hold<kFilterSuite>(),     Import(gArtSuite),           Import(gDocumentSuite),
    Hold<kFileFormatSuite>(), Import(gMatchingArtSuite),   Import(gMemorySuite),
    Import(gMenuSuite),       Import(gDictionarySuite),    Hold<kDictionaryIteratorSuite>(),
    Import(gPathSuite),       Import(gPathStyleSuite),     Import(gPreferenceSuite),
    Import(gToolSuite),       Import(gLayerSuite),         Import(gTimerSuite),
    Hold<kRuntimeSuite>(),    Import(gUndoSuite),          Import(gUnicodeStringSuite),
    Hold<kBlocksSuite>(),     Import(gTextFrameSuite),     Import(gFontSuite),
    Hold<kDataFilterSuite>(), Import(gStringFormatSuite),  Hold<AIUIThemeSuite::kId>(),
    Import(gHitTestSuite),    Import(gIsolationModeSuite),
});

constexpr ImportSuite kPanelSuites[] = {Import(gExtensionSuite)};

// Takes a plain function pointer, so `ReleaseSuite` fits as it is, and so does a lambda without
// captures.
HostErr WalkPanelSuites(HostErr (*step)(SuiteId, const void**)) {
  HostErr firstError = kNoErr;
  for (const ImportSuite& record : kPanelSuites) {
    const HostErr error = step(record.Id(), record.place);
    // A failure does not end the loop, so one suite that is not available cannot keep later ones
    // from being acquired or released.
    if (firstError == kNoErr) firstError = error;
  }
  return firstError;
}

}  // namespace

const ImportSuite* const gImportSuites = kImportSuites.data();

HostErr AcquirePanelSuites() {
  // A suite whose pointer is already set is skipped, so repeated calls do not acquire it twice.
  return WalkPanelSuites(
      [](SuiteId id, const void** place) { return *place ? kNoErr : AcquireSuite(id, place); });
}

HostErr ReleasePanelSuites() { return WalkPanelSuites(ReleaseSuite); }
