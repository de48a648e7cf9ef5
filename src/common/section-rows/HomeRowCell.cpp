/*
 * Builds the shared frame of every titled row: a title and a see-all button on a 36-high bar above
 * a sideways list of tiles. The constructor makes the subviews and registers the one tile kind the
 * subclass passes in. awakeFromNib styles the card and only then makes the row its list's data
 * source and delegate, so the list asks the row for nothing before that call. cellForItem dequeues
 * that registered tile and lets the subclass fill it.
 */
#include "common/section-rows/HomeRowCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "common/TextKeys.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/StackView.h"

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;
constexpr double kTitleInset = 16;
// The see-all button keeps this fixed column at the right; the title takes what is left.
constexpr double kSeeAllWidth = 72;

}  // namespace

HomeRowCell::HomeRowCell(QString tileIdentifier, ui::CollectionView::CellFactory makeTile)
    : titleLabel(new ui::Label),
      seeAllStackView(new ui::StackView),
      seeAllButton(new ui::Button),
      collectionView(new ui::CollectionView),
      tileIdentifier_(std::move(tileIdentifier)) {
    titleLabel->setFont(ui::Font::system(17, ui::Font::Weight::Bold));
    seeAllButton->setTitleFont(ui::Font::system(13, ui::Font::Weight::Medium));
    seeAllButton->setTitleColor(AppColor::accent());
    // The tap goes through the virtual onSeeAllPressed, so a subclass can override it instead of
    // setting the closure.
    seeAllButton->onTap([this] { onSeeAllPressed(); });
    seeAllStackView->addArrangedSubview(seeAllButton);
    collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    collectionView->setBackgroundColor(Qt::transparent);
    // cellForItem dequeues under the same identifier, kept in tileIdentifier_, so both must stay
    // the same text.
    collectionView->registerCell(tileIdentifier_, std::move(makeTile));
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(seeAllStackView);
    contentView()->addSubview(collectionView);
}

void HomeRowCell::awakeFromNib() {
    setBackgroundColor(AppColor::white());
    setClipsToBounds(false);
    setCornarRadius(kCornerRadius);
    cardShadow(layer(), 24, QPointF(0, 2));
    titleLabel->setTextColor(AppColor::textPrimary());
    seeAllButton->setTitle(localized(SectionTitleKey::seeAll));
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
}

ui::CollectionViewCell* HomeRowCell::cellForItem(ui::CollectionView& collection, const ui::IndexPath& path) {
    ui::CollectionViewCell* tile = collection.dequeueReusableCell(tileIdentifier_, path);
    fill(*tile, path.item);
    return tile;
}

void HomeRowCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // Example: a 343-wide row leaves the title 343 - 32 - 72 = 239; a row narrower than 104 gives
    // it no width.
    const double titleWidth = std::max(0.0, area.width() - 2 * kTitleInset - kSeeAllWidth);
    // The title and the button both start 12 below the top and end at the foot of the bar, 36 - 12
    // = 24 high.
    titleLabel->setFrame(QRectF(kTitleInset, 12, titleWidth, kTitleBarHeight - 12));
    seeAllStackView->setFrame(
        QRectF(area.width() - kTitleInset - kSeeAllWidth, 12, kSeeAllWidth, kTitleBarHeight - 12));
    // The list takes the rest of the height, clamped so it is never negative.
    collectionView->setFrame(
        QRectF(0, kTitleBarHeight, area.width(), std::max(0.0, area.height() - kTitleBarHeight)));
}

}  // namespace varnoli
