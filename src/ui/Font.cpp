#include "ui/Font.h"

#include <QtMath>

namespace varnoli::ui {

QFont Font::toQFont() const {
    QFont font;
    // One point of ours is one logical pixel, as on the phone.
    font.setPixelSize(qMax(1, qRound(size)));
    switch (weight) {
        case Weight::Regular:
            font.setWeight(QFont::Normal);
            break;
        case Weight::Medium:
            font.setWeight(QFont::Medium);
            break;
        case Weight::Semibold:
            font.setWeight(QFont::DemiBold);
            break;
        case Weight::Bold:
            font.setWeight(QFont::Bold);
            break;
    }
    return font;
}

}  // namespace varnoli::ui
