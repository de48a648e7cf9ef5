#pragma once

#include <QColor>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

namespace varnoli::platform {

// The four colours of a picture a screen paints with: the main one behind
// it, and three that stand out against it.
struct DominantColors {
    QColor background;
    QColor primary;
    QColor secondary;
    QColor detail;
};

// How closely a picture is looked at: more pixels, slower answers.
enum class ColorQuality { lowest, low, high, highest };

// What is learnt of a picture: its average colour and its four colours,
// each absent when the picture has no pixels.
struct ColorAnalysis {
    std::optional<QColor> average;
    std::optional<DominantColors> colors;
};

// Analyses the picture off the GUI thread, on a scaled-down copy, and hands
// the answer to `answer` on the GUI thread, unless `context` has gone by then.
void analyseColors(const QImage& image, ColorQuality quality, const QObject* context,
                   std::function<void(const ColorAnalysis&)> answer);

// The average colour of the picture, to 8 bits a channel; none for an empty picture.
std::optional<QColor> averageColor(const QImage& image);

// The four colours of the picture at that quality; none for an empty picture.
std::optional<DominantColors> dominantColors(const QImage& image, ColorQuality quality);

}  // namespace varnoli::platform
