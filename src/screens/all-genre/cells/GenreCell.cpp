/*
 * A genre card: a picture area with a gradient layer, and a bold title. The constructor adds the
 * subviews, `awakeFromNib` styles them and adds the gradient, and `layoutSubviews` sizes all three
 * to the card.
 */
#include "screens/all-genre/cells/GenreCell.h"

#include "common/AppColor.h"
#include "common/Gradient.h"
#include "ui/GradientLayer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {

constexpr double kTitleInset = 12;

}  // namespace

GenreCell::GenreCell(QWidget* parent) : ui::CollectionViewCell(parent) {
    imageIV = new ui::ImageView;
    contentView()->addSubview(imageIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(16, ui::Font::Weight::Bold));
    contentView()->addSubview(titleLabel);
}

void GenreCell::awakeFromNib() {
    // A solid colour stays behind everything the picture area leaves uncovered.
    setBackgroundColor(QColor::fromRgbF(0.537f, 0.421f, 1.0f));
    setCornarRadius(12);
    setClipsToBounds(true);

    // A new random gradient is picked each time `awakeFromNib` runs, not on reuse.
    gradientLayer = Gradient::randomGradient();
    // The gradient goes in at sublayer index 1 of the picture's layer.
    imageIV->layer().insertSublayer(gradientLayer, 1);
    imageIV->setBackgroundColor(QColor::fromRgbF(0.851f, 0.851f, 0.851f));
    titleLabel->setTextColor(AppColor::white());
}

void GenreCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    imageIV->setFrame(bounds());
    titleLabel->setFrame(bounds().adjusted(kTitleInset, 0, -kTitleInset, 0));
    // The overlay follows the picture area's size.
    if (gradientLayer != nullptr) {
        gradientLayer->setFrame(imageIV->bounds());
    }
}

}  // namespace varnoli
