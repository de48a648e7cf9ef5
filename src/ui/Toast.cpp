/*
 * Provides the default toast presenter: it puts a ToastView bubble on the view, at most
 * kMaxWidthShare of its width, centred across and placed at top, centre or bottom, then after the
 * toast's duration fades it out over kFade and deletes it. A QPointer lets the delayed steps do
 * nothing once the bubble has been deleted.
 */
#include "ui/Toast.h"

#include "ui/ToastView.h"

#include <QPointer>

namespace varnoli::ui {

namespace {

constexpr double kMaxWidthShare = 0.8;
constexpr double kEdgeMargin = 10;
constexpr Animator::Duration kFade{200};

// Shows a bubble over the view for the toast's time, then fades it out.
class OverlayToastPresenter : public ToastPresenter {
public:
    using ToastPresenter::show;

    void show(View& view, const Toast& toast) override {
        // Earlier bubbles are hidden at once and deleted later, so only the new toast shows even
        // before the event loop runs the deletions.
        for (ToastView* old : view.findChildren<ToastView*>(Qt::FindDirectChildrenOnly)) {
            old->deleteLater();
            old->setHidden(true);
        }
        auto* bubble = new ToastView(toast.text);
        view.addSubview(bubble);
        const QRectF area = view.bounds();
        const QSizeF size = bubble->sizeThatFits(QSizeF(area.width() * kMaxWidthShare, area.height()));
        // Centre is the default; e.g. an area 600 high and a bubble 40 high give y 280, Top gives
        // 10 and Bottom 550.
        double y = (area.height() - size.height()) / 2;
        if (toast.position == Toast::Position::Top) {
            y = kEdgeMargin;
        } else if (toast.position == Toast::Position::Bottom) {
            y = area.height() - size.height() - kEdgeMargin;
        }
        bubble->setFrame(QRectF((area.width() - size.width()) / 2, y, size.width(), size.height()));
        bubble->raise();

        // A newer toast can delete this bubble before the timer fires, so the delayed step checks
        // the guard first.
        QPointer<ToastView> guard(bubble);
        Animator& animator = Animator::current();
        animator.after(toast.duration, [guard] {
            if (guard == nullptr) {
                return;
            }
            Animator::current().animate(
                kFade, [guard] { guard->setAlpha(0); },
                [guard](bool) {
                    if (guard != nullptr) {
                        guard->setHidden(true);
                        guard->deleteLater();
                    }
                });
        });
    }
};

}  // namespace

std::unique_ptr<ToastPresenter> ToastPresenter::makeDefault() {
    return std::make_unique<OverlayToastPresenter>();
}

}  // namespace varnoli::ui
