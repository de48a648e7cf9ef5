#pragma once

#include <functional>

namespace varnoli {
class HomeVC;
}

// The tour's two looks at the home feed: the top with its pictures in, for a
// premium host (so the library row shows third), and further down after the
// feed has been held at its end, where paging must have stopped at the first
// empty page.
class HomeTourStep {
public:
    // `home` finds the home screen when it is on top, or null.
    explicit HomeTourStep(std::function<varnoli::HomeVC*()> home) : home_(std::move(home)) {}

    // Before the home opens: the host shows premium features.
    static void preparePremiumHost();
    // The feed's first rows are in, with their pictures.
    bool topShown() const;
    // Holds the feed at its end until paging has stopped, then shows the
    // video, show, live and caller-tune rows with their pictures.
    bool scrolledShown();

private:
    std::function<varnoli::HomeVC*()> home_;
    int pollsAtTheEnd_ = 0;
};
