#pragma once

#include "base/ServiceContext.h"
#include "ui/Font.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace varnoli::ui {

// Measures text the way labels lay it out. Replaceable, so layout tests do not
// depend on the fonts installed on the machine.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The size of `text` in `font`, wrapped at `maxWidth` (0 or less: one
    // unwrapped line per paragraph) and cut to `maxLines` lines (0: no limit).
    virtual QSizeF measure(const QString& text, const Font& font, double maxWidth, int maxLines) const;

    // The size of an HTML text laid out at `maxWidth`, with `font` as its base font.
    virtual QSizeF measureHtml(const QString& html, const Font& font, double maxWidth) const;

    static TextMeasurer& current() { return service<TextMeasurer>(); }
    static std::unique_ptr<TextMeasurer> makeDefault() { return std::make_unique<TextMeasurer>(); }
};

}  // namespace varnoli::ui
