#pragma once

#include <QImage>
#include <QString>

namespace varnoli::ui {

// How a controller shows in a tab bar.
struct TabBarItem {
    QString title;
    QImage image;
    QImage selectedImage;
};

}  // namespace varnoli::ui
