/*
 * Presents one view controller at a time as a bottom sheet on the key window's root view. display
 * builds a BottomSheetView whose dismissal request calls back into dismiss, hosts the controller's
 * view in its sheet, and animates the sheet up from its hidden frame to its resting one. dismiss
 * plays that animation in reverse and then deletes the overlay. The shown pair is tracked through
 * guarded pointers, which read null once either object is deleted.
 */
#include "ui/BottomSheet.h"

#include "ui/BottomSheetView.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace varnoli::ui {

// Shows sheets as overlays in the key window's root view.
class OverlaySheetPresenter : public BottomSheetPresenter {
public:
    void display(ViewController* content, const BottomSheetAttributes& attributes) override {
        if (content == nullptr) {
            return;
        }
        ViewController* root = ViewController::keyRoot();
        // With no root the controller is still deleted, since the presenter owns it either way.
        if (root == nullptr) {
            qWarning("A bottom sheet needs a window on screen.");
            content->deleteLater();
            return;
        }
        // A sheet already on screen is dismissed first, so only one overlay is ever tracked.
        if (content_ != nullptr) {
            dismiss({});
        }
        auto* overlay = new BottomSheetView(attributes, [this] { dismiss({}); });
        root->view()->addSubview(overlay);
        overlay->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        overlay->setFrame(root->view()->bounds());
        overlay->raise();
        // Laying out now gives the overlay and its sheet their bounds, so the frames used below
        // are computed from the root's size.
        overlay->layoutIfNeeded();

        content->setParent(overlay);
        content->hosted_ = true;
        View* body = content->view();
        overlay->sheet()->addSubview(body);
        body->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        // The body takes the sheet's full size before the sheet moves to its hidden frame, so the
        // content does not resize while it slides.
        body->setFrame(overlay->sheet()->bounds());
        content_ = content;
        overlay_ = overlay;

        const QRectF rest = overlay->restingFrame();
        overlay->sheet()->setFrame(overlay->hiddenFrame());
        overlay->setAlpha(0);
        content->beginAppearanceTransition(true, true);
        // The completion may run after the controller is gone, and the guarded pointer turns that
        // into a null check.
        QPointer<ViewController> guard(content);
        Animator::current().animate(
            attributes.animation,
            [overlay = QPointer<BottomSheetView>(overlay), rest] {
                if (overlay != nullptr) {
                    overlay->setAlpha(1);
                    overlay->sheet()->setFrame(rest);
                }
            },
            [guard](bool) {
                if (guard != nullptr) {
                    guard->endAppearanceTransition();
                }
            });
    }

    void dismiss(std::function<void()> completion) override {
        if (content_ == nullptr || overlay_ == nullptr) {
            // When nothing is on screen, the completion still runs, and it runs at once.
            if (completion) {
                completion();
            }
            return;
        }
        // The members are cleared before animating, so displayed() reports nothing during the exit
        // and a display call made meanwhile is not undone by this dismissal.
        QPointer<ViewController> content = std::exchange(content_, nullptr);
        QPointer<BottomSheetView> overlay = std::exchange(overlay_, nullptr);
        content->beginAppearanceTransition(false, true);
        Animator::current().animate(
            overlay->attributes().animation,
            [overlay] {
                if (overlay != nullptr) {
                    overlay->setAlpha(0);
                    overlay->sheet()->setFrame(overlay->hiddenFrame());
                }
            },
            [content, overlay, completion = std::move(completion)](bool) {
                if (content != nullptr) {
                    content->endAppearanceTransition();
                }
                if (overlay != nullptr) {
                    // The overlay owns the sheet's controller; both go together.
                    overlay->setHidden(true);
                    overlay->deleteLater();
                }
                if (completion) {
                    completion();
                }
            });
    }

    ViewController* displayed() const override { return content_; }

private:
    QPointer<ViewController> content_;
    QPointer<BottomSheetView> overlay_;
};

std::unique_ptr<BottomSheetPresenter> BottomSheetPresenter::makeDefault() {
    return std::make_unique<OverlaySheetPresenter>();
}

}  // namespace varnoli::ui
