// The edit boxes' limit on what the user may enter, counted in GBK bytes.
#pragma once

#include <QString>

#include <cstddef>

namespace controls {

// Bytes the user may still add to a box holding `content` under a limit of `maxBytes` (0: no
// limit), counting the whole content, a selection included.
std::size_t bytesFree(const QString& content, int maxBytes);

// What of `entered` goes into a box with `bytesFree` bytes left, as the box keeps it: characters
// GBK cannot hold turned into "?", cut to the whole characters that fit. Only the characters
// that can fit are converted, so a long paste costs no more than a short one.
QString fittingText(const QString& entered, std::size_t bytesFree);

}  // namespace controls
