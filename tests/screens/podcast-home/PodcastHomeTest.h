#pragma once

#include "../ScreenTest.h"

#include "models/feature/PodcastHomeResponse.h"
#include "screens/podcast-home/PodcastHomeVC.h"
#include "ui/TableView.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {

// The podcast home opened on the host's stack through its route, with the
// podcast page it opens shown as a placeholder.
class PodcastHomeTest : public ScreenTest {
protected:
    static constexpr auto kLandingPath = "/api/v5/ClientPodcast/PodcastMainLandingdata";

    PodcastHomeTest() { showPlaceholder<PodcastAudioVCValues>(); }

    // Opens the screen and waits for its landing sections.
    PodcastHomeVC& open() {
        coordinator->gotoPodcastHome();
        auto* home = dynamic_cast<PodcastHomeVC*>(top());
        EXPECT_NE(home, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        tabs->view()->layoutIfNeeded();
        return *home;
    }

    // The row on screen at `path`, as the class its section shows.
    template <class Row>
    static Row* rowAt(PodcastHomeVC& home, const ui::IndexPath& path) {
        home.tableView->scrollToItem(path, ui::ScrollPosition::Top, false);
        home.view()->layoutIfNeeded();
        return qobject_cast<Row*>(home.tableView->cellForRow(path));
    }
};

}  // namespace varnoli::test
