/*
 * Finds a picture's average colour, plus a background and three contrasting colours, working on a
 * copy scaled to a side that depends on the quality. Opaque-enough pixels are grouped into buckets
 * of 4 bits a channel and ranked by count, and the most common bucket becomes the background. Each
 * further colour is the most common one that reaches 3:1 contrast with the background and differs
 * from those already picked. `analyseColors` runs both analyses on the global thread pool and
 * posts the result back through the main queue.
 */
#include "platform/DominantColors.h"

#include "platform/MainQueue.h"

#include <QHash>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnoli::platform {

namespace {

// The longest side a picture is scaled down to before it is looked at.
int sideFor(ColorQuality quality) {
    // Example: a 1000×600 picture at `low` is scaled to at most 100×60.
    switch (quality) {
        case ColorQuality::lowest:
            return 50;
        case ColorQuality::low:
            return 100;
        case ColorQuality::high:
            return 250;
        case ColorQuality::highest:
            break;
    }
    return 500;
}

QImage scaledDown(const QImage& image, int side) {
    // Converted first so that each scan line holds the 32-bit `QRgb` values the callers read by
    // cast; a picture already small enough keeps its size.
    QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    if (rgb.width() > side || rgb.height() > side) {
        rgb = rgb.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return rgb;
}

double luminance(const QColor& color) {
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 to 21; black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool distinct(const QColor& a, const QColor& b) {
    constexpr int kMinimumDistance = 48;
    // Manhattan distance over 0–255 channels; (100,100,100) against (120,120,120) gives 60, so the
    // two count as distinct.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >
           kMinimumDistance;
}

// Colours by how many pixels fall into their bucket (4 bits a channel),
// most common first, each bucket given by the mean of its pixels.
std::vector<QColor> colorsByFrequency(const QImage& image) {
    struct Bucket {
        qint64 count = 0;
        qint64 red = 0;
        qint64 green = 0;
        qint64 blue = 0;
    };
    QHash<int, Bucket> buckets;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Pixels under half alpha are skipped, so they add neither colour nor count; a fully
            // transparent picture yields no buckets.
            if (qAlpha(pixel) < 128) {
                continue;
            }
            Bucket& bucket =
                buckets[((qRed(pixel) >> 4) << 8) | ((qGreen(pixel) >> 4) << 4) | (qBlue(pixel) >> 4)];
            ++bucket.count;
            bucket.red += qRed(pixel);
            bucket.green += qGreen(pixel);
            bucket.blue += qBlue(pixel);
        }
    }
    std::vector<Bucket> sorted(buckets.cbegin(), buckets.cend());
    // Ties in count keep no set order, since hash order is arbitrary and `std::ranges::sort` is
    // not stable.
    std::ranges::sort(sorted, std::greater<>(), &Bucket::count);
    std::vector<QColor> colors;
    for (const Bucket& bucket : sorted) {
        colors.emplace_back(int(bucket.red / bucket.count), int(bucket.green / bucket.count),
                            int(bucket.blue / bucket.count));
    }
    return colors;
}

// The most common colour that reads against the background and differs
// from those already taken; else black or white, whichever reads better.
QColor standingOut(const std::vector<QColor>& colors, const QColor& background,
                   const std::vector<QColor>& taken) {
    constexpr double kReadableContrast = 3.0;
    for (const QColor& color : colors) {
        if (contrast(color, background) >= kReadableContrast &&
            std::ranges::all_of(taken, [&color](const QColor& other) { return distinct(color, other); })) {
            return color;
        }
    }
    return luminance(background) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

std::optional<QColor> averageColor(const QImage& image) {
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        return std::nullopt;
    }
    const QImage small = scaledDown(image, sideFor(ColorQuality::highest));
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    for (int y = 0; y < small.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
            // Alpha is averaged like the other channels, and transparent pixels count in full
            // here, unlike in the dominant colours.
            alpha += qAlpha(line[x]);
        }
    }
    const double pixels = double(small.width()) * small.height();
    return QColor(int(std::lround(red / pixels)), int(std::lround(green / pixels)),
                  int(std::lround(blue / pixels)), int(std::lround(alpha / pixels)));
}

std::optional<DominantColors> dominantColors(const QImage& image, ColorQuality quality) {
    if (image.isNull()) {
        return std::nullopt;
    }
    const std::vector<QColor> colors = colorsByFrequency(scaledDown(image, sideFor(quality)));
    if (colors.empty()) {
        return std::nullopt;
    }
    DominantColors found;
    found.background = colors.front();
    // Picked in this order so that each later colour is checked against those before it; two
    // colours can still match when both fall back to black or white.
    found.primary = standingOut(colors, found.background, {});
    found.secondary = standingOut(colors, found.background, {found.primary});
    found.detail = standingOut(colors, found.background, {found.primary, found.secondary});
    return found;
}

void analyseColors(const QImage& image, ColorQuality quality, const QObject* context,
                   std::function<void(const ColorAnalysis&)> answer) {
    // Tracks whether the context has been deleted; `bound` tells a null context, whose caller
    // always gets the answer, from one that has since gone.
    QPointer<const QObject> guard(context);
    const bool bound = context != nullptr;
    QThreadPool::globalInstance()->start([image, quality, guard, bound, answer = std::move(answer)] {
        const ColorAnalysis analysis{averageColor(image), dominantColors(image, quality)};
        MainQueue::post([guard, bound, answer, analysis] {
            // Checked on the main queue, where the context may already have been deleted; a gone
            // context drops the answer without a call.
            if (!bound || guard) {
                answer(analysis);
            }
        });
    });
}

}  // namespace varnoli::platform
