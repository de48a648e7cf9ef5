#include "common/DiscoveryListVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "coordinator/MainCoordinator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/ImageAssets.h"
#include "ui/Label.h"
#include "ui/Toast.h"

namespace varnoli {

namespace {

constexpr double kBarHeight = 56;
constexpr double kBarButtonSide = 44;
constexpr double kBarMargin = 8;
constexpr QSize kIconPixels{24, 24};

ui::Button* barButton(const QImage& icon) {
    auto* button = new ui::Button;
    button->setImage(icon);
    return button;
}

}  // namespace

DiscoveryListVC::DiscoveryListVC(Back back) : back_(back) {}

void DiscoveryListVC::loadView() {
    auto* root = new ui::View;
    root->setBackgroundColor(AppColor::background());

    navBar = new ui::View;
    backButton = barButton(ui::imageNamed(QStringLiteral("back"), kIconPixels));
    backButton->onTap([this] { onBackPressed(); });
    searchButton = barButton(AppImage(AppImage::search).image(kIconPixels));
    searchButton->onTap([this] { onSearchPressed(); });
    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Semibold));
    titleLabel->setTextColor(AppColor::textPrimary());
    navBar->addSubview(backButton);
    navBar->addSubview(titleLabel);
    navBar->addSubview(searchButton);
    root->addSubview(navBar);

    collectionView = new ui::CollectionView;
    root->addSubview(collectionView);
    setView(root);
}

void DiscoveryListVC::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    navBar->setFrame(QRectF(0, 0, bounds.width(), kBarHeight));
    const double buttonTop = (kBarHeight - kBarButtonSide) / 2;
    backButton->setFrame(QRectF(kBarMargin, buttonTop, kBarButtonSide, kBarButtonSide));
    searchButton->setFrame(
        QRectF(bounds.width() - kBarMargin - kBarButtonSide, buttonTop, kBarButtonSide, kBarButtonSide));
    const double titleLeft = kBarMargin + kBarButtonSide + kBarMargin;
    titleLabel->setFrame(QRectF(titleLeft, 0, std::max(0.0, bounds.width() - 2 * titleLeft), kBarHeight));
    layoutContent(bounds.adjusted(0, kBarHeight, 0, 0));
}

void DiscoveryListVC::layoutContent(const QRectF& area) {
    collectionView->setFrame(area);
}

void DiscoveryListVC::onBackPressed() {
    const bool pops =
        back_ == Back::pop || (back_ == Back::popOrDismiss && navigationController() != nullptr);
    if (!pops) {
        dismiss(true);
        return;
    }
    if (const std::shared_ptr<MainCoordinator> coordinator = liveCoordinator()) {
        coordinator->pop(true);
    }
}

void DiscoveryListVC::onSearchPressed() {
    if (const std::shared_ptr<MainCoordinator> coordinator = liveCoordinator()) {
        coordinator->gotoSearch();
    }
}

void DiscoveryListVC::onFailed(const QString& error) {
    ui::ToastPresenter::current().show(*view(), error);
}

}  // namespace varnoli
