// The suites that the comment plug-in can do without, and so holds outside the suite table.
#pragma once

#include "platform/HostTypes.h"

// Both go through the whole list and return its first error.
HostErr AcquirePanelSuites();
HostErr ReleasePanelSuites();
