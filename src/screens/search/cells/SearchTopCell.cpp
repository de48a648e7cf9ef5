/*
 * Builds the top-search strip: a bold title over one horizontal line of chips, acting as its own
 * data source and delegate. The chip list is built at construction, then sorted by name length in
 * awakeFromNib. Cell text, chip sizes and taps all index that same list, so they stay in step.
 * Each chip's width is measured in the same font its label uses.
 */
#include "screens/search/cells/SearchTopCell.h"

#include "common/AppColor.h"
#include "screens/search/FeaturedArtists.h"
#include "screens/search/cells/ChipSquareCell.h"
#include "ui/Label.h"
#include "ui/TextMeasurer.h"

#include <algorithm>

namespace varnoli {

namespace {

// Height of the title band; the strip starts right below it.
constexpr double kTitleHeight = 40;
// Extra width added to each chip's text, shared by both sides of the centred label. For example,
// text 60 wide gives a chip 76 wide.
constexpr double kChipPadding = 16;
// Inset on every side of the strip, so it counts twice in the strip's height.
constexpr double kStripInset = 16;

const ui::Font& chipFont() {
    static const ui::Font font = ui::Font::system(18, ui::Font::Weight::Medium);
    return font;
}

QList<TopSearchModel> chips() {
    // The list is indexed 0 to 2 directly, so it must hold at least three artists.
    const auto featured = featuredArtists();
    const auto featuredChip = [](const ArtistDataModel& artist, TopSearchType::Case kind) {
        // An artist without a name gives a chip with empty text.
        return TopSearchModel{artist.artistName.value_or(QString()), {kind, artist}};
    };
    return {
        {QStringLiteral("Artist"), {TopSearchType::Artist, std::nullopt}},
        featuredChip(featured[0], TopSearchType::FeaturedOne),
        {QStringLiteral("Video"), {TopSearchType::Video, std::nullopt}},
        featuredChip(featured[1], TopSearchType::FeaturedTwo),
        featuredChip(featured[2], TopSearchType::FeaturedThree),
    };
}

}  // namespace

SearchTopCell::SearchTopCell()
    : collectionView(new ui::CollectionView), titleLabel(new ui::Label), dataSource(chips()) {
    titleLabel->setText(QStringLiteral("Top Searches"));
    titleLabel->setFont(ui::Font::system(17, ui::Font::Weight::Bold));
    titleLabel->setTextColor(AppColor::textPrimary());
    collectionView->setScrollDirection(ui::ScrollDirection::Horizontal);
    collectionView->setMinimumInteritemSpacing(8);
    collectionView->setMinimumLineSpacing(8);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(collectionView);
}

void SearchTopCell::awakeFromNib() {
    setBackgroundColor(Qt::transparent);
    collectionView->setBackgroundColor(AppColor::white());
    collectionView->layer().setCornerRadius(16);
    collectionView->registerCell<ChipSquareCell>(ChipSquareCell::kReuseIdentifier);
    collectionView->setContentInset(ui::EdgeInsets::all(kStripInset));
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    // Shortest first; chips of one length keep their listed order.
    std::ranges::stable_sort(dataSource, {}, [](const TopSearchModel& chip) { return chip.name.size(); });
}

ui::CollectionViewCell* SearchTopCell::cellForItem(ui::CollectionView& collection,
                                                   const ui::IndexPath& path) {
    auto* chip = collection.dequeueReusableCell<ChipSquareCell>(ChipSquareCell::kReuseIdentifier, path);
    chip->titleLabel->setText(dataSource.at(path.item).name);
    return chip;
}

std::optional<QSizeF> SearchTopCell::sizeForItem(ui::CollectionView&, const ui::IndexPath& path) {
    // The measured height is not used; every chip is kChipHeight tall, which keeps the strip to a
    // single line.
    const QSizeF text = ui::TextMeasurer::current().measure(dataSource.at(path.item).name, chipFont(), 0, 1);
    return QSizeF(text.width() + kChipPadding, kChipHeight);
}

void SearchTopCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    titleLabel->setFrame(QRectF(0, 0, area.width(), kTitleHeight));
    // One line of chips: the strip is a chip high inside its insets.
    collectionView->setFrame(QRectF(0, kTitleHeight, area.width(), kChipHeight + 2 * kStripInset));
}

}  // namespace varnoli
