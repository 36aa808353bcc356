// The HTML extensions that a framework panel can load.
#pragma once

#include "platform/Settings.h"

namespace aif {

inline constexpr char kExportDialogId[] = MAKER_PREFIX ".quorvane.qvExportDlg";

inline constexpr const char* kKnownExtensionIds[] = {kExportDialogId};

}  // namespace aif
