#pragma once

#include <QFont>
#include <QStringList>

namespace varnoli::ui {

// Breaks text into the lines a label shows: wrapped at `maxWidth` (0 or less:
// no wrapping), at most `maxLines` (0: no limit), the last shown line elided
// when text is left over.
QStringList breakIntoLines(const QString& text, const QFont& font, double maxWidth, int maxLines);

}  // namespace varnoli::ui
