/*
 * Builds and runs the more-menu sheet. loadView creates the header views, the table and the close
 * button, and viewDidLoad fixes the rows once: rowsToShow picks them, withStoreState turns
 * recorded actions into their undo forms, and a MoreMenuAdapter built from the result serves the
 * table and reports taps through onMenuSelected. viewDidLayoutSubviews places everything at fixed
 * offsets from the top, and a tap is forwarded to the weakly held delegate through a
 * member-pointer table indexed by MenuItemType.
 */
#include "common/MoreMenuVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/MenuCell.h"
#include "common/MoreMenuStoreState.h"
#include "core/ImageViewLoading.h"
#include "platform/Url.h"
#include "ui/BottomSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <array>

namespace varnoli {

namespace {

constexpr double kCornerRadius = 16;
constexpr double kTableInset = 16;
// The header above the rows; with the table's insets it makes the fixed height.
constexpr double kHeaderHeight = MoreMenuVC::kFixedHeight - 2 * kTableInset;
constexpr double kArtworkTop = 32;
constexpr double kArtworkSide = 180;
constexpr double kTextMargin = 24;
// The title starts at 232 (32 + 180 + 20) and the subtitle at 260 (232 + 24 + 4).
constexpr double kTitleTop = kArtworkTop + kArtworkSide + 20;
constexpr double kTitleHeight = 24;
constexpr double kSubtitleTop = kTitleTop + kTitleHeight + 4;
constexpr double kSubtitleHeight = 20;
constexpr double kCloseSide = 32;
constexpr double kCloseMargin = 12;
constexpr int kArtworkPixels = 300;

using ContentOperation = void (MoreMenuDelegate::*)(const AnyContent&);

// By MenuItemType, up to the delete-playlist row, which takes no item.
constexpr std::array<ContentOperation, 12> kContentOperations = {
    &MoreMenuDelegate::onOfflineDownload, &MoreMenuDelegate::onRemoveDownload,
    &MoreMenuDelegate::onAddFavourite,    &MoreMenuDelegate::onRemoveFavourite,
    &MoreMenuDelegate::onAddWatchLater,   &MoreMenuDelegate::onRemoveWatchLater,
    &MoreMenuDelegate::onAddToPlaylist,   &MoreMenuDelegate::onAddToQueue,
    &MoreMenuDelegate::onGotoAlbum,       &MoreMenuDelegate::onGotoArtist,
    &MoreMenuDelegate::onShare,           &MoreMenuDelegate::onRemoveFromPlaylist,
};

// Catalogue pictures of these kinds come in sizes; others are used as given.
bool hasSizedArtwork(ContentType kind) {
    switch (kind) {
        case ContentType::s:
        case ContentType::podcast:
        case ContentType::a:
        case ContentType::p:
        case ContentType::r:
            return true;
        default:
            return false;
    }
}

}  // namespace

MoreMenuVC::MoreMenuVC(QObject* parent) : ui::ViewController(parent) {}

MoreMenuVC::~MoreMenuVC() = default;

void MoreMenuVC::loadView() {
    auto* root = new ui::View;
    root->setBackgroundColor(AppColor::white());
    root->layer().setCornerRadius(kCornerRadius);

    // The holder leaves clipping off so its shadow, drawn 28 points low, is not cut at its bounds.
    // The artwork inside clips to its own rounded corners instead.
    shadowView = new ui::View;
    shadowView->setClipsToBounds(false);
    ui::Layer& shadow = shadowView->layer();
    shadow.setShadowColor(QColor::fromRgbF(0, 0, 0, 0.25));
    shadow.setShadowOpacity(1.0);
    shadow.setShadowRadius(36);
    shadow.setShadowOffset(QPointF(0, 28));
    root->addSubview(shadowView);

    iconIV = new ui::ImageView;
    iconIV->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconIV->layer().setCornerRadius(kCornerRadius);
    iconIV->setClipsToBounds(true);
    shadowView->addSubview(iconIV);

    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Semibold));
    titleLabel->setTextColor(AppColor::textPrimary());
    titleLabel->setTextAlignment(ui::TextAlignment::Center);
    root->addSubview(titleLabel);

    subtitleLabel = new ui::Label;
    subtitleLabel->setFont(ui::Font::system(14));
    subtitleLabel->setTextColor(AppColor::textSecondary());
    subtitleLabel->setTextAlignment(ui::TextAlignment::Center);
    root->addSubview(subtitleLabel);

    tableView = new ui::TableView;
    root->addSubview(tableView);

    closeButton = new ui::Button;
    closeButton->setImage(AppImage(AppImage::crossPlaylist).image());
    closeButton->onTap([this] { onClosePressed(); });
    root->addSubview(closeButton);

    setView(root);
}

