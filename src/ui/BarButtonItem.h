#pragma once

#include <QColor>
#include <QImage>
#include <QObject>

#include <functional>

namespace varnoli::ui {

// A button of a bar (the popup bar's right-hand items): an image, a tint, an
// enabled flag and the action a tap runs.
class BarButtonItem : public QObject {
    Q_OBJECT

public:
    explicit BarButtonItem(const QImage& image = {}, std::function<void()> action = {},
                           QObject* parent = nullptr);

    QImage image() const { return image_; }
    void setImage(const QImage& image);
    QColor tintColor() const { return tint_; }
    void setTintColor(const QColor& color);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // What a tap does: runs the action when enabled.
    void trigger();

signals:
    void changed();

private:
    QImage image_;
    QColor tint_;
    bool enabled_ = true;
    std::function<void()> action_;
};

}  // namespace varnoli::ui
