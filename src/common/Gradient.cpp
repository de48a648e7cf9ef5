/*
 * Builds gradient layers from a table of colour presets. gradient maps a 1-based number to a
 * preset and makes a fresh layer that runs from the first colour, opaque, to the second at 0.7
 * alpha. The layer is then transformed into a steep band. randomGradient picks the number
 * uniformly.
 */
#include "common/Gradient.h"

#include <QRandomGenerator>

#include <array>

namespace varnoli {

namespace {

struct Rgb {
    float red, green, blue;
};

struct Preset {
    Rgb first;
    Rgb second;
};

// Indexed by preset number minus one; the channels lie in 0 to 1, as QColor::fromRgbF expects.
constexpr std::array<Preset, Gradient::presetCount> kPresets{{
    {{0.201f, 0.875f, 0.43f}, {0.114f, 0.174f, 0.488f}},
    {{0.954f, 0.455f, 0.175f}, {0.488f, 0.136f, 0.114f}},
    {{0.267f, 0.414f, 0.792f}, {0.213f, 0.205f, 0.6f}},
    {{0.245f, 0.248f, 0.258f}, {0.399f, 0.407f, 0.429f}},
    {{0.829f, 0.345f, 0.345f}, {0.114f, 0.174f, 0.488f}},
    {{0.816f, 0.22f, 0.22f}, {1.0f, 0.806f, 0.712f}},
    {{0.318f, 0.361f, 0.141f}, {0.128f, 0.196f, 0.554f}},
    {{0.357f, 0.208f, 0.6f}, {0.17f, 0.185f, 0.262f}},
    {{0.204f, 0.6f, 0.41f}, {0.279f, 0.273f, 0.587f}},
    {{0.6f, 0.333f, 0.208f}, {0.17f, 0.185f, 0.262f}},
    {{0.386f, 0.285f, 0.733f}, {0.471f, 0.518f, 0.762f}},
    {{0.945f, 0.396f, 0.133f}, {0.17f, 0.185f, 0.262f}},
}};

QColor colorOf(const Rgb& rgb, float alpha) {
    return QColor::fromRgbF(rgb.red, rgb.green, rgb.blue, alpha);
}

}  // namespace

std::shared_ptr<ui::GradientLayer> Gradient::gradient(int number) {
    // at() throws std::out_of_range outside 1 to presetCount; 0 wraps to a huge index and throws
    // too.
    const Preset& preset = kPresets.at(std::size_t(number - 1));
    auto layer = std::make_shared<ui::GradientLayer>();
    layer->setColors({colorOf(preset.first, 1.0f), colorOf(preset.second, 0.7f)});
    // Locations 0 and 1 put the two colours at the ends of the band.
    layer->setLocations({0, 1});
    layer->setStartPoint(QPointF(0.25, 0.5));
    layer->setEndPoint(QPointF(0.75, 0.5));
    // Sheared and stretched into a steep band across the layer.
    layer->setTransform(QTransform(1, 1, -1, 7.47, 0.5, -3.74));
    return layer;
}

std::shared_ptr<ui::GradientLayer> Gradient::randomGradient() {
    // bounded(12) yields 0 to 11, so the number is 1 to 12.
    return gradient(1 + int(QRandomGenerator::global()->bounded(presetCount)));
}

}  // namespace varnoli
