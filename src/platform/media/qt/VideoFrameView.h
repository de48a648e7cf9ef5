#pragma once

#include <QVideoFrame>
#include <QWidget>

namespace varnoli::platform {

// Paints the frames a video sink hands it, fitted into its bounds on black.
// It paints them itself rather than through a native video surface, so a grab
// of the window (an offscreen one included) shows the picture.
class VideoFrameView final : public QWidget {
public:
    explicit VideoFrameView(QWidget* parent = nullptr);

    void showFrame(const QVideoFrame& frame);
    void clear() { showFrame(QVideoFrame()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Converted only when painted, so frames nobody sees cost nothing.
    QVideoFrame frame_;
};

}  // namespace varnoli::platform
