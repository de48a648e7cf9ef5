#include "core/AppData.h"

#include "ProviderTest.h"

#include "platform/HostSettings.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

class AppDataTest : public ::testing::Test {
protected:
    void SetUp() override { test::clearHostSettings(); }
    void TearDown() override { test::clearHostSettings(); }
    AppData& data = AppData::shared();
};

TEST_F(AppDataTest, NothingStoredGivesTheDefaults) {
    EXPECT_EQ(data.loginToken(), std::nullopt);
    EXPECT_EQ(data.sessionStart(), std::nullopt);
    EXPECT_FALSE(data.isPremiumFeatureShow());
    EXPECT_FALSE(data.isFetchFavourite());
    EXPECT_TRUE(data.searchKeyword().isEmpty());
}

TEST_F(AppDataTest, ValuesLandInTheHostsSettingsUnderTheirKeys) {
    data.setLoginToken(QString());
    data.setIsFetchFavourite(true);
    data.setStartPoint(QStringLiteral("HomeVC"));
    data.setSessionStart(QStringLiteral("2026-12-12 10:00:00"));

    EXPECT_EQ(data.loginToken(), QString());  // stored empty is not absent
    const auto host = platform::openHostSettings();
    EXPECT_EQ(host->value(QStringLiteral("isFetchFavourite")).toBool(), true);
    EXPECT_EQ(host->value(QStringLiteral("startPoint")).toString(), "HomeVC");
    EXPECT_EQ(host->value(QStringLiteral("sessionStart")).toString(), "2026-12-12 10:00:00");

    host->setValue(QStringLiteral("isPremiumFeatureShow"), true);
    EXPECT_TRUE(data.isPremiumFeatureShow());
}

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
