/*
 * Runs the search page. loadView builds the bar and list by hand, setupUI creates the adapter and
 * view model with this screen as their delegate, and viewDidLayoutSubviews places everything by
 * fixed metrics. The text field's delegate calls drive searching: a non-empty keyword at the end
 * of editing is searched and recorded, and an empty field returns to trending. The view model
 * answers through setWeeklyTrending, setTrendingVideo, onSuccess and onFailed, and each of these
 * stops the spinner.
 */
#include "screens/search/SearchVC.h"

#include "common/AppColor.h"
#include "common/AppImage.h"
#include "coordinator/MainCoordinator.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "screens/search/SearchHits.h"
#include "screens/search/cells/SearchTopCell.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/DropDown.h"
#include "ui/ImageView.h"
#include "ui/Toast.h"

namespace varnoli {

static_assert(NIBVCProtocol<SearchVC>);

namespace {

constexpr double kBarTop = 8;
constexpr double kMargin = 16;
constexpr double kBackSide = 40;
constexpr double kIconSide = 20;
constexpr double kRowSpacing = 16;

}  // namespace

SearchVC::SearchVC(std::shared_ptr<MainCoordinator> coordinator) : coordinator_(std::move(coordinator)) {
    setTitle(className());
}

// The field outlives this part of the screen while the view goes, and ends
// its editing then: it must not call back into a screen half destroyed.
SearchVC::~SearchVC() {
    if (searchTextEditView) {
        searchTextEditView->setDelegate(nullptr);
    }
}

void SearchVC::loadView() {
    auto* root = new ui::View;

    backButton = new ui::Button;
    backButton->setTitle(QStringLiteral("\u2039"));
    backButton->setTitleFont(ui::Font::system(32));
    backButton->setTitleColor(AppColor::textPrimary());
    backButton->onTap([this] { onBackPressed(); });
    root->addSubview(backButton);

    searchContainer = new ui::View;
    searchContainer->setBackgroundColor(AppColor::white());
    searchContainer->setCornarRadius(12);
    auto* icon = new ui::ImageView;
    icon->setImage(AppImage(AppImage::search).image());
    // The icon is centred in the 44-point bar: (44 - 20) / 2 = 12.
    icon->setFrame(QRectF(12, (kSearchBarHeight - kIconSide) / 2, kIconSide, kIconSide));
    searchContainer->addSubview(icon);
    searchTextEditView = new ui::TextField;
    searchTextEditView->setPlaceholder(QStringLiteral("Artists, songs, videos, podcasts"));
    searchTextEditView->setFont(ui::Font::system(15));
    searchContainer->addSubview(searchTextEditView);
    loader = new ui::ActivityIndicator;
    searchContainer->addSubview(loader);
    root->addSubview(searchContainer);

    collectionView = new ui::CollectionView;
    collectionView->setBackgroundColor(Qt::transparent);
    collectionView->setMinimumLineSpacing(kRowSpacing);
    root->addSubview(collectionView);
    setView(root);
}

void SearchVC::viewDidLoad() {
    view()->setBackgroundColor(AppColor::background());
    setupUI();
    // This must follow setupUI, which creates vm.
    vm->fetchTopTrending();
}

void SearchVC::setupUI() {
    adapter = std::make_unique<SearchAdapter>(this);
    vm = std::make_unique<SearchVM>(this);

    // Cells are registered before the adapter becomes the data source, since its dequeue aborts on
    // an unknown cell.
    SearchAdapter::registerCells(*collectionView);
    collectionView->setContentInset(ui::EdgeInsets::all(16));
    collectionView->setDataSource(adapter.get());
    collectionView->setDelegate(adapter.get());

    searchTextEditView->setDelegate(this);
    searchTextEditView->setReturnKeyType(ui::TextField::ReturnKey::Search);

    keywordList = std::make_unique<ui::DropDown>();
    // The drop-down hangs below the search bar: it is anchored to the bar's container and offset
    // down by the bar's 44 points.
    keywordList->setAnchorView(searchContainer);
    keywordList->setBottomOffset(QPointF(0, kSearchBarHeight));
    // The list starts with the stored keywords; each finished search replaces them with
    // recordKeyword's result.
    keywordList->setDataSource(AppData::shared().searchKeyword());
    keywordList->setSelectionAction([this](int, const QString& keyword) { keywordSelected(keyword); });

    loader->applyTint(AppColor::accent());
}

void SearchVC::viewDidLayoutSubviews() {
    const double width = view()->bounds().width();
    backButton->setFrame(QRectF(kMargin / 2, kBarTop + 2, kBackSide, kBackSide));
    // On a 390-point view the container starts at 8 + 40 + 4 = 52 and is 322 wide. Inside it the
    // field runs from 40 to 282 and the spinner from 290 to 310.
    const double containerLeft = kMargin / 2 + kBackSide + 4;
    searchContainer->setFrame(
        QRectF(containerLeft, kBarTop, width - containerLeft - kMargin, kSearchBarHeight));
    const double fieldLeft = 12 + kIconSide + 8;
    const double loaderSide = 20;
    searchTextEditView->setFrame(QRectF(
        fieldLeft, 0, searchContainer->bounds().width() - fieldLeft - loaderSide - 20, kSearchBarHeight));
    loader->setFrame(QRectF(searchContainer->bounds().width() - loaderSide - 12,
                            (kSearchBarHeight - loaderSide) / 2, loaderSide, loaderSide));
    // The list starts 4 points under the bar, at 56, and its height is clamped at zero.
    const double listTop = kBarTop + kSearchBarHeight + 4;
    collectionView->setFrame(QRectF(0, listTop, width, std::max(0.0, view()->bounds().height() - listTop)));
}

void SearchVC::onBackPressed() {
    if (coordinator_) {
        coordinator_->pop(true);
    }
}

void SearchVC::sendSearch(const QString& keyword) {
    // The spinner runs until one of the view model's answer methods stops it.
    loader->startAnimating();
    vm->search(keyword);
}

// Ending the edit searches the keyword again, and that later search is the
// one that counts.
void SearchVC::keywordSelected(const QString& keyword) {
    searchTextEditView->setText(keyword);
    sendSearch(keyword);
    searchTextEditView->resignFirstResponder();
}

void SearchVC::showTrending() {
    vm->dropPendingSearches();
    loader->stopAnimating();
    // The last search's sections stay in the adapter but are no longer shown.
    adapter->isSearch = false;
    collectionView->reloadData();
}

void SearchVC::onTopSearchPressed(const TopSearchType& type) {
    switch (type.kind) {
        case TopSearchType::FeaturedOne:
        case TopSearchType::FeaturedTwo:
        case TopSearchType::FeaturedThree: {
            // Featured chips search the artist's name straight through the view model, so the name
            // is not added to the recent keywords. A chip without an artist searches an empty
            // string.
            const QString name = type.artist ? type.artist->artistName.value_or(QString()) : QString();
            loader->startAnimating();
            searchTextEditView->setText(name);
            vm->search(name);
            break;
        }
        case TopSearchType::Artist:
            if (coordinator_) {
                coordinator_->gotoPopularArtist();
            }
            break;
        case TopSearchType::Video:
            if (coordinator_) {
                coordinator_->gotoTopTrendingMusicVideo(QStringLiteral("Videos"), {});
            }
            break;
        case TopSearchType::Album:
        case TopSearchType::Playlist:
            break;
    }
}

void SearchVC::setWeeklyTrending(const QList<SongDataModel>& songs) {
    loader->stopAnimating();
    adapter->weeklyTrending = songs;
    // Reloads even in results mode; the new list is kept for when trending shows again.
    collectionView->reloadData();
}

void SearchVC::setTrendingVideo(const QList<VideoDataModel>& videos) {
    loader->stopAnimating();
    adapter->trendingVideo = videos;
    collectionView->reloadData();
}

void SearchVC::onSuccess(const std::any& value) {
    loader->stopAnimating();
    const auto* reply = std::any_cast<SearchResponse>(&value);
    // A reply of another type, or one with no data, only stops the spinner.
    if (reply == nullptr || !reply->data) {
        return;
    }
    if (sectionsWithHits(*reply->data).isEmpty()) {
        // With no hits, the current rows stay as they are.
        showToast(QStringLiteral("Search Result Empty"));
        return;
    }
    adapter->setSearchData(*reply->data);
    collectionView->reloadData();
}

void SearchVC::onFailed(const QString& error) {
    log(LogLevel::alert, error);
    loader->stopAnimating();
    showToast(error);
}

void SearchVC::showToast(const QString& text) {
    ui::ToastPresenter::current().show(*view(), ui::Toast{text});
}

bool SearchVC::textFieldShouldReturn(ui::TextField& field) {
    // Resigning ends editing, and textFieldDidEndEditing then runs the search.
    log(LogLevel::info, field.text());
    field.resignFirstResponder();
    return true;
}

void SearchVC::textFieldDidBeginEditing(ui::TextField&) {
    keywordList->show();
}

void SearchVC::textFieldDidChangeSelection(ui::TextField& field) {
    // Emptying the field returns to trending at once, without waiting for editing to end.
    if (field.text().isEmpty()) {
        showTrending();
    }
}

void SearchVC::textFieldDidEndEditing(ui::TextField& field) {
    const QString keyword = field.text();
    keywordList->hide();
    if (keyword.isEmpty()) {
        showTrending();
        return;
    }
    sendSearch(keyword);
    // The recorded list becomes the drop-down's keywords for the next edit.
    keywordList->setDataSource(SearchVM::recordKeyword(keyword));
}

}  // namespace varnoli
