/*
 * Runs the button's loading steps. A start adds the spinner transparent, fades it in while fading
 * out the title, the image and any chosen views, and then sets it turning. A stop, queued to the
 * button's thread, stops and removes the spinner at once and fades the title and image back. Each
 * step gets a fresh LoaderStep and flags the one before as cancelled, and a step's completion runs
 * only if that step is still the latest and the button still exists.
 */
#include "common/indicators/LoadingButton.h"

#include "common/DropShadow.h"
#include "common/indicators/ActivityIndicatorAdapter.h"
#include "ui/Animator.h"
#include "ui/SystemColor.h"

#include <QMetaObject>

namespace varnoli {

namespace {

constexpr std::chrono::milliseconds kTransition{200};
// The spinner fills at most this share of the button's height.
constexpr double kIndicatorHeightShare = 0.7;
constexpr double kShadowRadius = 1.0;

}  // namespace

LoadingButton::LoadingButton(QWidget* parent) : Button(parent), bgColor_(ui::SystemColor::lightGray()) {
    setIndicator(new ActivityIndicatorAdapter);
}

LoadingButton::~LoadingButton() {
    // Both may be out of any view tree, so nothing else would delete them.
    delete indicatorView_.data();
    // A shadow view already inserted under a superview is left for that parent to delete.
    if (shadowLayer_ != nullptr && shadowLayer_->parent() == nullptr) {
        delete shadowLayer_.data();
    }
}

void LoadingButton::replaceIndicator(ui::View* view, IndicatorProtocol* indicator) {
    // Setting the current spinner again must not delete it.
    if (view == indicatorView_) {
        return;
    }
    delete indicatorView_.data();
    indicatorView_ = view;
    indicator_ = indicator;
}

void LoadingButton::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    setClipsToBounds(radius > 0);
    layer().setCornerRadius(radius);
}

void LoadingButton::setBgColor(const QColor& color) {
    bgColor_ = color;
    setBackgroundColor(color);
}

bool LoadingButton::showsIndicator() const {
    // The spinner counts as shown only while it is this button's subview, and stopNow ends that by
    // removing it.
    return indicatorView_ != nullptr && indicatorView_->superview() == this;
}

void LoadingButton::startLoading(bool userInteraction, Completion completion) {
    startLoading(Hiding{}, userInteraction, std::move(completion));
}

void LoadingButton::startLoading(const Hiding& hiding, bool userInteraction, Completion completion) {
    if (showsIndicator()) {
        return;
    }
    isLoading_ = true;
    setUserInteractionEnabled(userInteraction);
    // Caps the radius at 0.7 of half the height: a 40-point-tall button allows at most 14, so the
    // default 18 becomes 14, while a smaller radius stays as it is.
    indicator_->setRadius(std::min(indicator_->radius(), kIndicatorHeightShare * frame().height() / 2));
    indicatorView_->setAlpha(0);
    addSubview(indicatorView_);
    transition(
        beginStep(),
        [this, hiding] {
            if (hiding.title) {
                setTitleAlpha(0);
            }
            if (hiding.image) {
                setImageAlpha(0);
            }
            for (const QPointer<ui::View>& view : hiding.views) {
                // Views deleted since the start are skipped.
                if (view != nullptr) {
                    view->setAlpha(0);
                }
            }
            indicatorView_->setAlpha(1);
        },
        [this, completion = std::move(completion)] {
            // A stop that came while the spinner faded in would have taken
            // over; only a direct change of isLoading lands here.
            if (isLoading_) {
                indicator_->startAnimating();
            } else {
                stopLoading();
            }
            if (completion) {
                completion();
            }
        });
}

void LoadingButton::stopLoading(Completion completion) {
    // Queued with the button as context, so the stop runs on the button's thread from its event
    // loop, after the caller has returned.
    QMetaObject::invokeMethod(
        this, [this, completion = std::move(completion)] { stopNow(completion); }, Qt::QueuedConnection);
}

void LoadingButton::stopNow(const Completion& completion) {
    if (!showsIndicator()) {
        return;
    }
    isLoading_ = false;
    setUserInteractionEnabled(true);
    // The spinner goes at once, without a fade; only the title and the image fade back.
    indicator_->stopAnimating();
    indicatorView_->removeFromSuperview();
    transition(
        beginStep(),
        [this] {
            setTitleAlpha(1);
            setImageAlpha(1);
        },
        completion);
}

std::shared_ptr<LoadingButton::LoaderStep> LoadingButton::beginStep() {
    if (loaderWorkItem_ != nullptr) {
        loaderWorkItem_->cancelled = true;
    }
    loaderWorkItem_ = std::make_shared<LoaderStep>();
    return loaderWorkItem_;
}

void LoadingButton::transition(const std::shared_ptr<LoaderStep>& step, std::function<void()> changes,
                               std::function<void()> done) {
    ui::Animator::current().animate(
        kTransition, std::move(changes),
        [button = QPointer<LoadingButton>(this), step, done = std::move(done)](bool) {
            if (button != nullptr && !step->cancelled && done) {
                done();
            }
        });
}

void LoadingButton::layoutSubviews() {
    Button::layoutSubviews();
    if (indicatorView_ != nullptr) {
        // Keeps the spinner's own size and only moves its centre onto the button's.
        QRectF placed = indicatorView_->frame();
        placed.moveCenter(bounds().center());
        indicatorView_->setFrame(placed);
    }
}

void LoadingButton::draw(QPainter& painter) {
    Button::draw(painter);
    // shadowAdded_ lets the shadow view be built only on the first draw with withShadow_ set.
    if (withShadow_ && !shadowAdded_) {
        shadowAdded_ = true;
        addShadowLayer();
    }
}

void LoadingButton::addShadowLayer() {
    shadowLayer_ = new ui::View;
    // The shadow view takes the button's frame in the superview's coordinates, so once inserted
    // under the button the two line up.
    shadowLayer_->setFrame(frame());
    dropShadow(*shadowLayer_, bounds(), cornerRadius_, kShadowRadius);
    // The superview is being painted: change its subviews once that is over.
    QMetaObject::invokeMethod(
        this,
        [this, host = QPointer<ui::View>(superview())] {
            if (host != nullptr && shadowLayer_ != nullptr && host == superview()) {
                // Inserting at the button's own index places the shadow just below the button;
                // this is skipped when the superview has gone or changed.
                host->insertSubview(shadowLayer_, int(host->subviews().indexOf(this)));
            }
        },
        Qt::QueuedConnection);
}

}  // namespace varnoli
