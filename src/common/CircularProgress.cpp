/*
 * Draws a ring with two shape layers sharing one arc path: a track, and over it an arc whose
 * stroke end is the fraction shown. It also holds a centred percent label and a title label.
 * setUpLayers builds the layers and labels once. layoutSubviews rebuilds the path from the bounds
 * and then calls applyStyle, which pushes widths, colours, caps, title placement and the rotation.
 * Most setters store their value and rerun applyStyle or layoutSubviews. Orientation, line cap and
 * complete duration take effect only at the next style or layout pass.
 */
#include "common/CircularProgress.h"

#include "common/AppColor.h"
#include "ui/Animator.h"
#include "ui/Label.h"
#include "ui/MediaClock.h"
#include "ui/PathGeometry.h"
#include "ui/ShapeLayer.h"

#include <QPointer>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <numbers>

namespace varnoli {

namespace {

constexpr double kPi = std::numbers::pi;
const QString kStrokeEndKey = QStringLiteral("strokeEnd");
// This format is used when the chosen one fails the check. It prints 100 × progress without
// decimals, so 0.437 shows as "44%".
const QString kDefaultPercentFormat = QStringLiteral("%.f%%");
constexpr std::chrono::milliseconds kTitleMove{300};
// Nearly critical: the title settles into its slot with barely a bounce.
constexpr ui::Animator::Spring kTitleSpring{.damping = 0.9};

// Whether printing one number with `format` is safe: it holds exactly one
// floating-point conversion besides "%%".
bool takesOneNumber(const QString& format) {
    // Any text and literal "%%" may surround exactly one conversion with optional flags, width and
    // precision and a floating-point letter. "%.1f%%" matches. "%d%%" and formats with two
    // conversions do not. This way asprintf is handed exactly the one double it reads.
    static const QRegularExpression oneNumber(
        QStringLiteral("^(?:[^%]|%%)*%[-+ #0]*[0-9]*(?:\\.[0-9]*)?[fFeEgGaA](?:[^%]|%%)*$"));
    return oneNumber.match(format).hasMatch();
}

// The case of `Enum`, whose raw values run from 0 to `last`, with this raw value.
template <class Enum>
std::optional<Enum> caseWithRawValue(int rawValue, Enum last) {
    // Values outside 0 to last give none. For example, 3 is outside LineCap, whose last case is 2.
    if (rawValue < 0 || rawValue > static_cast<int>(last)) {
        return std::nullopt;
    }
    return static_cast<Enum>(rawValue);
}

// This is the starting colour of the track, the percent text and the title.
QColor faintWhite() {
    return QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0.5f);
}

Qt::PenCapStyle penCap(CircularProgress::LineCap cap) {
    switch (cap) {
        case CircularProgress::LineCap::round:
            return Qt::RoundCap;
        case CircularProgress::LineCap::butt:
            return Qt::FlatCap;
        case CircularProgress::LineCap::square:
            return Qt::SquareCap;
    }
    // This is reached only for a value outside LineCap's cases.
    return Qt::RoundCap;
}

// The turn that puts the arc's start, drawn at the bottom, on the side asked for.
double rotation(CircularProgress::Orientation orientation) {
    // The angles are in radians. bottom turns a whole circle, which looks the same as no turn.
    switch (orientation) {
        case CircularProgress::Orientation::left:
            return kPi / 2;
        case CircularProgress::Orientation::top:
            return kPi;
        case CircularProgress::Orientation::right:
            return 3 * kPi / 2;
        case CircularProgress::Orientation::bottom:
            return 2 * kPi;
    }
    return kPi;
}

}  // namespace

std::optional<CircularProgress::LineCap> CircularProgress::lineCapFromRawValue(int rawValue) {
    // square is LineCap's last case, so raw values 0 to 2 map to cases.
    return caseWithRawValue(rawValue, LineCap::square);
}

std::optional<CircularProgress::Orientation> CircularProgress::orientationFromRawValue(int rawValue) {
    // bottom is Orientation's last case, so raw values 0 to 3 map to cases.
    return caseWithRawValue(rawValue, Orientation::bottom);
}

CircularProgress::CircularProgress(QWidget* parent)
    : ui::View(parent),
      percentLabel_(new ui::Label),
      titleLabel_(new ui::Label),
      backgroundShapeColor_(faintWhite()),
      progressShapeColor_(AppColor::accent()),
      percentColor_(faintWhite()),
      titleColor_(faintWhite()) {
    // The call runs from the constructor, so C++ dispatches it to this class's setUpLayers even
    // when a subclass overrides it.
    setUpLayers();
}

