/*
 * Draws a repeatable square RGB picture for each catalogue item. A hash of the item's name picks
 * two colours, the centre of a disc and its radius, so the same name always gives the same picture
 * on every run. Each pixel is a diagonal blend between the two colours, lightened toward white
 * inside the disc, and written as three bytes in row order.
 */
#include "Artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace varnoli::stub {

namespace {

using Colour = std::array<double, 3>;

// FNV-1a: stable across runs and platforms, unlike std::hash.
std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// Hue in degrees; saturation and value from 0 to 1.
Colour fromHsv(double hue, double saturation, double value) {
    // This is the usual HSV-to-RGB formula. For each channel offset n, k walks 0 to 6 around the
    // hue wheel, and min(k, 4 - k), clamped to 0..1, sets how far that channel drops below the
    // value.
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 60.0, 6.0);
        return value - value * saturation * std::clamp(std::min(k, 4.0 - k), 0.0, 1.0);
    };
    // The offsets 5, 3 and 1 give red, green and blue. Hue 0 gives (v, v(1-s), v(1-s)), which is a
    // red.
    return {channel(5), channel(3), channel(1)};
}

Colour mix(const Colour& from, const Colour& to, double amount) {
    return {from[0] + (to[0] - from[0]) * amount, from[1] + (to[1] - from[1]) * amount,
            from[2] + (to[2] - from[2]) * amount};
}

}  // namespace

RgbImage artwork(std::string_view item, int size) {
    const std::uint64_t hash = stableHash(item);
    const double hue = static_cast<double>(hash % 360);
    const Colour start = fromHsv(hue, 0.55, 0.9);
    // The end hue lies 30 to 89 degrees past the start hue and is darker and more saturated.
    const Colour end = fromHsv(hue + 30 + static_cast<double>((hash >> 12) % 60), 0.7, 0.55);
    const Colour white{1, 1, 1};
    // The disc's centre and radius, as fractions of the side.
    const double discX = 0.3 + static_cast<double>((hash >> 20) % 40) / 100;
    // Different bit ranges of the one hash keep the position apart from the hue. The centre falls
    // between 0.30 and 0.69 of the side, and the radius between 0.22 and 0.33.
    const double discY = 0.3 + static_cast<double>((hash >> 28) % 40) / 100;
    const double discRadius = 0.22 + static_cast<double>((hash >> 36) % 12) / 100;

    // The buffer holds size × size × 3 bytes, which the loop fills in order through `pixel`.
    RgbImage image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 3)};
    auto pixel = image.pixels.begin();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, so u and v lie strictly between 0 and 1 at any size.
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            Colour colour = mix(start, end, (u + v) / 2);
            // A one-pixel soft edge keeps the disc smooth at any size.
            const double outside = (std::hypot(u - discX, v - discY) - discRadius) * size;
            // `outside` is the distance in pixels from the disc's edge and is negative inside. A
            // pixel half a pixel or more inside gets the full 25% white, one half a pixel or more
            // outside gets none, and pixels in between get a linear ramp.
            colour = mix(colour, white, 0.25 * std::clamp(0.5 - outside, 0.0, 1.0));
            for (const double channel : colour) {
                *pixel++ = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
            }
        }
    }
    return image;
}

}  // namespace varnoli::stub
