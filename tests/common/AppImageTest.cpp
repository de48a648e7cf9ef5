/*
 * Checks the image enumeration. Every case from more through tmp must load a drawing from the
 * library's resources and draw at its own or a requested size. Each case must also map to and from
 * its asset name and hash as that name. Two assets that are not cases, the slider thumb and the
 * logo, are checked too.
 */
#include "common/AppImage.h"
#include "core/LibraryResources.h"
#include "ui/ImageAssets.h"

#include <gtest/gtest.h>

#include <QSet>

namespace varnoli {
namespace {

// Walks the underlying integer values from more to tmp, which relies on the cases being numbered
// contiguously between those two.
QList<AppImage> allCases() {
    QList<AppImage> cases;
    for (int value = AppImage::more; value <= AppImage::tmp; ++value) {
        cases << AppImage(static_cast<AppImage::Case>(value));
    }
    return cases;
}

TEST(AppImage, EveryCaseHasItsDrawingInTheLibrarysResources) {
    const QList<AppImage> cases = allCases();
    // ASSERT stops the loop from running over a list of the wrong length.
    ASSERT_EQ(cases.size(), 50);
    for (const AppImage image : cases) {
        EXPECT_FALSE(image.image().isNull()) << image.rawValue().toStdString();
    }
}

TEST(AppImage, DrawsAtTheSizeAskedForOrItsOwn) {
    // With no size given, the image comes at 24 by 24; at 96 the middle pixel must be painted and
    // a corner pixel left clear, which shows the mark is drawn at that size.
    EXPECT_EQ(AppImage(AppImage::playFill).image().size(), QSize(24, 24));
    const QImage large = AppImage(AppImage::playFill).image(QSize(96, 96));
    EXPECT_EQ(large.size(), QSize(96, 96));
    EXPECT_NE(large.pixelColor(48, 48).alpha(), 0) << "the play mark fills the middle";
    EXPECT_EQ(large.pixelColor(2, 2).alpha(), 0) << "corners stay clear";
}

TEST(AppImage, TheSliderThumbAndFooterLogoShipBesideTheCases) {
    // The resources are loaded here before the lookup by name, since this test does not go through
    // AppImage.
    loadLibraryResources();
    EXPECT_FALSE(ui::imageNamed(QStringLiteral("slider")).isNull());
    const QImage logo = ui::imageNamed(QStringLiteral("varnoli"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_GT(logo.width(), logo.height()) << "a wordmark";
}

// Lookup is exact and case-sensitive, and an asset name need not match the case name:
// "favorite_border" gives favourites while "favourites" gives nothing, and "watch_later_outline"
// fails on case alone.
TEST(AppImage, IsFoundByItsAssetNameExactly) {
    const struct {
        const char* name;
        std::optional<AppImage> image;
    } cases[] = {
        {"favorite_border", AppImage::favourites},
        {"favourites", std::nullopt},
        {"watch_later_Outline", AppImage::watchLater},
        {"watch_later_outline", std::nullopt},
        {"speaker.wave.2.fill", AppImage::volume},
        {"volume", AppImage::volumeIcon},
        {"playButton", AppImage::playFill},
        {"tmp", AppImage::tmp},
        {"", std::nullopt},
    };
    for (const auto& [name, image] : cases) {
        EXPECT_EQ(AppImage::fromRawValue(QString::fromUtf8(name)), image) << name;
    }
}

TEST(AppImage, EachCaseHasItsOwnNameAndHashesAsIt) {
    QSet<QString> names;
    for (const AppImage image : allCases()) {
        EXPECT_EQ(AppImage::fromRawValue(image.rawValue()), image) << image.rawValue().toStdString();
        // With the same seed, an image must hash exactly as its raw name does.
        EXPECT_EQ(qHash(image, 7), qHash(image.rawValue(), 7));
        names << image.rawValue();
    }
    // Fifty distinct names across fifty cases means no two cases share an asset name.
    EXPECT_EQ(names.size(), 50);
}

}  // namespace
}  // namespace varnoli
