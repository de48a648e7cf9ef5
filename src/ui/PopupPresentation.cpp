/*
 * Moves a content controller through three states. Hidden has no bar, Closed shows the bar at the
 * bottom of the container, and Open has the content covering the container. present shows the bar,
 * open and close slide the content up and down over it, and dismiss removes both. Each state
 * change asks the container to lay out again, and the container's layout pass calls layout with
 * where the bar should sit. Animation callbacks hold weak pointers because the presentation, the
 * bar or the content may be gone when they run.
 */
#include "ui/PopupPresentation.h"

#include "ui/Animator.h"
#include "ui/PopupBar.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace varnoli::ui {

namespace {
constexpr Animator::Duration kSlide{300};

Animator::Duration duration(bool animated) {
    return animated ? kSlide : Animator::Duration::zero();
}
}  // namespace

PopupPresentation::PopupPresentation(ViewController* container)
    : QObject(container), container_(container), bar_(new PopupBar) {
    // The bar lives in the container's view, hidden until present. Its open request opens with
    // animation.
    container->view()->addSubview(bar_);
    bar_->setHidden(true);
    bar_->setOpenRequest([this] { open(true); });
}

PopupPresentation::~PopupPresentation() {
    detachContent();
}

double PopupPresentation::occupiedHeight() const {
    // The bar's height counts in Open as well as Closed.
    return state_ == State::Hidden ? 0 : PopupBar::kHeight;
}

void PopupPresentation::setState(State state) {
    if (state_ == state) {
        return;
    }
    state_ = state;
    if (container_ != nullptr) {
        container_->view()->setNeedsLayout();
    }
    emit stateChanged();
}

void PopupPresentation::layout(double barBottom, const QRectF& containerBounds) {
    // The bar's bottom edge sits on barBottom across the full container width. The content is
    // sized only while open.
    bar_->setFrame(QRectF(0, barBottom - PopupBar::kHeight, containerBounds.width(), PopupBar::kHeight));
    if (state_ == State::Open && content_ != nullptr) {
        content_->view()->setFrame(containerBounds);
    }
}

void PopupPresentation::detachContent() {
    if (content_ == nullptr) {
        return;
    }
    if (state_ == State::Open) {
        // Open content gets a disappearance without animation before it is detached.
        content_->beginAppearanceTransition(false, false);
        content_->view()->setHidden(true);
        content_->endAppearanceTransition();
    }
    if (content_->isViewLoaded()) {
        // The content outlives this container, so its view leaves the container's.
        content_->view()->setHidden(true);
        content_->view()->setParent(nullptr);
    }
    // The content's links back to this container are cleared along with content_.
    content_->popupContainer_ = nullptr;
    content_->hosted_ = false;
    content_ = nullptr;
}

void PopupPresentation::present(ViewController* content, bool animated, std::function<void()> completion) {
    if (content == nullptr || container_ == nullptr) {
        return;
    }
    if (content_ != content) {
        // Presenting the same content again keeps it attached and only refreshes the bar's item.
        detachContent();
        content_ = content;
        content->popupContainer_ = container_;
        content->hosted_ = true;
    }
    bar_->setItem(content->popupItem());
    const bool wasHidden = state_ == State::Hidden;
    // Hidden becomes Closed, and an open presentation stays open.
    setState(state_ == State::Open ? State::Open : State::Closed);
    // Lays out now, so the bar's frame is at its rest position before the slide starts one bar
    // height below it.
    container_->view()->layoutIfNeeded();
    bar_->setHidden(state_ == State::Open);
    // When already visible there is no slide, and the completion runs at once.
    if (!wasHidden) {
        if (completion) {
            completion();
        }
        return;
    }
    const QRectF rest = bar_->frame();
    bar_->setFrame(rest.translated(0, animated ? PopupBar::kHeight : 0));
    Animator::current().animate(
        duration(animated),
        [bar = QPointer<PopupBar>(bar_), rest] {
            if (bar != nullptr) {
                bar->setFrame(rest);
            }
        },
        [completion = std::move(completion)](bool) {
            if (completion) {
                completion();
            }
        });
}

void PopupPresentation::dismiss(bool animated, std::function<void()> completion) {
    if (state_ == State::Hidden) {
        if (completion) {
            completion();
        }
        return;
    }
    // The content is detached at once and only the bar slides down. The bar is hidden, with its
    // item cleared, when the slide ends.
    detachContent();
    const QRectF gone = bar_->frame().translated(0, PopupBar::kHeight);
    QPointer<PopupPresentation> self(this);
    Animator::current().animate(
        duration(animated),
        [bar = QPointer<PopupBar>(bar_), gone] {
            if (bar != nullptr) {
                bar->setFrame(gone);
            }
        },
        [self, completion = std::move(completion)](bool) {
            if (self != nullptr) {
                self->bar_->setHidden(true);
                self->bar_->setItem(nullptr);
                self->setState(State::Hidden);
            }
            if (completion) {
                completion();
            }
        });
}

void PopupPresentation::open(bool animated, std::function<void()> completion) {
    if (state_ != State::Closed || content_ == nullptr || container_ == nullptr) {
        return;
    }
    View* shown = content_->view();
    const QRectF full = container_->view()->bounds();
    container_->view()->addSubview(shown);
    // When animated, the content starts one container height below and slides up to fill it. raise
    // keeps it above the bar and other siblings.
    shown->setFrame(full.translated(0, animated ? full.height() : 0));
    shown->setHidden(false);
    shown->raise();
    setState(State::Open);
    // The appearance calls bracket the slide: begin here, end in the completion.
    content_->beginAppearanceTransition(true, animated);
    QPointer<ViewController> content(content_);
    QPointer<PopupPresentation> self(this);
    Animator::current().animate(
        duration(animated),
        [shown = QPointer<View>(shown), full] {
            if (shown != nullptr) {
                shown->setFrame(full);
            }
        },
        [self, content, completion = std::move(completion)](bool) {
            if (content != nullptr) {
                content->endAppearanceTransition();
            }
            // The bar is hidden only if the state is still Open when the slide ends.
            if (self != nullptr && self->state_ == State::Open) {
                self->bar_->setHidden(true);
            }
            if (completion) {
                completion();
            }
        });
}

void PopupPresentation::close(bool animated, std::function<void()> completion) {
    if (state_ != State::Open || content_ == nullptr || container_ == nullptr) {
        return;
    }
    View* shown = content_->view();
    const QRectF gone = shown->frame().translated(0, container_->view()->bounds().height());
    // The bar is shown before the content slides away, so it is already in place underneath.
    bar_->setHidden(false);
    content_->beginAppearanceTransition(false, animated);
    QPointer<ViewController> content(content_);
    QPointer<PopupPresentation> self(this);
    Animator::current().animate(
        duration(animated),
        [shown = QPointer<View>(shown), gone] {
            if (shown != nullptr) {
                shown->setFrame(gone);
            }
        },
        [self, content, completion = std::move(completion)](bool) {
            if (content != nullptr) {
                content->view()->setHidden(true);
                content->endAppearanceTransition();
            }
            if (self != nullptr) {
                // The state returns to Closed only once the slide has finished.
                self->setState(State::Closed);
            }
            if (completion) {
                completion();
            }
        });
}

}  // namespace varnoli::ui
