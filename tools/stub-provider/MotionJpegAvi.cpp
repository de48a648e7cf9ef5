/*
 * Lays out an AVI file from a clip: a RIFF "AVI " form holding an "hdrl" list, a "movi" list and
 * an "idx1" index of every chunk. The "hdrl" list holds the "avih" main header and one "strl" list
 * each for the MJPG video and the 16-bit PCM audio stream. In "movi", each JPEG chunk is followed
 * by that frame's share of sound. Headers are built as strings first, so each chunk and list can
 * be written with its size in front.
 */
#include "MotionJpegAvi.h"

#include "Tone.h"

#include <cstdint>

namespace varnoli::stub {

namespace {

// The main header's has-index flag and the index's key-frame flag share a value but sit in
// different fields.
constexpr unsigned kHasIndex = 0x10;
constexpr unsigned kKeyFrame = 0x10;

// A chunk is its four-letter id, the data size (without the pad byte) and the data, so 3 data
// bytes take 4+4+3+1 = 12 bytes.
void appendChunk(std::string& out, std::string_view id, std::string_view data) {
    out += id;
    appendLittleEndian(out, static_cast<unsigned>(data.size()), 4);
    out += data;
    if (data.size() % 2 != 0) {
        out += '\0';  // chunks start on even offsets
    }
}

std::string list(std::string_view type, std::string_view body) {
    std::string out = "LIST";
    // A list's size counts its four-letter type as well as the body.
    appendLittleEndian(out, static_cast<unsigned>(body.size() + 4), 4);
    out += type;
    out += body;
    return out;
}

std::string streamHeader(std::string_view type, std::string_view handler, unsigned scale, unsigned rate,
                         unsigned length, unsigned sampleSize, int width, int height) {
    std::string h;
    h += type;
    h += handler;
    appendLittleEndian(h, 0, 4);  // flags
    appendLittleEndian(h, 0, 4);  // priority, language
    appendLittleEndian(h, 0, 4);  // initial frames
    // The stream's rate is rate/scale: the video passes 1 and the frame rate, and the audio passes
    // 2 and twice the sample rate, which gives one sample per 2-byte block.
    appendLittleEndian(h, scale, 4);
    appendLittleEndian(h, rate, 4);
    appendLittleEndian(h, 0, 4);  // start
    appendLittleEndian(h, length, 4);
    appendLittleEndian(h, 0, 4);           // suggested buffer size
    appendLittleEndian(h, 0xffffffff, 4);  // quality: the default
    appendLittleEndian(h, sampleSize, 4);
    appendLittleEndian(h, 0, 4);  // frame rectangle: left, top
    appendLittleEndian(h, static_cast<unsigned>(width), 2);
    appendLittleEndian(h, static_cast<unsigned>(height), 2);
    return h;
}

}  // namespace

std::string encodeAvi(const MotionJpegClip& clip) {
    const auto frames = static_cast<unsigned>(clip.jpegFrames.size());
    // Two bytes per 16-bit mono sample; an odd trailing byte is left out.
    const unsigned samples = static_cast<unsigned>(clip.pcm.size() / 2);
    // With no frames the per-frame share is 0 rather than a division by zero, and the loop below
    // writes nothing.
    const unsigned samplesPerFrame = frames == 0 ? 0 : samples / frames;

    std::string mainHeader;
    // Whole microseconds: 25 fps gives 40000, and 30 fps gives 33333.
    appendLittleEndian(mainHeader, 1000000 / clip.framesPerSecond, 4);  // microseconds per frame
    appendLittleEndian(mainHeader, 0, 4);                               // max bytes per second
    appendLittleEndian(mainHeader, 0, 4);                               // padding granularity
    appendLittleEndian(mainHeader, kHasIndex, 4);
    appendLittleEndian(mainHeader, frames, 4);
    appendLittleEndian(mainHeader, 0, 4);  // initial frames
    appendLittleEndian(mainHeader, 2, 4);  // streams
    appendLittleEndian(mainHeader, 0, 4);  // suggested buffer size
    appendLittleEndian(mainHeader, static_cast<unsigned>(clip.width), 4);
    appendLittleEndian(mainHeader, static_cast<unsigned>(clip.height), 4);
    mainHeader.append(16, '\0');

    std::string bitmapInfo;
    appendLittleEndian(bitmapInfo, 40, 4);
    appendLittleEndian(bitmapInfo, static_cast<unsigned>(clip.width), 4);
    appendLittleEndian(bitmapInfo, static_cast<unsigned>(clip.height), 4);
    appendLittleEndian(bitmapInfo, 1, 2);   // planes
    appendLittleEndian(bitmapInfo, 24, 2);  // bits per pixel
    bitmapInfo += "MJPG";
    // The uncompressed image size; 320 by 240 gives 230400.
    appendLittleEndian(bitmapInfo, static_cast<unsigned>(clip.width * clip.height * 3), 4);
    bitmapInfo.append(16, '\0');

    std::string waveFormat;
    appendLittleEndian(waveFormat, 1, 2);  // PCM
    appendLittleEndian(waveFormat, 1, 2);  // mono
    appendLittleEndian(waveFormat, static_cast<unsigned>(clip.sampleRate), 4);
    // Bytes per second of 16-bit mono; 44100 Hz gives 88200.
    appendLittleEndian(waveFormat, static_cast<unsigned>(clip.sampleRate * 2), 4);
    appendLittleEndian(waveFormat, 2, 2);   // block align
    appendLittleEndian(waveFormat, 16, 2);  // bits per sample

    std::string videoStream;
    appendChunk(videoStream, "strh",
                streamHeader("vids", "MJPG", 1, static_cast<unsigned>(clip.framesPerSecond), frames, 0,
                             clip.width, clip.height));
    appendChunk(videoStream, "strf", bitmapInfo);
    std::string audioStream;
    appendChunk(audioStream, "strh",
                streamHeader("auds", std::string_view("\0\0\0\0", 4), 2,
                             static_cast<unsigned>(clip.sampleRate * 2), samples, 2, 0, 0));
    appendChunk(audioStream, "strf", waveFormat);

    std::string headers;
    appendChunk(headers, "avih", mainHeader);
    headers += list("strl", videoStream);
    headers += list("strl", audioStream);

    // Offsets in the index count from the "movi" tag.
    std::string movie;
    std::string index;
    const auto indexEntry = [&](std::string_view id, std::size_t offset, std::size_t size, unsigned flags) {
        index += id;
        appendLittleEndian(index, flags, 4);
        // The movie string holds only what follows the "movi" tag, so 4 is added to count offsets
        // from the tag itself; the first video chunk is at 4.
        appendLittleEndian(index, static_cast<unsigned>(offset + 4), 4);
        appendLittleEndian(index, static_cast<unsigned>(size), 4);
    };
    for (unsigned frame = 0; frame < frames; ++frame) {
        const std::string& jpeg = clip.jpegFrames[frame];
        // Recorded before the chunk is appended, so movie.size() is where that chunk starts.
        indexEntry("00dc", movie.size(), jpeg.size(), kKeyFrame);
        appendChunk(movie, "00dc", jpeg);
        // The last frame takes every remaining sample, so 1000 samples over 3 frames give 333, 333
        // and 334.
        const unsigned last = frame + 1 == frames ? samples : (frame + 1) * samplesPerFrame;
        const std::string_view sound = std::string_view(clip.pcm).substr(
            std::size_t{frame} * samplesPerFrame * 2, std::size_t{last - frame * samplesPerFrame} * 2);
        indexEntry("01wb", movie.size(), sound.size(), kKeyFrame);
        appendChunk(movie, "01wb", sound);
    }

    std::string body = "AVI ";
    body += list("hdrl", headers);
    body += list("movi", movie);
    appendChunk(body, "idx1", index);
    std::string file = "RIFF";
    // The RIFF size counts the "AVI " form type and everything after it, but not the "RIFF" tag or
    // the size field itself.
    appendLittleEndian(file, static_cast<unsigned>(body.size()), 4);
    return file + body;
}

}  // namespace varnoli::stub
