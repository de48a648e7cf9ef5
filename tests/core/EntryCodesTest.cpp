/*
 * Checks the entry codes of the public API: feature codes parse only on an exact, case-sensitive
 * match and print back unchanged, entry point names are the plain screen class names, and
 * RootModel equality needs both fields to match.
 */
#include <varnoli/EntryPoint.h>
#include <varnoli/FeatureType.h>

#include "core/RootModel.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

// A lowercase code, a leading space and an empty string all give nullopt, so parsing neither folds
// case nor trims.
TEST(FeatureType, CodesMatchExactlyWithCase) {
    const std::pair<const char*, std::optional<FeatureType>> cases[] = {
        {"RC201", FeatureType::LATEST_RELEASE},
        {"RC202", FeatureType::PODCAST},
        {"RC203", FeatureType::POPULAR_ARTIST},
        {"RC204", FeatureType::POPULAR_VIDEO},
        {"BNMAIN01", FeatureType::PIVORELL},
        {"BNALL01", FeatureType::PIVORELL_TOP_100},
        {"rc201", std::nullopt},
        {" RC201", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [code, expected] : cases) {
        const QString text = QString::fromLatin1(code);
        EXPECT_EQ(featureTypeFromRawValue(text), expected) << code;
        if (expected) {
            EXPECT_EQ(rawValue(*expected), text);
        }
    }
}

TEST(EntryPoint, NamesAreThePlainScreenNames) {
    EXPECT_EQ(EntryPoint::Home, "HomeVC");
    EXPECT_EQ(EntryPoint::LatestRelease, "LatestReleaseWatchLaterVC");
    EXPECT_EQ(EntryPoint::PopularArtist, "PopularArtistBrandVC");
    EXPECT_EQ(EntryPoint::PopularVideo, "TopTrendingMusicVideoVC");
    EXPECT_EQ(EntryPoint::Podcast, "FeaturePodcastVC");
}

TEST(RootModel, EqualOnlyWhenBothFieldsAre) {
    EXPECT_EQ((RootModel{QStringLiteral("42"), QStringLiteral("P")}),
              (RootModel{QStringLiteral("42"), QStringLiteral("P")}));
    EXPECT_NE((RootModel{QStringLiteral("42"), QStringLiteral("P")}),
              (RootModel{QStringLiteral("42"), QStringLiteral("R")}));
}

}  // namespace
}  // namespace varnoli
