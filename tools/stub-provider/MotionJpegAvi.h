#pragma once

#include <string>
#include <vector>

namespace varnoli::stub {

// A motion-JPEG video with a mono 16-bit PCM track, as the parts of an AVI.
struct MotionJpegClip {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    std::vector<std::string> jpegFrames;
    int sampleRate = 0;
    std::string pcm;  // as long as the frames last
};

// The clip as the bytes of an AVI file, video and sound interleaved frame by
// frame, with an index so players can seek.
std::string encodeAvi(const MotionJpegClip& clip);

}  // namespace varnoli::stub
