#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnoli::stub {

// An 8-bit RGB picture, rows top to bottom, three bytes per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The picture as the bytes of a PNG file.
std::string encodePng(const RgbImage& image);

}  // namespace varnoli::stub
