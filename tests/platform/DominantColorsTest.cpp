/*
 * Tests colour analysis of pictures: the average colour, the dominant background and primary
 * colours, and the asynchronous analysis that reports back later. The helpers build pictures of
 * one colour or of two horizontal bands, so every expected colour can be read straight from the
 * inputs. The checks cover three things: the larger band is the background and the contrasting
 * band the primary; an empty picture gives no result; and analyseColors calls back on the GUI
 * thread, but only while its context object still exists.
 */
#include "platform/DominantColors.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace varnoli::platform {
namespace {

// A picture filled with one colour, 64×64 unless a size is given.
QImage filled(const QColor& color, QSize size = QSize(64, 64)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// `share` of the picture's rows in `main`, the rest in `other`.
QImage twoColours(const QColor& main, const QColor& other, double share) {
    QImage image = filled(main, QSize(100, 100));
    QPainter painter(&image);
    // The rectangle starts at row int(100 * share) and is clipped to the picture; with share 0.7
    // rows 0–69 stay `main` and rows 70–99 become `other`.
    painter.fillRect(QRect(0, int(100 * share), 100, 100), other);
    return image;
}

TEST(DominantColorsTest, ASingleColourIsItsOwnAverageAndBackground) {
    const QColor teal(12, 130, 141);
    EXPECT_EQ(averageColor(filled(teal, QSize(333, 77))), teal);
    const std::optional<DominantColors> colors = dominantColors(filled(teal), ColorQuality::lowest);
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->background, teal);
    // Nothing else in the picture: the text colours fall back to what reads on it.
    EXPECT_EQ(colors->primary, QColor(Qt::white));
}

TEST(DominantColorsTest, TheMostCommonColourIsTheBackgroundAndAReadableOneThePrimary) {
    const QColor navy(10, 20, 90);
    const QColor sand(240, 220, 170);
    // A clear 70/30 split must give the same answer at every quality level tried.
    for (const ColorQuality quality : {ColorQuality::lowest, ColorQuality::high, ColorQuality::highest}) {
        const std::optional<DominantColors> colors = dominantColors(twoColours(navy, sand, 0.7), quality);
        ASSERT_TRUE(colors);
        EXPECT_EQ(colors->background, navy);
        EXPECT_EQ(colors->primary, sand);
    }
    // With an even split each channel averages the two bands: red (10 + 240) / 2 = 125 and blue
    // (90 + 170) / 2 = 130, with 1 of slack for rounding.
    const std::optional<QColor> average = averageColor(twoColours(navy, sand, 0.5));
    ASSERT_TRUE(average);
    EXPECT_NEAR(average->red(), (10 + 240) / 2, 1);
    EXPECT_NEAR(average->blue(), (90 + 170) / 2, 1);
}

TEST(DominantColorsTest, AnEmptyPictureHasNoColours) {
    // A null QImage gives an empty optional from both functions rather than a colour.
    EXPECT_FALSE(averageColor(QImage()));
    EXPECT_FALSE(dominantColors(QImage(), ColorQuality::high));
}

TEST(DominantColorsTest, AnswersOnTheGuiThreadAndNotOnceItsContextIsGone) {
    std::optional<ColorAnalysis> answer;
    bool onGuiThread = false;
    QObject context;
    analyseColors(filled(Qt::red), ColorQuality::low, &context, [&](const ColorAnalysis& analysis) {
        answer = analysis;
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    // The callback comes later, so the test waits for it before checking where it ran.
    ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(onGuiThread);
    EXPECT_EQ(answer->average, QColor(Qt::red));

    bool heard = false;
    auto gone = std::make_unique<QObject>();
    analyseColors(filled(Qt::blue), ColorQuality::low, gone.get(),
                  [&](const ColorAnalysis&) { heard = true; });
    // The context is destroyed right after the analysis is started, before any answer can arrive.
    gone.reset();
    // Waiting for the pool's workers, and then for queued events to settle, gives any late
    // delivery its chance to run; the callback must still stay silent.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(test::waitUntilSettled());
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace varnoli::platform
