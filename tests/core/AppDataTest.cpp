/*
 * Tests AppData, the shared holder of library values, against two settings files: the library's
 * own and the host's. Each test begins and ends with cleared settings, so no value outlives its
 * test. The tests cover defaults, which file each key is written to, which file decides the
 * premium flag, the move of library keys found in the host's file, and the cap on stored search
 * keywords.
 */
#include "core/AppData.h"

#include "ProviderTest.h"

#include "base/ServiceContext.h"
#include "platform/HostSettings.h"
#include "platform/LibrarySettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace varnoli {
namespace {

class AppDataTest : public ::testing::Test {
protected:
    void SetUp() override { test::clearSettings(); }
    void TearDown() override { test::clearSettings(); }
    // A reference to the process-wide instance; the move test swaps in a fresh one for each pass
    // through ScopedService.
    AppData& data = AppData::shared();
};

TEST_F(AppDataTest, NothingStoredGivesTheDefaults) {
    EXPECT_EQ(data.loginToken(), std::nullopt);
    EXPECT_EQ(data.sessionStart(), std::nullopt);
    EXPECT_FALSE(data.isPremiumFeatureShow());
    EXPECT_FALSE(data.isFetchFavourite());
    EXPECT_TRUE(data.searchKeyword().isEmpty());
}

TEST_F(AppDataTest, ValuesLandInTheLibrarysOwnSettingsUnderTheirKeysAndNeverInTheHosts) {
    data.setLoginToken(QString());
    data.setIsFetchFavourite(true);
    data.setStartPoint(QStringLiteral("HomeVC"));
    data.setSessionStart(QStringLiteral("2026-12-12 10:00:00"));

    // An empty token is kept as an empty string, so loginToken() returns it rather than nullopt.
    EXPECT_EQ(data.loginToken(), QString());  // stored empty is not absent
    const auto own = platform::openLibrarySettings();
    EXPECT_EQ(own->value(QStringLiteral("isFetchFavourite")).toBool(), true);
    EXPECT_EQ(own->value(QStringLiteral("startPoint")).toString(), "HomeVC");
    EXPECT_EQ(own->value(QStringLiteral("sessionStart")).toString(), "2026-12-12 10:00:00");
    const auto host = platform::openHostSettings();
    // After the library's writes, the host's file must hold no key at all; the joined key list
    // shows any that slipped in.
    EXPECT_TRUE(host->allKeys().isEmpty()) << host->allKeys().join(u',').toStdString();

    // Setting the flag false in the library's own file leaves the result true, so only the host's
    // file is read for it.
    host->setValue(QStringLiteral("isPremiumFeatureShow"), true);
    EXPECT_TRUE(data.isPremiumFeatureShow());
    own->setValue(QStringLiteral("isPremiumFeatureShow"), false);
    EXPECT_TRUE(data.isPremiumFeatureShow()) << "the host decides";
}

// Seeds the host's file with library keys, a premium flag and a key of the host's own, and the
// library's file with a differing session start; the inner scope closes both handles before
// AppData is built.
TEST_F(AppDataTest, ValuesAnEarlierVersionLeftInTheHostsSettingsMoveOnceAndLeaveThere) {
    {
        const auto host = platform::openHostSettings();
        host->setValue(QStringLiteral("loginToken"), QStringLiteral("old-session"));
        host->setValue(QStringLiteral("isFetchFavourite"), true);
        host->setValue(QStringLiteral("searchKeyword"), QStringList{"rain", "sun"});
        host->setValue(QStringLiteral("sessionStart"), QStringLiteral("2020-01-01 00:00:00"));
        host->setValue(QStringLiteral("isPremiumFeatureShow"), true);
        host->setValue(QStringLiteral("varnoli/apiBaseUrl"), QStringLiteral("http://127.0.0.1:1/api/v5"));
        const auto own = platform::openLibrarySettings();
        own->setValue(QStringLiteral("sessionStart"), QStringLiteral("2026-12-12 10:00:00"));
    }

    // Two passes with a fresh AppData each: the second proves the move holds once the host's file
    // no longer has the values.
    for (const char* start : {"first start", "next start"}) {
        SCOPED_TRACE(start);
        const ScopedService<AppData> fresh(AppData::makeDefault());
        const AppData& moved = AppData::shared();
        EXPECT_EQ(moved.loginToken(), QStringLiteral("old-session"));
        EXPECT_TRUE(moved.isFetchFavourite());
        EXPECT_EQ(moved.searchKeyword(), (QStringList{"rain", "sun"}));
        EXPECT_EQ(moved.sessionStart(), QStringLiteral("2026-12-12 10:00:00"))
            << "the library's own value wins";
        EXPECT_TRUE(moved.isPremiumFeatureShow());

        // The raw file text is searched, so a key or a moved value left anywhere in it fails the
        // check.
        QFile hostFile(platform::openHostSettings()->fileName());
        ASSERT_TRUE(hostFile.open(QIODevice::ReadOnly));
        const QByteArray hostText = hostFile.readAll();
        for (const char* key :
             {"loginToken", "old-session", "isFetchFavourite", "searchKeyword", "sessionStart"}) {
            EXPECT_FALSE(hostText.contains(key)) << key;
        }
        // The premium flag and the host's own URL key must stay, since only library keys move.
        EXPECT_TRUE(hostText.contains("isPremiumFeatureShow"));
        EXPECT_TRUE(hostText.contains("apiBaseUrl")) << "the host's own settings stay";
    }
}

// The cases trace the rule: one and ten keywords are kept whole, eleven become ten and twelve
// become eleven, so each write drops at most the first entry, and the last keyword written is
// always kept.
TEST_F(AppDataTest, SearchKeywordDropsOnlyTheOldestEntryPerWrite) {
    const auto keywords = [](int count) {
        QStringList list;
        for (int i = 1; i <= count; ++i) {
            list << QStringLiteral("k%1").arg(i);
        }
        return list;
    };
    for (const auto& [written, stored] : {std::pair{1, 1}, {10, 10}, {11, 10}, {12, 11}}) {
        data.setSearchKeyword(keywords(written));
        const QStringList read = data.searchKeyword();
        ASSERT_EQ(read.size(), stored) << written;
        EXPECT_EQ(read.last(), QStringLiteral("k%1").arg(written));
    }
}

}  // namespace
}  // namespace varnoli
