// The window template names Windows fonts; these map them onto the fonts installed here.
#pragma once

#include <QFont>

namespace controls {

// Registers substitutes for "微软雅黑", "华文细黑", "隶书", "宋体" and "黑体": Noto Sans CJK SC for
// the sans faces, Noto Serif CJK SC for the serif and brush faces, then WenQuanYi Zen Hei.
// Call once, after the application object exists and before any control is created.
void installFontSubstitutes();

// The face Qt settles on for `families`: the first of them that is installed or has an installed
// substitute, named on its own. Naming it spares Qt a failed match and a fontconfig fallback query
// for every font made from the template. `families` as they are when none is installed.
QStringList installedFamilies(const QStringList& families);

// Loads fontconfig's configuration and its list of installed fonts, the first and largest part of
// what Qt's font database does when a widget first needs a font. Uses no Qt, so it may run on a
// thread of its own before the application object exists; fontconfig keeps one configuration
// for the process, and Qt takes the one loaded here.
void loadFontConfiguration();

// The skin kit's own caption font: "微软雅黑" 12 px regular, falling back on "宋体", then "黑体".
QFont kitFont();

}  // namespace controls
