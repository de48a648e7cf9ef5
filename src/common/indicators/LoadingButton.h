#pragma once

#include "common/indicators/IndicatorProtocol.h"
#include "ui/Button.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace varnoli {

// A button that, while something is pending, fades its title and image out
// and a spinner in at its centre, and afterwards fades them back.
//
// Each start or stop is a step that takes over from the one before: when a
// later step has begun, an earlier one's transition still plays out but its
// completion (starting the spinner, the caller's completion) is skipped.
class LoadingButton : public ui::Button {
    Q_OBJECT

public:
    using Completion = std::function<void()>;

    // What a start fades out besides showing the spinner.
    struct Hiding {
        bool title = true;
        bool image = true;
        QList<QPointer<ui::View>> views;
    };

    // The spinner is the toolkit's own until another is set.
    explicit LoadingButton(QWidget* parent = nullptr);
    ~LoadingButton() override;

    // True from a start until the stop runs. Set directly, it does not show
    // the spinner; a start's transition that ends with it false stops.
    bool isLoading() const { return isLoading_; }
    void setLoading(bool loading) { isLoading_ = loading; }

    IndicatorProtocol& indicator() const { return *indicator_; }
    ui::View* indicatorView() const { return indicatorView_; }
    // Takes `indicator` in place of the current one, which is deleted.
    template <IndicatorView T>
    void setIndicator(T* indicator) {
        replaceIndicator(indicator, indicator);
    }

    // Whether a shadow view is laid under the button on its first draw.
    bool withShadow() const { return withShadow_; }
    void setWithShadow(bool withShadow) { withShadow_ = withShadow; }
    // Rounds the button, clipping to the rounded shape when above 0.
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    // The button's background colour.
    QColor bgColor() const { return bgColor_; }
    void setBgColor(const QColor& color);
    // The view under the button that carries its shadow, once drawn.
    ui::View* shadowLayer() const { return shadowLayer_; }

    // Fades out the title and the image. While loading, the button takes
    // touches only when `userInteraction` is true. `completion` runs once the
    // spinner shows and turns, unless a later step took over; a start while
    // the spinner shows does nothing.
    void startLoading(bool userInteraction, Completion completion = {});
    void startLoading(const Hiding& hiding, bool userInteraction, Completion completion = {});
    // On a later turn of the GUI thread's event loop (it may be called from
    // any thread): removes the spinner and fades the title and the image
    // back in, then runs `completion` unless a later step took over. Does
    // nothing when no spinner shows.
    void stopLoading(Completion completion = {});

protected:
    void layoutSubviews() override;
    void draw(QPainter& painter) override;

private:
    struct LoaderStep {
        bool cancelled = false;
    };

    void replaceIndicator(ui::View* view, IndicatorProtocol* indicator);
    bool showsIndicator() const;
    void stopNow(const Completion& completion);
    // Starts a step in place of the one running.
    std::shared_ptr<LoaderStep> beginStep();
    // Plays `changes` as the step's transition; `done`, if any, runs at its
    // end while the step is still the latest.
    void transition(const std::shared_ptr<LoaderStep>& step, std::function<void()> changes,
                    std::function<void()> done);
    void addShadowLayer();

    bool isLoading_ = false;
    bool shadowAdded_ = false;
    QPointer<ui::View> indicatorView_;
    IndicatorProtocol* indicator_ = nullptr;
    bool withShadow_ = false;
    double cornerRadius_ = 12;
    QColor bgColor_;
    QPointer<ui::View> shadowLayer_;
    std::shared_ptr<LoaderStep> loaderWorkItem_;
};

}  // namespace varnoli
