// The event that carries the stand-in's default theme, as `ExportDialog::TakeEvents` gives it.
#pragma once

// Channels are scaled by 255 and cut off, so 0.25 becomes 63 and 0.999 becomes 254, while alpha
// keeps six significant digits. The input background comes from entry 4 of `Screen::theme` and the
// input text from entry 3.
inline constexpr char kThemeEvent[] =
    "kUpdateTheme <payload><theme>"
    "<backgroundColor><color><alpha>1</alpha><red>63</red><green>63</green><blue>63</blue></color>"
    "</backgroundColor>"
    "<textColor><color><alpha>1</alpha><red>255</red><green>255</green><blue>255</blue></color>"
    "</textColor>"
    "<focusColor><color><alpha>0.5</alpha><red>0</red><green>127</green><blue>254</blue></color>"
    "</focusColor>"
    "<inputBackgroundColor><color><alpha>0.123457</alpha><red>0</red><green>0</green>"
    "<blue>31</blue></color></inputBackgroundColor>"
    "<inputTextColor><color><alpha>1</alpha><red>191</red><green>0</green><blue>0</blue></color>"
    "</inputTextColor>"
    "</theme></payload>";
