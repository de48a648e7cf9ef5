/*
 * Draws one playlist tile: an image view fills the cell with a random gradient over it, and the
 * title and song count sit in white at the bottom. gradientCopy hands the playlist page a fresh
 * layer with the same gradient, so the page shows the tile's colours while the tile keeps its own
 * layer.
 */
#include "screens/my-playlist/cells/MyPlaylistCell.h"

#include "common/AppColor.h"
#include "common/Gradient.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

constexpr double kCornerRadius = 12;
constexpr double kPadding = 12;

}  // namespace

MyPlaylistCell::MyPlaylistCell()
    : imageIV(new ui::ImageView), titleLabel(new ui::Label), subtitleLabel(new ui::Label) {
    imageIV->setClipsToBounds(true);
    imageIV->setCornarRadius(kCornerRadius);
    titleLabel->setFont(ui::Font::system(16, ui::Font::Weight::Bold));
    titleLabel->setTextColor(AppColor::white());
    subtitleLabel->setFont(ui::Font::system(13));
    subtitleLabel->setTextColor(AppColor::white());
    contentView()->addSubview(imageIV);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(subtitleLabel);
}

void MyPlaylistCell::awakeFromNib() {
    setBackgroundColor(QColor::fromRgbF(0.537f, 0.421f, 1.0f));
    setCornarRadius(kCornerRadius);
    // Each tile gets its own random gradient, and layoutSubviews resizes it with the cell.
    gradientLayer = Gradient::randomGradient();
    gradientLayer->setFrame(QRectF(QPointF(0, 0), imageIV->bounds().size()));
    gradientLayer->setOpacity(0.9);
    imageIV->layer().insertSublayer(gradientLayer, 1);
    imageIV->setBackgroundColor(QColor::fromRgbF(0.851f, 0.851f, 0.851f));
}

void MyPlaylistCell::configure(const std::optional<QString>& name,
                               const std::optional<QList<UserPlaylistSongModel>>& songs) {
    titleLabel->setText(name.value_or(QString()));
    // A playlist without song data counts as zero songs.
    subtitleLabel->setText(QStringLiteral("Total song : %1").arg(songs ? songs->size() : 0));
}

std::shared_ptr<ui::GradientLayer> MyPlaylistCell::gradientCopy() const {
    // Only the gradient's colours, stops, direction and transform are copied; frame and opacity
    // are not.
    auto copy = std::make_shared<ui::GradientLayer>();
    copy->setColors(gradientLayer->colors());
    copy->setLocations(gradientLayer->locations());
    copy->setStartPoint(gradientLayer->startPoint());
    copy->setEndPoint(gradientLayer->endPoint());
    copy->setTransform(gradientLayer->transform());
    return copy;
}

void MyPlaylistCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    imageIV->setFrame(bounds);
    gradientLayer->setFrame(QRectF(QPointF(0, 0), bounds.size()));
    // For a 171 by 85 tile, the subtitle is 147 wide at y 55 (85 - 12 - 18) and the title sits at
    // y 31, leaving 2 points between them.
    const double width = std::max(0.0, bounds.width() - 2 * kPadding);
    subtitleLabel->setFrame(QRectF(kPadding, bounds.height() - kPadding - 18, width, 18));
    titleLabel->setFrame(QRectF(kPadding, subtitleLabel->frame().top() - 24, width, 22));
}

}  // namespace varnoli