CircularProgress::~CircularProgress() = default;

void CircularProgress::setUpLayers() {
    backgroundShape_ = std::make_shared<ui::ShapeLayer>();
    backgroundShape_->setFillColor(Qt::transparent);
    backgroundShape_->setStrokeColor(backgroundShapeColor_);
    layer().addSublayer(backgroundShape_);

    progressShape_ = std::make_shared<ui::ShapeLayer>();
    progressShape_->setFillColor(Qt::transparent);
    progressShape_->setStrokeStart(0.0);
    // The ring starts at 0.1, so a new ring shows a sliver and the percent label reads "10.0%".
    progressShape_->setStrokeEnd(0.1);
    layer().addSublayer(progressShape_);

    // The bounds at construction may not be final, so layoutSubviews sets this frame again from
    // the current bounds.
    percentLabel_->setFrame(bounds());
    percentLabel_->setTextAlignment(ui::TextAlignment::Center);
    percentLabel_->setText(QString::asprintf("%.1f%%", 100 * progressShape_->strokeEnd()));
    percentLabel_->setFont(ui::Font::system(10));
    percentLabel_->setNumberOfLines(0);
    addSubview(percentLabel_);

    // The title starts 100 wide and 21 high, centred at the bottom edge. Layout later moves it
    // into a 42-high slot.
    titleLabel_->setFrame(
        QRectF((bounds().width() - titleLabelWidth_) * 0.5, bounds().height() - 21, titleLabelWidth_, 21));
    titleLabel_->setTextAlignment(ui::TextAlignment::Center);
    titleLabel_->setText(title_);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    addSubview(titleLabel_);
}

void CircularProgress::layoutSubviews() {
    ui::View::layoutSubviews();
    // The path rectangle is inset by half the line width so the stroke stays inside the bounds.
    // 100-point bounds with a width of 4 give a radius of 48.
    backgroundShape_->setFrame(bounds());
    progressShape_->setFrame(bounds());
    const double half = lineWidth_ * 0.5;
    const QPainterPath path = arcPath(bounds().adjusted(half, half, -half, -half));
    backgroundShape_->setPath(path);
    progressShape_->setPath(path);
    // The title is placed in the bottom slot first; applyStyle then animates it to the top slot
    // when the orientation is top.
    titleLabel_->setFrame(titleSlot(bounds().height() - 50));
    // applyStyle runs after the new frames so the title slot and the rotation use the current
    // bounds.
    applyStyle();
    percentLabel_->setFrame(bounds());
}

QPainterPath CircularProgress::arcPath(const QRectF& rect) const {
    // With a spaceDegree_ of 10 the arc runs from 100° to 440°, leaving a 20° gap centred on the
    // start point at 90°.
    const double gap = spaceDegree_ * kPi / 180;
    const double start = gap + kPi / 2;
    const double end = (360 - spaceDegree_) * (kPi / 180) + kPi / 2;
    const double radius = rect.width() / 2;
    // The counterclockwise branch swaps the ends and the direction, so the stroke end grows the
    // other way round the same arc.
    return clockwise_ ? ui::arcPath(rect.center(), radius, start, end, true)
                      : ui::arcPath(rect.center(), radius, end, start, false);
}

void CircularProgress::applyStyle() {
    backgroundShape_->setLineWidth(lineWidth_);
    backgroundShape_->setStrokeColor(backgroundShapeColor_);
    backgroundShape_->setLineCap(penCap(lineCap_));
    progressShape_->setStrokeColor(progressShapeColor_);
    // The arc is inset_ thinner than the track, so a width of 4 with an inset of 1 gives a 3-point
    // arc.
    progressShape_->setLineWidth(lineWidth_ - inset_);
    progressShape_->setLineCap(penCap(lineCap_));

    // The title shows only for the top and bottom orientations; left and right hide it.
    const bool titleShown = orientation_ == Orientation::top || orientation_ == Orientation::bottom;
    titleLabel_->setHidden(!titleShown);
    if (titleShown) {
        const QRectF slot = titleSlot(orientation_ == Orientation::top ? 0 : bounds().height() - 50);
        // The guarded pointer makes the deferred move do nothing if the label is destroyed before
        // it runs.
        QPointer<ui::Label> label = titleLabel_;
        // Moves the title into its slot through the animator over 0.3 s with the near-critical
        // spring.
        ui::Animator::current().animate(kTitleMove, ui::Animator::Duration::zero(), kTitleSpring,
                                        [label, slot] {
                                            if (label) {
                                                label->setFrame(slot);
                                            }
                                        },
                                        {});
    }
    // Both layers get the same turn so the gap in the track and the start of the arc stay lined
    // up.
    const QTransform turn = QTransform().rotateRadians(rotation(orientation_));
    progressShape_->setTransform(turn);
    backgroundShape_->setTransform(turn);
}

