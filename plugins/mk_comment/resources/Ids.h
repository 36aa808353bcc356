// The plug-in's images, for the code and for the resource script.
#pragma once

#define TOOL_ICON_DARK_ID 17050
#define TOOL_ICON_LIGHT_ID 17051
#define TOOL_CURSOR_ID 17060
