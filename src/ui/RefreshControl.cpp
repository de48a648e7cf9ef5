/*
 * Drives the pull-to-refresh spinner. Beginning and ending set the refreshing flag, show or hide
 * the control, and start or stop the spinner. Only the user path sends ValueChanged, and it sends
 * it at most once per refresh. The tint lives on the spinner.
 */
#include "ui/RefreshControl.h"

#include "ui/ActivityIndicator.h"

namespace varnoli::ui {

RefreshControl::RefreshControl(QWidget* parent) : Control(parent), spinner_(new ActivityIndicator) {
    // The control's own visibility hides the spinner, so the spinner stays visible while stopped.
    spinner_->setHidesWhenStopped(false);
    addSubview(spinner_);
    setHidden(true);
}

void RefreshControl::beginRefreshing() {
    refreshing_ = true;
    setHidden(false);
    spinner_->startAnimating();
}

void RefreshControl::endRefreshing() {
    refreshing_ = false;
    spinner_->stopAnimating();
    setHidden(true);
}

void RefreshControl::beginRefreshingFromUser() {
    // A pull during a refresh sends no second action.
    if (refreshing_) {
        return;
    }
    beginRefreshing();
    sendActions(Event::ValueChanged);
}

QColor RefreshControl::tintColor() const {
    return spinner_->color();
}

void RefreshControl::setTintColor(const QColor& color) {
    spinner_->setColor(color);
}

void RefreshControl::layoutSubviews() {
    const double side = 24;
    spinner_->setFrame(QRectF((bounds().width() - side) / 2, (bounds().height() - side) / 2, side, side));
}

}  // namespace varnoli::ui
