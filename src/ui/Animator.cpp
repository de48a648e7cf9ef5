#include "ui/Animator.h"

#include "ui/Button.h"
#include "ui/View.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <vector>

namespace varnoli::ui {

namespace {

QEasingCurve easing() {
    return QEasingCurve(QEasingCurve::InOutQuad);
}

struct ViewState {
    QRectF frame;
    double alpha;
    QColor background;
    // A button draws its title and image with alphas of their own.
    double titleAlpha = 1;
    double imageAlpha = 1;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

ViewState stateOf(const View& view) {
    ViewState state{view.frame(), view.alpha(), view.backgroundColor()};
    if (const auto* button = qobject_cast<const Button*>(&view)) {
        state.titleAlpha = button->titleAlpha();
        state.imageAlpha = button->imageAlpha();
    }
    return state;
}

// Sets only what the block of changes changed, so what else sets the view
// meanwhile (a layout pass giving it its frame) is not undone.
void apply(View& view, const ViewState& state, const ViewState& from, const ViewState& to) {
    if (from.frame != to.frame) {
        view.setFrame(state.frame);
    }
    if (from.alpha != to.alpha) {
        view.setAlpha(state.alpha);
    }
    if (from.background != to.background) {
        view.setBackgroundColor(state.background);
    }
    if (auto* button = qobject_cast<Button*>(&view)) {
        if (from.titleAlpha != to.titleAlpha) {
            button->setTitleAlpha(state.titleAlpha);
        }
        if (from.imageAlpha != to.imageAlpha) {
            button->setImageAlpha(state.imageAlpha);
        }
    }
}

QColor mix(const QColor& from, const QColor& to, double t) {
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

ViewState between(const ViewState& from, const ViewState& to, double t) {
    const auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    const QRectF frame(lerp(from.frame.x(), to.frame.x()), lerp(from.frame.y(), to.frame.y()),
                       lerp(from.frame.width(), to.frame.width()),
                       lerp(from.frame.height(), to.frame.height()));
    return {frame, lerp(from.alpha, to.alpha), mix(from.background, to.background, t),
            lerp(from.titleAlpha, to.titleAlpha), lerp(from.imageAlpha, to.imageAlpha)};
}

// Which animation last took each view, and what it moves the view between;
// an older one leaves the view alone.
struct Owner {
    QPointer<View> view;  // null once the view is gone, whatever took its address since
    quint64 generation = 0;
    ViewState from;
    ViewState to;
};

QHash<const View*, Owner>& owners() {
    static QHash<const View*, Owner> table;
    return table;
}

const Owner* ownerOf(const View& view) {
    const auto it = owners().constFind(&view);
    return it != owners().constEnd() && it->view == &view ? &*it : nullptr;
}

quint64 nextGeneration() {
    static quint64 generation = 0;
    return ++generation;
}

// A view before a block of changes: what it shows, and the values the block
// starts from. For a view on its way in an earlier animation these are the
// values it is going to, as on a phone, so a block that sets it back to what
// it shows still takes it over.
struct Before {
    QPointer<View> view;
    ViewState shown;
    ViewState model;
};

std::vector<Before> takeModelValues() {
    std::vector<Before> views;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<View*>(widget)) {
            const ViewState shown = stateOf(*view);
            if (const Owner* owner = ownerOf(*view)) {
                apply(*view, owner->to, owner->from, owner->to);
            }
            views.push_back({view, shown, stateOf(*view)});
        }
    }
    return views;
}

// Plays the difference between two states of the interface: the views that a
// block of changes moved, faded or recoloured.
class QtAnimator : public Animator {
public:
    void animate(Duration duration, Duration delay, std::function<void()> changes,
                 Completion completion) override {
        if (delay > Duration::zero()) {
            after(delay, [this, duration, changes = std::move(changes),
                          completion = std::move(completion)]() mutable {
                animate(duration, Duration::zero(), std::move(changes), std::move(completion));
            });
            return;
        }
        const std::vector<Before> before = takeModelValues();
        if (changes) {
            changes();
        }
        struct Track {
            QPointer<View> view;
            ViewState from;
            ViewState to;
        };
        auto tracks = std::make_shared<std::vector<Track>>();
        const quint64 generation = nextGeneration();
        for (const Before& then : before) {
            if (then.view == nullptr) {
                continue;
            }
            const ViewState now = stateOf(*then.view);
            if (now == then.model) {
                // Untouched: back to what it showed, for its own animation to go on.
                if (const Owner* owner = ownerOf(*then.view)) {
                    apply(*then.view, then.shown, owner->from, owner->to);
                }
                continue;
            }
            tracks->push_back({then.view, then.shown, now});
        }
        const bool plays = !tracks->empty() && duration > Duration::zero();
        // The block takes its views from any earlier animation.
        for (const Track& track : *tracks) {
            if (plays) {
                owners().insert(track.view, {track.view, generation, track.from, track.to});
            } else {
                owners().remove(track.view);
            }
        }
        if (!plays) {
            if (completion) {
                completion(true);
            }
            return;
        }
        for (const Track& track : *tracks) {
            apply(*track.view, track.from, track.from, track.to);
        }
        const auto owns = [generation](const Track& track) {
            const Owner* owner = track.view != nullptr ? ownerOf(*track.view) : nullptr;
            return owner != nullptr && owner->generation == generation;
        };
        animateProgress(
            duration,
            [tracks, owns](double t) {
                for (const Track& track : *tracks) {
                    if (owns(track)) {
                        apply(*track.view, between(track.from, track.to, t), track.from, track.to);
                    }
                }
            },
            [tracks, owns, completion = std::move(completion)](bool finished) {
                for (const Track& track : *tracks) {
                    if (owns(track)) {
                        owners().remove(track.view);
                    }
                }
                if (completion) {
                    completion(finished);
                }
            });
    }

    void animateProgress(Duration duration, std::function<void(double)> step,
                         Completion completion) override {
        auto* animation = new QVariantAnimation(QCoreApplication::instance());
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(int(duration.count()));
        animation->setEasingCurve(easing());
        QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                         [step](const QVariant& value) { step(value.toDouble()); });
        QObject::connect(animation, &QVariantAnimation::finished, animation, [completion] {
            if (completion) {
                completion(true);
            }
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }

    void after(Duration delay, std::function<void()> work) override {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    }
};

}  // namespace

std::unique_ptr<Animator> Animator::makeDefault() {
    return std::make_unique<QtAnimator>();
}

}  // namespace varnoli::ui
