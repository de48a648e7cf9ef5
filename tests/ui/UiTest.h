#pragma once

#include "ui/InstantAnimator.h"
#include "ui/ManualMediaClock.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace varnoli::test {

// Text sizes that do not depend on the fonts installed: every character is
// half the font size wide and a line is 1.2 font sizes high.
class FixedTextMeasurer : public ui::TextMeasurer {
public:
    QSizeF measure(const QString& text, const ui::Font& font, double maxWidth, int maxLines) const override {
        const double charWidth = font.size / 2;
        const double natural = charWidth * double(text.size());
        int lines = text.isEmpty() ? 0 : 1;
        if (maxWidth > 0 && natural > maxWidth) {
            lines = int(std::ceil(natural / maxWidth));
        }
        if (maxLines > 0) {
            lines = std::min(lines, maxLines);
        }
        const double width = maxWidth > 0 ? std::min(natural, maxWidth) : natural;
        return {width, lines * font.size * 1.2};
    }
    QSizeF measureHtml(const QString& html, const ui::Font& font, double maxWidth) const override {
        return measure(html, font, maxWidth, 0);
    }
};

// A view (a row, a cell) built as its nib would be, given `size` and laid out.
template <class Row>
std::unique_ptr<Row> makeRow(QSizeF size) {
    std::unique_ptr<Row> row(ui::make<Row>());
    row->setFrame(QRectF(QPointF(0, 0), size));
    row->layoutIfNeeded();
    return row;
}

// Interface tests run their animations and delays at once, layer animations
// on a media clock that stands still until they set it, on a screen of a
// known size, with text measured by FixedTextMeasurer.
class UiTest : public ::testing::Test {
protected:
    UiTest() { ui::Screen::setSize(ui::Screen::defaultSize); }
    ~UiTest() override { ui::Screen::setSize(ui::Screen::defaultSize); }

    ui::InstantAnimator& animator() { return *animator_; }
    // Starts at 100 s, so no moment of a test is a begin time of 0, which means "now".
    ui::ManualMediaClock& mediaClock() { return *clock_; }

    // Deletes what deleteLater() queued.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    ScopedService<ui::Animator> animatorSlot_{std::make_unique<ui::InstantAnimator>()};
    ui::InstantAnimator* animator_ = static_cast<ui::InstantAnimator*>(&*animatorSlot_);
    ScopedService<ui::TextMeasurer> measurer_{std::make_unique<FixedTextMeasurer>()};
    ScopedService<ui::MediaClock> clockSlot_{std::make_unique<ui::ManualMediaClock>(100)};
    ui::ManualMediaClock* clock_ = static_cast<ui::ManualMediaClock*>(&*clockSlot_);
};

// Names each case of a table test after the case's `name`.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& testCase) const {
        return testCase.param.name;
    }
};

// A finger, as mouse events: press, optional moves, release at points of `widget`.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPointF at) {
    const QPointF global = widget->mapToGlobal(at);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void tap(QWidget* widget, QPointF at) {
    sendMouse(widget, QEvent::MouseButtonPress, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

inline void tap(QWidget* widget) {
    tap(widget, QRectF(widget->rect()).center());
}

inline void drag(QWidget* widget, QPointF from, QPointF to, int steps = 4) {
    sendMouse(widget, QEvent::MouseButtonPress, from);
    for (int step = 1; step <= steps; ++step) {
        sendMouse(widget, QEvent::MouseMove, from + (to - from) * (double(step) / steps));
    }
    sendMouse(widget, QEvent::MouseButtonRelease, to);
}

}  // namespace varnoli::test