void MoreMenuVC::viewDidLoad() {
    dataSource_ = rowsToShow();
    // contentType_ must be set before showHeader, which picks the artwork loader by it. Without an
    // item it keeps its default, and the header shows only the placeholder.
    if (contentData) {
        contentType_ = ContentType(contentData->toSongDataModel().contentType);
    }
    showHeader();
    // Store lookups run after the rows are chosen, so the adapter built next sees the undo forms.
    // A menu with no item skips them.
    if (contentData) {
        dataSource_ = withStoreState(std::move(dataSource_), *contentData);
    }
    adapter_ = std::make_unique<MoreMenuAdapter>(dataSource_, this);
    tableView->registerCell<MenuCell>(MoreMenuAdapter::kCellIdentifier);
    tableView->setContentInset({kTableInset, 0, kTableInset, 0});
    tableView->setDataSource(adapter_.get());
    tableView->setDelegate(adapter_.get());
}

void MoreMenuVC::viewDidLayoutSubviews() {
    const double width = view()->bounds().width();
    // Centres the 180-point artwork; on a 375-point sheet it spans x 97.5 to 277.5.
    shadowView->setFrame(QRectF((width - kArtworkSide) / 2, kArtworkTop, kArtworkSide, kArtworkSide));
    iconIV->setFrame(shadowView->bounds());
    titleLabel->setFrame(QRectF(kTextMargin, kTitleTop, width - 2 * kTextMargin, kTitleHeight));
    subtitleLabel->setFrame(QRectF(kTextMargin, kSubtitleTop, width - 2 * kTextMargin, kSubtitleHeight));
    closeButton->setFrame(QRectF(width - kCloseMargin - kCloseSide, kCloseMargin, kCloseSide, kCloseSide));
    // The table fills everything under the header. On a sheet shorter than 307 points its height
    // clamps to zero instead of going negative.
    tableView->setFrame(
        QRectF(0, kHeaderHeight, width, std::max(0.0, view()->bounds().height() - kHeaderHeight)));
}

void MoreMenuVC::onClosePressed() {
    ui::BottomSheetPresenter::current().dismiss();
}

void MoreMenuVC::onMenuSelected(MenuItemType type) {
    MoreMenuDelegate* target = delegate.get();
    // The delegate is held weakly; once it is gone, a tap does nothing.
    if (target == nullptr) {
        return;
    }
    // Delete-playlist is the one row whose operation takes no item, and it lies past the table's
    // twelve entries. Every other type indexes kContentOperations by its enum value, for example
    // gotoArtist (9) calls onGotoArtist. Without an item those rows do nothing.
    if (type == MenuItemType::deletePlaylist) {
        target->onDeletePlaylist();
    } else if (contentData) {
        (target->*kContentOperations[std::to_underlying(type)])(*contentData);
    }
}

QList<MoreMenuModel> MoreMenuVC::rowsToShow() const {
    // A user playlist's own menu has a single delete row, whatever item is set. Otherwise, no item
    // means no rows.
    if (menuFrom == MenuFromType::UserPlaylist && isUserPlaylist) {
        return {MoreMenuModel::of(MenuItemType::deletePlaylist)};
    }
    return contentData ? buildMenuItems(*contentData, menuFrom) : QList<MoreMenuModel>();
}

void MoreMenuVC::showHeader() {
    const QImage placeholder = AppImage(AppImage::tmp).image();
    // Without an item only the placeholder is set, and the title and subtitle keep whatever text
    // they had.
    if (!contentData) {
        iconIV->setImage(placeholder);
        return;
    }
    const SongDataModel& item = contentData->toSongDataModel();
    titleLabel->setText(item.title);
    subtitleLabel->setText(item.artistname.value_or(QString()));
    // Catalogue kinds are requested at 300 pixels; other kinds treat the image field as a plain
    // URL. Both calls are given the placeholder.
    if (hasSizedArtwork(contentType_)) {
        loadSizedImage(*iconIV, item.image, kArtworkPixels, placeholder);
    } else {
        loadImage(*iconIV, platform::makeUrl(item.image), placeholder);
    }
}

}  // namespace varnoli
