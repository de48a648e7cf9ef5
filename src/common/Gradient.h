#pragma once

#include "ui/GradientLayer.h"

#include <memory>

namespace varnoli {

// Twelve two-colour backgrounds for tiles and rows: a diagonal band from an
// opaque colour to a second one at 0.7 alpha. Every call makes a new layer
// with zero bounds, which the caller sizes and owns.
class Gradient {
public:
    static constexpr int presetCount = 12;

    // Preset `number`, 1 to presetCount.
    static std::shared_ptr<ui::GradientLayer> gradient(int number);
    // One of the presets, each as likely as the others.
    static std::shared_ptr<ui::GradientLayer> randomGradient();
};

}  // namespace varnoli
