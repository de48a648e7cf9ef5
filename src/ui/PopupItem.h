#pragma once

#include "ui/BarButtonItem.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

namespace varnoli::ui {

// What a popup bar shows for its content controller: title, subtitle, image,
// a progress from 0 to 1 along the bar, and right-hand buttons in order.
class PopupItem : public QObject {
    Q_OBJECT

public:
    explicit PopupItem(QObject* parent = nullptr) : QObject(parent) {}

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString subtitle() const { return subtitle_; }
    void setSubtitle(const QString& subtitle);
    QImage image() const { return image_; }
    void setImage(const QImage& image);
    double progress() const { return progress_; }
    void setProgress(double progress);
    QList<BarButtonItem*> barButtonItems() const;
    void setBarButtonItems(const QList<BarButtonItem*>& items);

signals:
    void changed();

private:
    QString title_;
    QString subtitle_;
    QImage image_;
    double progress_ = 0;
    QList<QPointer<BarButtonItem>> items_;
};

}  // namespace varnoli::ui
