/*
 * Encodes an RgbImage as a minimal PNG: the signature, an IHDR header, one IDAT chunk of
 * zlib-compressed rows and an empty IEND. Every chunk has a big-endian length and a CRC-32 from
 * zlib over its type and data.
 */
#include "PngImage.h"

#include <zlib.h>

#include <stdexcept>

namespace varnoli::stub {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xff);
    }
}

void appendChunk(std::string& png, const char (&type)[5], const std::string& data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and data but not the length, so the type's start is remembered.
    const std::size_t typeAt = png.size();
    png.append(type, 4);
    png += data;
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + typeAt);
    appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(4 + data.size()))));
}

// Each row is led by its filter type; 0 leaves the row as it is.
std::string compressedRows(const RgbImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    std::string raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int row = 0; row < image.height; ++row) {
        raw += '\0';
        // Reads width*3 bytes per row, so pixels must hold width*height*3 bytes.
        raw.append(reinterpret_cast<const char*>(image.pixels.data() + row * rowBytes), rowBytes);
    }
    // compressBound is the worst case, so compress2 has room; compress2 writes the real size back
    // into size, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("PNG rows could not be compressed");
    }
    compressed.resize(size);
    return compressed;
}

}  // namespace

std::string encodePng(const RgbImage& image) {
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += '\x08';        // bits per channel
    header += '\x02';        // RGB
    // Compression method 0 is deflate, filter method 0 is the standard set, and interlace 0 means
    // none.
    header.append(3, '\0');  // deflate, no filter method, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressedRows(image));
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace varnoli::stub
