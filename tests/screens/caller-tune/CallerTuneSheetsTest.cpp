/*
 * Tests the caller-tune offer sheet, the confirmation screen and the result sheets through
 * ScreenTest's coordinator, sheet recorder and stub provider. RBTSetVC offers one song. Pressing
 * its button closes it and asks the offering page to open RBTSubscriptionConfirm. That screen's
 * confirm button posts a subscription whose class follows the auto-renew switch. It then shows
 * RBTDoneVC on success, or RBTErrorVC with the operator's or the HTTP failure's text. Buttons are
 * pressed with real mouse events so that a disabled button ignores the press, and request bodies
 * are read as JSON.
 */
#include "../ScreenTest.h"

#include "common/TextKeys.h"
#include "screens/caller-tune/RBTDoneVC.h"
#include "screens/caller-tune/RBTErrorVC.h"
#include "screens/caller-tune/RBTSetVC.h"
#include "screens/caller-tune/RBTSubscriptionConfirm.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Switch.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <nlohmann/json.hpp>

#include <QMouseEvent>

namespace varnoli::test {
namespace {

// The confirmation screen posts subscriptions here; tests count these requests and parse their
// bodies.
constexpr auto kSubscribePath = "/rbt/api/DorvanetixRbt";

// The demo operator offers songs whose id ends in an odd digit.
SongDataModel tune(const QString& id) {
    // artistID is filled because a song without it sends nothing, and isRBT is set as it would be
    // on an offered song.
    SongDataModel song;
    song.contentID = id;
    song.artistID = QStringLiteral("3101");
    song.title = QStringLiteral("Saffron Sky");
    song.isRBT = true;
    return song;
}

// A finger on the button: a disabled one takes no touch.
void press(ui::Button* button) {
    // Sends a press and then a release at the button's centre. The release carries NoButton as the
    // buttons still held, since none remain down.
    const QPointF centre = QRectF(button->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }
}

// An album or artist page as the offer sheet meets it.
class OfferingPage : public RBTSubscriptionProtocol {
public:
    // Forwards the sheet's request to varnoli::openSubscriptionConfirm with the shared
    // coordinator, which puts RBTSubscriptionConfirm on top, as the first test shows.
    explicit OfferingPage(std::shared_ptr<MainCoordinator> coordinator)
        : coordinator_(std::move(coordinator)) {}
    void openSubscriptionConfirm(const std::optional<SongDataModel>& song) override {
        varnoli::openSubscriptionConfirm(coordinator_, song);
    }

private:
    std::shared_ptr<MainCoordinator> coordinator_;
};

class CallerTuneTest : public ScreenTest {
protected:
    // Goes through the coordinator so the screen is reached the way the app reaches it, then
    // returns whatever is now on top.
    RBTSubscriptionConfirm& confirmation(const SongDataModel& song) {
        coordinator->gotoRBTSubscriptionConfirm(song);
        auto* screen = dynamic_cast<RBTSubscriptionConfirm*>(top());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // One entry per subscription request in send order; a body without subscriptionClass yields ""
    // instead of throwing.
    std::vector<std::string> subscriptionClasses() const {
        std::vector<std::string> classes;
        for (const auto& request : provider.requestsTo(kSubscribePath)) {
            classes.push_back(nlohmann::json::parse(request.body).value("subscriptionClass", ""));
        }
        return classes;
    }

    // Returns an empty string when the displayed sheet is not an RBTErrorVC, so "no error sheet"
    // differs from a shown message.
    static QString errorShown() {
        auto* sheet = qobject_cast<RBTErrorVC*>(sheets().displayed());
        return sheet != nullptr ? sheet->errorMsgLabel()->text() : QString();
    }
};

TEST_F(CallerTuneTest, AcceptingTheOfferOpensTheConfirmationForThatSong) {
    OfferingPage page(coordinator);
    coordinator->gotoRBTSet(tune("73001"), &page);
    ASSERT_EQ(sheets().shown.size(), 1);
    EXPECT_EQ(sheets().shown[0].className, "varnoli::RBTSetVC");
    EXPECT_EQ(sheets().shown[0].height, 270);

    // Accepting dismisses the offer sheet and opens the confirmation, but sends no request;
    // subscribing waits for the confirm step.
    press(qobject_cast<RBTSetVC*>(sheets().displayed())->subscriptionButton);
    EXPECT_EQ(sheets().displayed(), nullptr);
    auto* screen = dynamic_cast<RBTSubscriptionConfirm*>(top());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->song.has_value());
    EXPECT_EQ(screen->song->contentID, "73001");
    EXPECT_TRUE(provider.requestsTo(kSubscribePath).empty());
}

TEST_F(CallerTuneTest, NoSongNoOfferAndAPageGoneHearsNothing) {
    auto page = std::make_unique<OfferingPage>(coordinator);
    // A missing song shows no sheet at all.
    coordinator->gotoRBTSet(std::nullopt, page.get());
    EXPECT_TRUE(sheets().shown.isEmpty());

    coordinator->gotoRBTSet(tune("73001"), page.get());
    // The page is destroyed while the sheet still refers to it; pressing then opens nothing, and
    // the host screen stays on top.
    page.reset();
    qobject_cast<RBTSetVC*>(sheets().displayed())->onSubscriptionPressed();
    EXPECT_EQ(top(), hostScreen);
}

TEST_F(CallerTuneTest, TheSwitchChoosesTheSubscriptionClass) {
    RBTSubscriptionConfirm& screen = confirmation(tune("73001"));
    screen.view();
    ASSERT_TRUE(screen.autoRenewSwitch->isOn());
    screen.onConfirmPressed();
    ASSERT_TRUE(waitUntilSettled());

    RBTSubscriptionConfirm& second = confirmation(tune("73003"));
    second.view();
    // Turning the switch off changes the class sent, so the two requests carry different classes
    // in their order.
    second.autoRenewSwitch->setOn(false);
    second.onConfirmPressed();
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(subscriptionClasses(), (std::vector<std::string>{"NAYCE", "OT30"}));
    const auto body = nlohmann::json::parse(provider.requestsTo(kSubscribePath).back().body);
    EXPECT_EQ(body.value("contentId", ""), "73003");
    EXPECT_EQ(body.value("artistId", ""), "3101");
}

TEST_F(CallerTuneTest, ASuccessShowsTheDoneSheetAndTheButtonStaysOff) {
    RBTSubscriptionConfirm& screen = confirmation(tune("73001"));
    screen.view();
    // Two presses before the answer: the first disables the button, so the second is ignored and
    // only one request is sent.
    press(screen.confirmButton);
    press(screen.confirmButton);
    EXPECT_FALSE(screen.confirmButton->isEnabled());
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(provider.requestsTo(kSubscribePath).size(), 1u);
    ASSERT_EQ(sheets().shown.size(), 1);
    EXPECT_EQ(sheets().shown[0].className, "varnoli::RBTDoneVC");
    EXPECT_EQ(sheets().shown[0].height, 350);
    // After success the button stays disabled, and the confirmation stays on top under the done
    // sheet.
    EXPECT_FALSE(screen.confirmButton->isEnabled());
    EXPECT_EQ(top(), &screen);

    press(qobject_cast<RBTDoneVC*>(sheets().displayed())->actionButton);
    EXPECT_EQ(sheets().displayed(), nullptr);
}

TEST_F(CallerTuneTest, ARefusalShowsTheOperatorsMessageAndAllowsAnotherTry) {
    // An id ending in an even digit is refused. The stub's own message is shown, and the button is
    // enabled again for another try.
    RBTSubscriptionConfirm& screen = confirmation(tune("73002"));
    screen.view();
    press(screen.confirmButton);
    ASSERT_TRUE(waitUntilSettled());

    ASSERT_EQ(sheets().shown.size(), 1);
    EXPECT_EQ(sheets().shown[0].className, "varnoli::RBTErrorVC");
    EXPECT_EQ(sheets().shown[0].height, 300);
    EXPECT_EQ(errorShown(), "This song is not offered as a caller tune.");
    EXPECT_TRUE(screen.confirmButton->isEnabled());
}

TEST_F(CallerTuneTest, AnHttpFailureShowsItsDescription) {
    // A 503 answer: the sheet shows a non-empty text other than its default, so the failure's
    // description reaches it.
    provider.script("POST", kSubscribePath, stub::Reply::json(503, R"({"message":"busy"})"));
    RBTSubscriptionConfirm& screen = confirmation(tune("73001"));
    screen.view();
    screen.onConfirmPressed();
    ASSERT_TRUE(waitUntilSettled());

    ASSERT_EQ(sheets().shown.size(), 1);
    EXPECT_EQ(sheets().shown[0].className, "varnoli::RBTErrorVC");
    EXPECT_FALSE(errorShown().isEmpty());
    EXPECT_NE(errorShown(), localized(CallerTuneKey::callerTuneFailedDetail));
    EXPECT_TRUE(screen.confirmButton->isEnabled());
}

TEST_F(CallerTuneTest, ASongWithoutAnArtistSendsNothing) {
    SongDataModel song = tune("73001");
    // Without an artistID, confirming sends no request and shows no sheet.
    song.artistID.reset();
    RBTSubscriptionConfirm& screen = confirmation(song);
    screen.view();
    screen.onConfirmPressed();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(provider.requestsTo(kSubscribePath).empty());
    EXPECT_TRUE(sheets().shown.isEmpty());
}

TEST_F(CallerTuneTest, AnErrorSheetWithoutAMessageShowsItsOwnText) {
    // An error sheet built with no message falls back to the localized callerTuneFailedDetail
    // text.
    RBTErrorVC sheet;
    sheet.view();
    EXPECT_EQ(sheet.errorMsgLabel()->text(), localized(CallerTuneKey::callerTuneFailedDetail));
}

}  // namespace
}  // namespace varnoli::test
