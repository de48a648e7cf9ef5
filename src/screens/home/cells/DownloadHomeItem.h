#pragma once

#include "ui/View.h"

#include <QImage>

#include <functional>
#include <optional>

namespace varnoli {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// An icon above a title that reports taps: one shortcut of the library row.
// It knows nothing of where a tap leads.
class DownloadHomeItem : public ui::View {
    Q_OBJECT

public:
    static constexpr double kIconSide = 36;
    static constexpr double kGap = 8;

    explicit DownloadHomeItem(QWidget* parent = nullptr);

    ui::ImageView* imageIV;
    ui::Label* titleLabel;

    const std::optional<QImage>& icon() const { return icon_; }
    // Shown at once; none empties the picture.
    void setIcon(std::optional<QImage> icon);
    const std::optional<QString>& title() const { return title_; }
    // Shown at once; none clears the label.
    void setTitle(std::optional<QString> title);

    std::function<void(DownloadHomeItem&)> onClick = [](DownloadHomeItem&) {};

    // The tap: hands the tile to `onClick`.
    void onTap() { onClick(*this); }

protected:
    void layoutSubviews() override;

private:
    std::optional<QImage> icon_;
    std::optional<QString> title_;
};

}  // namespace varnoli
