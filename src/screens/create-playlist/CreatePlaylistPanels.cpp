// The sheet's looks: its three panels and where their contents sit.
#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/TextKeys.h"
#include "screens/create-playlist/CreatePlaylistVC.h"
#include "screens/create-playlist/SheetPanel.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <algorithm>

namespace varnoli {

namespace {

constexpr double kMargin = 20;
constexpr double kButtonHeight = 48;
constexpr double kFieldHeight = 48;
constexpr double kListTop = 96;
constexpr double kIconSide = 72;

// Every panel's close button cancels the whole sheet, not just that panel, and each panel joins
// the root in the order it is made.
SheetPanel* makePanel(ui::View& root, CreatePlaylistVC& sheet) {
    auto* panel = new SheetPanel;
    panel->closeButton->onTap([&sheet] { sheet.onCancelPressed(); });
    root.addSubview(panel);
    return panel;
}

// Titles start with no text; viewDidLoad sets it.
ui::Label* makeTitle(ui::View& panel) {
    auto* label = new ui::Label;
    label->setFont(ui::Font::system(20, ui::Font::Weight::Bold));
    label->setTextColor(AppColor::textPrimary());
    panel.addSubview(label);
    return label;
}

// The caller sets colour and tap: the empty panel's button is accent-coloured, while the save
// button starts inactive.
ui::Button* makeActionButton(ui::View& panel) {
    auto* button = new ui::Button;
    button->setTitleFont(ui::Font::system(16, ui::Font::Weight::Semibold));
    button->setCornarRadius(kButtonHeight / 2);
    panel.addSubview(button);
    return button;
}

// A row inset by the 20-point margin on both sides: on a 375-point panel it gets x 20 and width
// 335.
QRectF fullWidth(const ui::View& panel, double top, double height) {
    return QRectF(kMargin, top, panel.bounds().width() - 2 * kMargin, height);
}

}  // namespace

void CreatePlaylistVC::loadView() {
    auto* root = new ui::View;
    // A translucent black backdrop, alpha 102 of 255 (about 40%), shows behind the panels.
    root->setBackgroundColor(QColor(0, 0, 0, 102));
    buildPanels(*root);
    setView(root);
}

// Panels are made in the order list, empty, create.
void CreatePlaylistVC::buildPanels(ui::View& root) {
    playlistView = makePanel(root, *this);
    addToPlaylistLabel = makeTitle(*playlistView);
    addToPlaylistSubtitleLabel = new ui::Label;
    addToPlaylistSubtitleLabel->setFont(ui::Font::system(14));
    addToPlaylistSubtitleLabel->setTextColor(AppColor::textSecondary());
    playlistView->addSubview(addToPlaylistSubtitleLabel);
    collectionView = new ui::CollectionView;
    // No top inset, so rows start at the list's top edge; 16 points on the sides and bottom.
    collectionView->setContentInset(ui::EdgeInsets{.top = 0, .left = 16, .bottom = 16, .right = 16});
    playlistView->addSubview(collectionView);
    // The loader sits over the list; viewDidAppear starts it and the reply handlers stop it.
    loader = new ui::ActivityIndicator;
    playlistView->addSubview(loader);

    emptyView = makePanel(root, *this);
    emptyIcon_ = new ui::ImageView;
    auto* icon = emptyIcon_.data();
    icon->setImage(AppImage(AppImage::libraryAdd).image());
    icon->setContentMode(ui::ContentMode::ScaleAspectFit);
    emptyView->addSubview(icon);
    createPlayListButton = makeActionButton(*emptyView);
    createPlayListButton->setBackgroundColor(AppColor::accent());
    createPlayListButton->onTap([this] { onCreateButtonPressed(); });

    createView = makePanel(root, *this);
    createPlaylistLabel = makeTitle(*createView);
    playlistNameTextField = new ui::TextField;
    playlistNameTextField->setPlaceholder(localized(PlaylistSheetKey::TypePlaylistName));
    playlistNameTextField->setReturnKeyType(ui::TextField::ReturnKey::Done);
    playlistNameTextField->setBackgroundColor(AppColor::background());
    playlistNameTextField->setCornarRadius(8);
    createView->addSubview(playlistNameTextField);
    saveButton = makeActionButton(*createView);
    // Save starts in the inactive fill; showNameValid swaps in the accent once a name is typed.
    saveButton->setBackgroundColor(AppColor::inactiveFill());
    saveButton->onTap([this] { onSaveButtonPressed(); });
}

// A panel's bottom offset is how far its bottom edge sits above the sheet's:
// minus its height hides it just below.
void CreatePlaylistVC::viewDidLayoutSubviews() {
    // Example: a 350-point panel with offset -350 on an 800-point view gets y = 800 - 350 + 350 =
    // 800, just off the bottom; with offset 0 it gets y = 450.
    const QRectF bounds = view()->bounds();
    const auto place = [&bounds](ui::View& panel, double height, double bottomOffset) {
        panel.setFrame(QRectF(0, bounds.height() - height - bottomOffset, bounds.width(), height));
    };
    // Only the list panel's height varies; the other two keep their fixed heights.
    place(*playlistView, playlistHeightConstraint.constant(), playlistBottomConstraint.constant());
    place(*emptyView, EMPTY_HEIGHT, emptyBottomConstraint.constant());
    place(*createView, CREATE_HEIGHT, createBottomConstraint.constant());

    addToPlaylistLabel->setFrame(fullWidth(*playlistView, kMargin, 28));
    addToPlaylistSubtitleLabel->setFrame(fullWidth(*playlistView, 52, 20));
    // The list spans the full width, unlike the margined rows. Its height is clamped at zero so a
    // short panel cannot give it a negative frame; at the minimum height it gets 350 - 96 - 20 =
    // 234.
    collectionView->setFrame(QRectF(0, kListTop, bounds.width(),
                                    std::max(0.0, playlistView->bounds().height() - kListTop - kMargin)));
    // A 40-point loader, centred horizontally and 20 points into the list area.
    loader->setFrame(QRectF(bounds.width() / 2 - 20, kListTop + 20, 40, 40));

    emptyIcon_->setFrame(QRectF((bounds.width() - kIconSide) / 2, 80, kIconSide, kIconSide));
    // The button ends 40 points above the panel's bottom: y = 350 - 40 - 48 = 262.
    createPlayListButton->setFrame(
        fullWidth(*emptyView, EMPTY_HEIGHT - 2 * kMargin - kButtonHeight, kButtonHeight));

    createPlaylistLabel->setFrame(fullWidth(*createView, kMargin, 28));
    playlistNameTextField->setFrame(fullWidth(*createView, 76, kFieldHeight));
    // Same rule on the 250-point create panel: y = 250 - 40 - 48 = 162, below the field that ends
    // at 124.
    saveButton->setFrame(fullWidth(*createView, CREATE_HEIGHT - 2 * kMargin - kButtonHeight, kButtonHeight));
}

}  // namespace varnoli
