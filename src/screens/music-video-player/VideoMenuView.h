#pragma once

#include "common/AppImage.h"
#include "ui/View.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace varnoli {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One option of the music-video option bar: an icon above a short caption,
// tappable as a whole.
class VideoMenuView : public ui::View {
    Q_OBJECT

public:
    static constexpr double kIconSide = 24;
    static constexpr double kSpacing = 4;

    explicit VideoMenuView(QWidget* parent = nullptr);

    ui::Label* titleLabel;
    ui::ImageView* iconIV;
    // Told of every tap, with the option tapped.
    std::function<void(VideoMenuView&)> listener;

    const QString& title() const { return title_; }
    // Shown at once.
    void setTitle(const QString& title);
    const std::optional<QImage>& icon() const { return icon_; }
    // Shown at once; none empties the picture.
    void setIcon(std::optional<QImage> icon);

    // Shows `title` and the asset's picture (none when the resources lack it)
    // without touching the title and icon fields, so a state shown for a
    // moment does not replace what the option was set up with.
    void configure(const QString& title, AppImage icon);

    void tapGesture();

protected:
    void layoutSubviews() override;

private:
    QString title_;
    std::optional<QImage> icon_;
};

}  // namespace varnoli
