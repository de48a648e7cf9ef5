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

std::vector<std::pair<QPointer<View>, ViewState>> snapshot() {
    std::vector<std::pair<QPointer<View>, ViewState>> states;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<View*>(widget)) {
            states.emplace_back(view, stateOf(*view));
        }
    }
    return states;
}

// Which animation last took each view; an older one leaves it alone.
QHash<const View*, quint64>& owners() {
    static QHash<const View*, quint64> table;
    return table;
}

quint64 nextGeneration() {
    static quint64 generation = 0;
    return ++generation;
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
        const auto before = snapshot();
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
        for (const auto& [view, then] : before) {
            if (view == nullptr) {
                continue;
            }
            const ViewState now = stateOf(*view);
            if (now == then) {
                continue;
            }
            tracks->push_back({view, then, now});
            owners().insert(view, generation);
        }
        if (tracks->empty() || duration <= Duration::zero()) {
            if (completion) {
                completion(true);
            }
            return;
        }
        for (const Track& track : *tracks) {
            apply(*track.view, track.from, track.from, track.to);
        }
        animateProgress(
            duration,
            [tracks, generation](double t) {
                for (const Track& track : *tracks) {
                    if (track.view != nullptr && owners().value(track.view) == generation) {
                        apply(*track.view, between(track.from, track.to, t), track.from, track.to);
                    }
                }
            },
            [tracks, generation, completion = std::move(completion)](bool finished) {
                for (const Track& track : *tracks) {
                    if (track.view != nullptr && owners().value(track.view) == generation) {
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
