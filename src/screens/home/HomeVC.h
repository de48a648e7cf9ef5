#pragma once

#include "core/NIBVCProtocol.h"
#include "screens/home/HomeAdapterProtocol.h"
#include "screens/home/HomeProtocol.h"
#include "ui/ViewController.h"

#include <memory>

namespace varnoli {

class HomeAdapter;
class HomeVM;
class MainCoordinator;

namespace ui {
class Button;
class CollectionView;
class Label;
class RefreshControl;
class StackView;
}  // namespace ui

// The first screen of the home entry: the server's feed of sections, page by
// page, with pull-to-refresh. Failures are logged, never shown: the user
// keeps the sections loaded so far. Taps route through the coordinator and
// report the section's code.
class HomeVC : public ui::ViewController, public HomeAdapterProtocol, public HomeProtocol {
    Q_OBJECT

public:
    explicit HomeVC(std::shared_ptr<MainCoordinator> coordinator);
    ~HomeVC() override;

    static QString className() { return QStringLiteral("HomeVC"); }

    std::shared_ptr<MainCoordinator> coordinator;
    ui::StackView* navBar = nullptr;
    ui::Button* searchButton = nullptr;
    ui::Label* titleLabel = nullptr;
    ui::Button* backButton = nullptr;
    ui::CollectionView* collectionView = nullptr;
    ui::RefreshControl* refreshControl = nullptr;
    std::unique_ptr<HomeVM> vm;
    std::unique_ptr<HomeAdapter> adapter;

    void loadView() override;
    void viewDidLoad() override;

    void onSearchButtonPressedd();
    void onBackPressed();
    // Acts only while the refresh control is refreshing (a user's pull).
    void onRefresh();

    // HomeProtocol
    void onSuccess(const std::any& data) override;
    void onFailed(const QString& error) override;
    void onPivorellLinks(const DataClass& links) override;

    // HomeAdapterProtocol: paging here, every tap in HomeRouting.cpp.
    void loadMore() override;
    void seeAll(const Patch& with) override;
    void onItemPressed(const PatchModel& item, const QString& patchCode) override;
    void onArtistPressed(const PatchModel& artist, const QList<PatchModel>& allArtist) override;
    void onSongsPressed(const QList<PatchModel>& items, qint64 index, const QString& patchCode) override;
    void onVideoPressed(qint64 index, const Patch& patch) override;
    void onPodcastShowPressed(const PatchModel& item, const QString& patchCode) override;
    void onPodcastLivePressed(const PatchModel& item, const QString& patchCode) override;
    void onPivorellPressed(const std::optional<DataClass>& data, const QString& patchCode) override;
    void onPivorellTopChartPressed(const std::optional<DataClass>& data, const QString& patchCode) override;
    void onMyDownloadPressed() override;
    void onWatchLaterPressed() override;
    void onMyPlaylistPressed() override;
    void onMyFavouritePressed() override;
    void onBannerItemPressed(const PatchModel& item) override;

private:
    // A library shortcut: the route for a signed-in user (an empty token
    // counts), else the sign-in toast.
    void openLibraryScreen(void (MainCoordinator::*route)());
    // A caller-tune page, from home, once its links have been fetched.
    void openCallerTunePage(const std::optional<DataClass>& links, const QString& patchCode,
                            void (MainCoordinator::*route)(const DataClass&, bool));
};

static_assert(NIBVCProtocol<HomeVC>);

}  // namespace varnoli
