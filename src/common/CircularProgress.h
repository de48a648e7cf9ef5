#pragma once

#include "ui/Animation.h"
#include "ui/Font.h"
#include "ui/View.h"

#include <QColor>
#include <QPainterPath>
#include <QString>

#include <memory>
#include <optional>

namespace varnoli {

namespace ui {
class Label;
class ShapeLayer;
}  // namespace ui

// The ring that shows how far a download has got: a faint track and, over
// it, an arc whose stroke end is the progress from 0 to 1, with the percent
// in the middle and an optional title above or below. Rows and the player
// drive it only through setProgress().
class CircularProgress : public ui::View {
    Q_OBJECT

public:
    enum class LineCap : int { round = 0, butt = 1, square = 2 };
    // The side of the ring where the arc starts.
    enum class Orientation : int { left = 0, top = 1, right = 2, bottom = 3 };

    // The case with this raw value; none outside the cases.
    static std::optional<LineCap> lineCapFromRawValue(int rawValue);
    static std::optional<Orientation> orientationFromRawValue(int rawValue);

    explicit CircularProgress(QWidget* parent = nullptr);
    ~CircularProgress() override;

    // Fills the view with the percent text.
    const ui::Label& percentLabel() const { return *percentLabel_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    void setTitleLabel(ui::Label* label) { titleLabel_ = label; }

    bool clockwise() const { return clockwise_; }
    void setClockwise(bool clockwise);
    QColor backgroundShapeColor() const { return backgroundShapeColor_; }
    void setBackgroundShapeColor(const QColor& color);
    QColor progressShapeColor() const { return progressShapeColor_; }
    void setProgressShapeColor(const QColor& color);
    // The track's width; the arc is `inset` thinner.
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    // Half the gap left open about the start point, in degrees.
    double spaceDegree() const { return spaceDegree_; }
    void setSpaceDegree(double degrees);
    double inset() const { return inset_; }
    void setInset(double inset);
    // A printf format applied to 100 × the progress; one that does not take
    // exactly one floating-point number shows as the default "%.f%%".
    QString percentLabelFormat() const { return percentLabelFormat_; }
    void setPercentLabelFormat(const QString& format);
    QColor percentColor() const { return percentColor_; }
    void setPercentColor(const QColor& color);
    QString title() const { return title_; }
    void setTitle(const QString& title);
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& color);
    ui::Font font() const { return font_; }
    void setFont(const ui::Font& font);
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    LineCap lineCap() const { return lineCap_; }
    void setLineCap(LineCap cap) { lineCap_ = cap; }
    // Seconds an animation from 0 to 1 takes.
    double completeDuration() const { return completeDuration_; }
    void setCompleteDuration(double seconds) { completeDuration_ = seconds; }

    const std::shared_ptr<ui::ShapeLayer>& backgroundShape() const { return backgroundShape_; }
    const std::shared_ptr<ui::ShapeLayer>& progressShape() const { return progressShape_; }
    const ui::BasicAnimation& progressAnimation() const { return progressAnimation_; }

    // The arc's model stroke end; writing it moves the arc without touching
    // the percent text.
    double progress() const;
    void setProgress(double progress);

    // Shows a new fraction, moving the arc on from where it is on screen when
    // animated. A value above 1 is ignored.
    virtual void setProgress(double progress, bool animated);

protected:
    virtual void setUpLayers();
    virtual void applyStyle();
    virtual QPainterPath arcPath(const QRectF& rect) const;

    void layoutSubviews() override;

private:
    QString percentText(double progress) const;
    QRectF titleSlot(double y) const;

    double titleLabelWidth_ = 100.0;
    ui::Label* percentLabel_;
    ui::Label* titleLabel_;
    bool clockwise_ = true;
    QColor backgroundShapeColor_;
    QColor progressShapeColor_;
    double lineWidth_ = 4.0;
    double spaceDegree_ = 0;
    double inset_ = 0;
    QString percentLabelFormat_ = QStringLiteral("%.f%%");
    QColor percentColor_;
    QString title_;
    QColor titleColor_;
    ui::Font font_ = ui::Font::system(10);
    Orientation orientation_ = Orientation::top;
    LineCap lineCap_ = LineCap::round;
    double completeDuration_ = 2.0;
    std::shared_ptr<ui::ShapeLayer> backgroundShape_;
    std::shared_ptr<ui::ShapeLayer> progressShape_;
    ui::BasicAnimation progressAnimation_{ui::KeyPath::StrokeEnd};
};

}  // namespace varnoli