QRectF CircularProgress::titleSlot(double y) const {
    // The slot is 42 high, enough for the title's two lines, and titleLabelWidth_ wide, centred
    // across the view.
    return QRectF((bounds().width() - titleLabelWidth_) * 0.5, y, titleLabelWidth_, 42);
}

double CircularProgress::progress() const {
    return progressShape_->strokeEnd();
}

void CircularProgress::setProgress(double progress) {
    progressShape_->setStrokeEnd(progress);
}

void CircularProgress::setProgress(double progress, bool animated) {
    // This returns before the label or layer changes, so a value above 1 leaves both as they were.
    if (progress > 1.0) {
        return;
    }
    const double now = ui::currentMediaTime();
    // Mid-animation the arc continues from what is on screen, not from the
    // value it was heading for.
    const double current = progressShape_->isAnimating(now)
                               ? progressShape_->presentationValue(ui::KeyPath::StrokeEnd, now)
                               : progressShape_->strokeEnd();
    // The duration scales with the distance left. Moving from 0.2 to 0.7 with a completeDuration
    // of 2 s takes 1 s.
    const double duration = std::abs(progress - current) * completeDuration_;
    // The text and the model value change at once, so without animation the arc simply jumps to
    // the new value.
    percentLabel_->setText(percentText(progress));
    progressShape_->setStrokeEnd(progress);
    if (!animated) {
        return;
    }
    // The animation starts from the on-screen value so a new call mid-flight does not snap back.
    progressAnimation_.setFromValue(current);
    progressAnimation_.setToValue(progress);
    progressAnimation_.setDuration(duration);
    progressShape_->addAnimation(progressAnimation_, kStrokeEndKey);
}

QString CircularProgress::percentText(double progress) const {
    // The format is checked on every call. A rejected format falls back here without being
    // overwritten, so the getter still returns what was set.
    const QString& format = takesOneNumber(percentLabelFormat_) ? percentLabelFormat_ : kDefaultPercentFormat;
    // asprintf takes a C string, so the format is converted to UTF-8 for the call.
    return QString::asprintf(format.toUtf8().constData(), 100 * progress);
}

void CircularProgress::setClockwise(bool clockwise) {
    clockwise_ = clockwise;
    // The direction is part of the path, so the path is rebuilt and the style is reapplied.
    layoutSubviews();
}

void CircularProgress::setBackgroundShapeColor(const QColor& color) {
    backgroundShapeColor_ = color;
    applyStyle();
}

void CircularProgress::setProgressShapeColor(const QColor& color) {
    progressShapeColor_ = color;
    applyStyle();
}

void CircularProgress::setLineWidth(double width) {
    lineWidth_ = width;
    applyStyle();
}

void CircularProgress::setSpaceDegree(double degrees) {
    spaceDegree_ = degrees;
    // The gap changes the arc's ends, so the path has to be rebuilt and not only restyled.
    layoutSubviews();
    applyStyle();
}

void CircularProgress::setInset(double inset) {
    inset_ = inset;
    applyStyle();
}

void CircularProgress::setPercentLabelFormat(const QString& format) {
    percentLabelFormat_ = format;
    // The text is refreshed from the model stroke end, not from any value mid-animation.
    percentLabel_->setText(percentText(progressShape_->strokeEnd()));
}

void CircularProgress::setPercentColor(const QColor& color) {
    percentColor_ = color;
    percentLabel_->setTextColor(color);
}

void CircularProgress::setTitle(const QString& title) {
    title_ = title;
    titleLabel_->setText(title);
}

void CircularProgress::setTitleColor(const QColor& color) {
    titleColor_ = color;
    titleLabel_->setTextColor(color);
}

void CircularProgress::setFont(const ui::Font& font) {
    // One font serves both labels.
    font_ = font;
    titleLabel_->setFont(font);
    percentLabel_->setFont(font);
}

}  // namespace varnoli
