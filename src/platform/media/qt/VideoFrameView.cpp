/*
 * Keeps the last frame handed to it and paints it when asked, scaled to fit with its aspect ratio
 * kept and centred over a black fill. An invalid frame, or one that yields no image, leaves only
 * black.
 */
#include "platform/media/qt/VideoFrameView.h"

#include <QPainter>

namespace varnoli::platform {

VideoFrameView::VideoFrameView(QWidget* parent) : QWidget(parent) {
    // Each paint fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoFrameView::showFrame(const QVideoFrame& frame) {
    frame_ = frame;
    update();
}

void VideoFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!frame_.isValid()) {
        return;
    }
    const QImage image = frame_.toImage();
    if (image.isNull()) {
        return;
    }
    // A 1920×1080 frame in an 800×600 view becomes 800×450, centred with 75 px black bands above
    // and below.
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

}  // namespace varnoli::platform
