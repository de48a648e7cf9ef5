#pragma once

#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/ShapedLine.h"

#include <QImage>

#include <optional>

namespace varnoli::ui {

class TextMeasurer;

// A tappable image and title, each settable per control state. However small
// it is drawn, a button takes the touches within minimumHitArea about its
// centre: a press in that margin goes to it rather than to what lies behind.
class Button : public Control {
    Q_OBJECT

public:
    static constexpr QSizeF minimumHitArea{50, 50};

    explicit Button(QWidget* parent = nullptr);

    QString title(int state = Normal) const { return titles_.value(state); }
    void setTitle(const QString& title, int state = Normal);
    QString currentTitle() const { return title(state()); }
    QColor titleColor(int state = Normal) const { return titleColors_.value(state, Qt::white); }
    void setTitleColor(const QColor& color, int state = Normal);
    QImage image(int state = Normal) const { return images_.value(state); }
    void setImage(const QImage& image, int state = Normal);
    // One image whatever the state, in place of any set per state; a null
    // image shows none.
    void setImageForAllStates(const QImage& image);
    QImage currentImage() const { return image(state()); }
    // How opaque the title and the image are drawn, apart from the button's own alpha.
    double titleAlpha() const { return titleAlpha_; }
    void setTitleAlpha(double alpha);
    double imageAlpha() const { return imageAlpha_; }
    void setImageAlpha(double alpha);

    Font titleFont() const { return titleFont_; }
    void setTitleFont(const Font& font);
    // Paints the images in this colour when valid.
    QColor tintColor() const { return tintColor_; }
    void setTintColor(const QColor& color);

    // Taps: the action runs on every touch that ends inside an enabled button.
    void onTap(std::function<void()> action) { addAction(Event::TouchUpInside, std::move(action)); }

    QSizeF sizeThatFits(const QSizeF& size) const override;
    // The bounds, grown about their centre to at least minimumHitArea.
    bool pointInside(const QPointF& point) const override;

protected:
    void draw(QPainter& painter) override;

private:
    // The title as last drawn, shaped and measured, and what for: buttons in
    // list rows draw the same title every frame.
    struct ShownTitle {
        QString text;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const TextMeasurer* measurer = nullptr;
        QSizeF size;
        ShapedLine line;
    };
    // The image as last tinted, and from what.
    struct TintedImage {
        qint64 source = 0;
        QRgb tint = 0;
        QImage image;
    };

    // The picture and title side by side, the title `titleSize` large.
    static QSizeF contentSize(const QImage& image, const QString& title, const QSizeF& titleSize);
    // Leaves the painter's font set to the title's.
    const ShownTitle& shownTitle(QPainter& painter, const QString& title);
    const QImage& tinted(const QImage& image);

    StateValues<QString> titles_;
    StateValues<QColor> titleColors_;
    StateValues<QImage> images_;
    Font titleFont_ = Font::system(15, Font::Weight::Medium);
    QColor tintColor_;
    double titleAlpha_ = 1;
    double imageAlpha_ = 1;
    std::optional<ShownTitle> shownTitle_;
    std::optional<TintedImage> tinted_;
};

}  // namespace varnoli::ui
