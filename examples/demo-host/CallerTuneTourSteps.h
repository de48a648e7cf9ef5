#pragma once

#include "coordinator/RBTSubscriptionProtocol.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace varnoli {
class MainCoordinator;
namespace ui {
class NavigationController;
class TabBarController;
class ViewController;
}  // namespace ui
}  // namespace varnoli

// The tour's walk through radio and the caller-tune flow: a station playing,
// the offer sheet for a catalogue song (as an album page's caller-tune button
// opens it), the confirmation screen, the done and error sheets, and the
// operator's web page on the stub's pages. Each action pairs with a check
// that it has finished.
class CallerTuneTourSteps : public QObject, public varnoli::RBTSubscriptionProtocol {
public:
    CallerTuneTourSteps(varnoli::ui::NavigationController* navigation, varnoli::ui::TabBarController* tabs);
    ~CallerTuneTourSteps() override;

    void openRadio();
    bool radioShown() const;
    void playFirstStation();
    bool stationPlaying() const;

    void offerTune();
    bool offerShown() const;
    void acceptOffer();
    bool confirmationShown() const;
    void confirm();
    bool doneShown() const;
    // A song the operator does not offer, confirmed from a fresh screen.
    void confirmRefused();
    bool errorShown() const;

    // Back to the host's screen, then the host's feature code for the web page.
    void openWebPage();
    bool webPageShown() const;
    // The page's link to another host: the page must stay where it is.
    void followForeignLink();
    bool stillOnWebPage() const;

    void openSubscriptionConfirm(const std::optional<varnoli::SongDataModel>& song) override;

private:
    varnoli::ui::ViewController* top() const;

    QPointer<varnoli::ui::NavigationController> navigation_;
    QPointer<varnoli::ui::TabBarController> tabs_;
    std::shared_ptr<varnoli::MainCoordinator> coordinator_;
    QUrl webPage_;
    // Checks passed while on the page after the foreign link; a check is a poll.
    mutable int settledPolls_ = 0;
};
