/*
 * Keeps one process-wide logical size, which starts at defaultSize and is replaced by setSize.
 */
#include "ui/Screen.h"

namespace varnoli::ui {

namespace {
QSizeF& current() {
    static QSizeF size = Screen::defaultSize;
    return size;
}
}  // namespace

QSizeF Screen::size() {
    return current();
}

void Screen::setSize(QSizeF size) {
    current() = size;
}

}  // namespace varnoli::ui
