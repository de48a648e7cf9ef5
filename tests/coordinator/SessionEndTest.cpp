#include "entry/ZRWrapper.h"

#include "CoordinatorTest.h"
#include "SampleItems.h"

#include "coordinator/PlaceholderView.h"
#include "core/AppData.h"
#include "core/CurrentDateString.h"
#include "ui/Button.h"

#include "LogCapture.h"
#include "RecordingHostNotifier.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli::test {
namespace {

class SessionEndTest : public CoordinatorTest {
protected:
    void SetUp() override {
        CoordinatorTest::SetUp();
        showPlaceholdersOnly();
    }

    std::vector<stub::RecordedRequest> sessionEnds() const {
        return provider.requestsTo("/api/v5/ClientActivity/UserSession");
    }

    // The session start the last report carried (null when none).
    QJsonValue lastReportedStart() const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(sessionEnds().back().body))
            .object()
            .value(QStringLiteral("sessionStart"));
    }

    // The back button of the library screen on top, as the user taps it.
    void tapBack() {
        auto* view = qobject_cast<PlaceholderView*>(top()->view());
        ASSERT_NE(view, nullptr);
        view->leaveButton()->sendActions(ui::Control::Event::TouchUpInside);
        flushDeletes();
    }

    // Enters by `entry`, leaves by the library's back button and waits for the report.
    QJsonValue startReportedForVisit(const std::function<void(ZRWrapper&)>& entry) {
        const std::size_t before = sessionEnds().size();
        entry(*wrapper);
        tapBack();
        EXPECT_TRUE(waitUntil([&] { return sessionEnds().size() == before + 1; }));
        return lastReportedStart();
    }

    std::shared_ptr<RecordingLogNotifier> host = std::make_shared<RecordingLogNotifier>();
    std::shared_ptr<ZRWrapper> wrapper = std::make_shared<ZRWrapper>(host);
};

TEST_F(SessionEndTest, OnlyLeavingTheLastLibraryScreenEndsTheSession) {
    LogCapture logs;
    coordinator->gotoHome();
    coordinator->gotoAlbumDetails(album("5101", "Monsoon Letters"));

    tapBack();
    EXPECT_TRUE(logs.lines().last().startsWith(QStringLiteral("[ℹ️ INFO ℹ️] Inside ZR_SDK ➜ ")));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(sessionEnds().empty());

    tapBack();
    EXPECT_EQ(top(), hostScreen);
    EXPECT_TRUE(logs.lines().last().startsWith(QStringLiteral("[ℹ️ INFO ℹ️] Out of ZR_SDK ➜ ")));
    ASSERT_TRUE(waitUntil([&] { return !sessionEnds().empty(); }));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(sessionEnds().size(), 1u);
}

TEST_F(SessionEndTest, AVisitNeverReportsTheStartOfAnEarlierOne) {
    // Nothing stored yet: the visit's own start is sent, not null.
    const QString firstEntry = currentDateString();
    const QString first =
        startReportedForVisit([&](ZRWrapper& entry) { entry.gotoRadio(navigation, tabs.get()); }).toString();
    EXPECT_GE(first, firstEntry);
    EXPECT_LE(first, currentDateString());

    // The home entry stamps its own start, which is sent as it is.
    AppData::shared().setSessionStart(QStringLiteral("2000-01-01 00:00:00"));
    const QString homeEntry = currentDateString();
    const QString home =
        startReportedForVisit([&](ZRWrapper& entry) { entry.gotoHome(tabs.get(), navigation); }).toString();
    EXPECT_GE(home, homeEntry);
    EXPECT_EQ(home, AppData::shared().sessionStart());

    // A start stored by an earlier visit gives way to this visit's own.
    AppData::shared().setSessionStart(QStringLiteral("2000-01-01 00:00:00"));
    const QString radioEntry = currentDateString();
    const QString radio =
        startReportedForVisit([&](ZRWrapper& entry) { entry.gotoRadio(navigation, tabs.get()); }).toString();
    EXPECT_GE(radio, radioEntry);
}

}  // namespace
}  // namespace varnoli::test
