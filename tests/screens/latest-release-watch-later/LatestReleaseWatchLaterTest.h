#pragma once

#include "../../common/MenuTestSupport.h"
#include "../DiscoveryListTest.h"
#include "../ScreenTest.h"

#include "common/MoreMenuVC.h"
#include "screens/latest-release-watch-later/LatestReleaseWatchLaterVC.h"
#include "ui/BottomSheet.h"

namespace varnoli::test {

// Either list opened by its route on the host's stack, with its toasts and
// sheets recorded and the premium rows of the more menu shown.
class LatestReleaseWatchLaterTest : public DiscoveryListTest {
protected:
    LatestReleaseWatchLaterTest() { showPlaceholder<MusicVideoPlayerVCValues>(); }

    void SetUp() override {
        DiscoveryListTest::SetUp();
        setPremiumFeatureShow(true);
    }

    LatestReleaseWatchLaterVC* openLatest() {
        coordinator->gotoLatestRelease();
        return shownOnTop<LatestReleaseWatchLaterVC>();
    }

    LatestReleaseWatchLaterVC* openWatchLater() {
        coordinator->gotoWatchLater();
        return shownOnTop<LatestReleaseWatchLaterVC>();
    }

    // Covers the list with another screen and comes back to it.
    void leaveAndComeBack() {
        coordinator->gotoSearch();
        coordinator->pop(false);
        tabs->view()->layoutIfNeeded();
    }

    static int rows(LatestReleaseWatchLaterVC& screen) { return screen.collectionView->numberOfItems(0); }

    // Picks a row of the more menu on show.
    void choose(MenuItemType action) {
        auto* menu = dynamic_cast<MoreMenuVC*>(sheets().displayed());
        ASSERT_NE(menu, nullptr);
        menu->onMenuSelected(action);
    }

    RecordingSheets& sheets() { return dynamic_cast<RecordingSheets&>(ui::BottomSheetPresenter::current()); }

private:
    ScopedService<ui::BottomSheetPresenter> sheets_{std::make_unique<RecordingSheets>()};
};

}  // namespace varnoli::test
