/*
 * Builds a motion-JPEG AVI for a track name and serves it at /media/video.avi. generatedVideo()
 * draws 30 frames of 320×180 at 10 fps with jpegFrame(), adds a 3-second 16 kHz tone from
 * tonePcm(), and packs the clip with encodeAvi(). The whole file is made in memory on every
 * request and handed to mediaReply(). generatedVideoUrl() builds addresses for the same path.
 */
#include "Catalogue.h"
#include "CatalogueReplies.h"
#include "MotionJpegAvi.h"
#include "Tone.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace varnoli::stub {

namespace {

constexpr std::string_view kVideoPath = "/media/video.avi";
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kFramesPerSecond = 10;
constexpr int kSeconds = 3;
constexpr int kSampleRate = 16000;

// A frame of the name's colours with a bar that crosses the picture as the
// video plays, so frames differ from each other and videos from each other.
std::string jpegFrame(std::size_t seed, int frame, int frames) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // The background hue comes from the name's hash. The ball uses the opposite hue, 180 degrees
    // away.
    const int hue = static_cast<int>(seed % 360);
    image.fill(QColor::fromHsv(hue, 120, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 200, 230));
    painter.setPen(Qt::NoPen);
    // The ball moves from x 0 to 260 across the frames: frame 29 of 30 gives 260 × 29 / 29 = 260.
    // std::max guards a single-frame clip against dividing by zero.
    const int x = (kWidth - 60) * frame / std::max(1, frames - 1);
    painter.drawEllipse(QRect(x, kHeight / 2 - 30, 60, 60));
    // The progress bar widens with each frame, from 320 × 1 / 30 = 10 pixels to the full 320.
    painter.fillRect(QRect(0, kHeight - 12, (kWidth * (frame + 1)) / frames, 12), Qt::white);
    // Painting ends before the image is encoded.
    painter.end();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return buffer.data().toStdString();
}

std::string generatedVideo(const std::string& name) {
    MotionJpegClip clip;
    clip.width = kWidth;
    clip.height = kHeight;
    clip.framesPerSecond = kFramesPerSecond;
    clip.sampleRate = kSampleRate;
    clip.pcm = tonePcm(name, kSampleRate, kSeconds);
    const std::size_t seed = std::hash<std::string>{}(name);
    const int frames = kFramesPerSecond * kSeconds;
    for (int frame = 0; frame < frames; ++frame) {
        clip.jpegFrames.push_back(jpegFrame(seed, frame, frames));
    }
    return encodeAvi(clip);
}

Reply video(const RecordedRequest& request) {
    // A request without a name still gets a video, made from the empty name.
    return mediaReply(request, generatedVideo(queryValue(request, "name").value_or("")), "video/x-msvideo");
}

}  // namespace

std::string generatedVideoUrl(const RecordedRequest& request, const std::string& name) {
    return generatedMediaUrl(request, kVideoPath, name);
}

void registerVideoRoutes(RouteTable& routes) {
    routes.add("GET", std::string(kVideoPath), video);
}

}  // namespace varnoli::stub
