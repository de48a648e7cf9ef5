/*
 * Implements the downloads screen: a filter bar of four tabs with a sliding mark, a view model
 * that loads the chosen tab, and an adapter that shows the result. Choosing a tab bolds it, slides
 * the mark and loads once the slide ends. showDownloads replaces the adapter's list and reloads,
 * and every appearance loads again.
 */
#include "screens/my-download/MyDownloadVC.h"

#include "common/AppColor.h"
#include "common/BackSearchBar.h"
#include "common/TextKeys.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include <chrono>

namespace varnoli {

namespace {

constexpr std::chrono::milliseconds kMarkSlide{300};
constexpr double kTabFontSize = 14;

}  // namespace

MyDownloadVC::MyDownloadVC(MyDownloadVCValues, std::shared_ptr<MainCoordinator> opener)
    : LibraryListVC(MenuFromType::Download, std::move(opener)) {}

MyDownloadVC::~MyDownloadVC() = default;

ui::View* MyDownloadVC::makeFilterBar() {
    auto* bar = new ui::View;
    // Each tab's tap selects it; the button is returned so the screen keeps a pointer to it.
    const auto addTab = [this, bar](ChipTitleKey title, DownloadMenuType tab) {
        auto* button = new ui::Button;
        button->setTitle(localized(title));
        button->setTitleColor(AppColor::textPrimary());
        button->onTap([this, tab] { selectTab(tab); });
        bar->addSubview(button);
        return button;
    };
    // The tab order must match the DownloadMenuType values, because boldenTab and placeMark use
    // the enum as the tab's index.
    allButton = addTab(ChipTitleKey::all, DownloadMenuType::all);
    songsButton = addTab(ChipTitleKey::songs, DownloadMenuType::songs);
    videoButton = addTab(ChipTitleKey::videos, DownloadMenuType::videos);
    podcastButton = addTab(ChipTitleKey::podcast, DownloadMenuType::podcast);
    markView = new ui::View;
    markView->setBackgroundColor(AppColor::accent());
    bar->addSubview(markView);
    return bar;
}

void MyDownloadVC::viewDidLoad() {
    LibraryListVC::viewDidLoad();
    navBar->titleLabel->setText(localized(ScreenTitleKey::myDownloads));
    // The view model and the adapter are made after the base setup, and the adapter is both the
    // data source and the delegate.
    vm = std::make_unique<MyDownloadVM>(this);
    adapter = std::make_unique<MyDownloadAdapter>(this);
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());
    boldenTab(menuType);
}

// Every appearance shows the chosen tab afresh: downloads may have finished
// or gone while another screen was on top.
void MyDownloadVC::viewDidAppear(bool animated) {
    LibraryListVC::viewDidAppear(animated);
    placeMark(menuType);
    vm->load(menuType);
}

void MyDownloadVC::viewDidLayoutSubviews() {
    LibraryListVC::viewDidLayoutSubviews();
    // The width inside the insets on both sides is split into four equal tabs, each short enough
    // to leave room for the mark below it.
    const double width = (view()->bounds().width() - 2 * kTabInset) / double(tabButtons().size());
    const double height = kFilterBarHeight - kMarkHeight;
    double left = kTabInset;
    for (ui::Button* button : tabButtons()) {
        button->setFrame(QRectF(left, 0, width, height));
        left += width;
    }
    placeMark(menuType);
}

void MyDownloadVC::selectTab(DownloadMenuType tab) {
    menuType = tab;
    boldenTab(tab);
    // The QPointer skips both steps if the screen is gone; the load runs when the slide completes,
    // whether or not it finished.
    const QPointer<MyDownloadVC> screen(this);
    ui::Animator::current().animate(
        kMarkSlide,
        [screen, tab] {
            if (screen) {
                screen->placeMark(tab);
            }
        },
        [screen, tab](bool) {
            if (screen) {
                screen->vm->load(tab);
            }
        });
}

void MyDownloadVC::showDownloads(const QList<SongDataModel>& downloads) {
    adapter->dataSource = downloads;
    collectionView->reloadData();
}

void MyDownloadVC::reloadRows() {
    vm->load(menuType);
}

std::array<ui::Button*, 4> MyDownloadVC::tabButtons() const {
    return {allButton, songsButton, videoButton, podcastButton};
}

void MyDownloadVC::boldenTab(DownloadMenuType tab) {
    const std::array buttons = tabButtons();
    for (std::size_t at = 0; at < buttons.size(); ++at) {
        // A tab is chosen when its position equals the enum value.
        const bool chosen = at == std::size_t(tab);
        buttons[at]->setTitleFont(
            ui::Font::system(kTabFontSize, chosen ? ui::Font::Weight::Bold : ui::Font::Weight::Regular));
    }
}

void MyDownloadVC::placeMark(DownloadMenuType tab) {
    // Tabs have equal widths, so the mark's left is the inset plus the index times one tab's
    // width. Before the first layout the buttons are zero wide and the mark has no width.
    const double left = kTabInset + double(tab) * songsButton->bounds().width();
    markView->setFrame(
        QRectF(left, kFilterBarHeight - kMarkHeight, allButton->bounds().width(), kMarkHeight));
}

}  // namespace varnoli
