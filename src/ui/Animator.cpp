#include "ui/Animator.h"

#include "ui/Button.h"
#include "ui/SpringCurve.h"
#include "ui/View.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <optional>
#include <vector>

namespace varnoli::ui {

namespace {

// The share of a move made at a share of its time.
using Curve = std::function<double(double time)>;

double easeInOut(double time) {
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    return curve.valueForProgress(time);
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

// A spring carries frames past their end and back; alphas and colours stop there.
ViewState between(const ViewState& from, const ViewState& to, double t) {
    const auto lerp = [](double a, double b, double share) { return a + (b - a) * share; };
    const QRectF frame(lerp(from.frame.x(), to.frame.x(), t), lerp(from.frame.y(), to.frame.y(), t),
                       lerp(from.frame.width(), to.frame.width(), t),
                       lerp(from.frame.height(), to.frame.height(), t));
    const double shade = std::clamp(t, 0.0, 1.0);
    return {frame, lerp(from.alpha, to.alpha, shade), mix(from.background, to.background, shade),
            lerp(from.titleAlpha, to.titleAlpha, shade), lerp(from.imageAlpha, to.imageAlpha, shade)};
}

int depthOf(const QWidget& widget) {
    int depth = 0;
    for (const QWidget* above = widget.parentWidget(); above != nullptr; above = above->parentWidget()) {
        ++depth;
    }
    return depth;
}

// Every view with its state, each parent before its subviews: a parent's
// new size moves its flexible subviews, so they are set after it.
std::vector<std::pair<QPointer<View>, ViewState>> snapshot() {
    std::vector<std::pair<int, View*>> views;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<View*>(widget)) {
            views.emplace_back(depthOf(*view), view);
        }
    }
    std::ranges::stable_sort(views, {}, &std::pair<int, View*>::first);
    std::vector<std::pair<QPointer<View>, ViewState>> states;
    states.reserve(views.size());
    for (const auto& [depth, view] : views) {
        states.emplace_back(view, stateOf(*view));
    }
    return states;
}

// The animation that last took a view, and the move it plays.
struct Owner {
    quint64 generation;
    // Gone with the view, so a later view at the same address is not taken for it.
    QPointer<View> view;
    ViewState from;
    ViewState to;
    // The view as the animation last left it.
    ViewState shown;
};

// A value set on the view since the animation last moved it is the view's
// own: the animation lets go of it and moves only the others on. Frames
// are not judged so: layout passes and a parent's new size set them
// between steps all the time, and the animation keeps moving them.
void letGoOfDirectChanges(Owner& owner, const ViewState& now) {
    const auto letGo = [&](auto ViewState::*value) {
        if (owner.from.*value != owner.to.*value && now.*value != owner.shown.*value) {
            owner.from.*value = now.*value;
            owner.to.*value = now.*value;
        }
    };
    letGo(&ViewState::alpha);
    letGo(&ViewState::background);
    letGo(&ViewState::titleAlpha);
    letGo(&ViewState::imageAlpha);
}

// Which animation last took each view; an older one leaves it alone.
QHash<const View*, Owner>& owners() {
    static QHash<const View*, Owner> table;
    return table;
}

const Owner* ownerOf(const View* view) {
    const auto owner = owners().constFind(view);
    if (owner == owners().cend()) {
        return nullptr;
    }
    if (owner->view != view) {
        owners().erase(owner);
        return nullptr;
    }
    return &*owner;
}

bool owns(quint64 generation, const View* view) {
    const Owner* owner = ownerOf(view);
    return owner != nullptr && owner->generation == generation;
}

// Sets the view to `state` as far as its animation moves it, and remembers
// what it shows now. Works on copies: a layout the change sets off may
// start another animation, which changes the table.
void show(View& view, ViewState state) {
    const Owner owner = owners().value(&view);
    apply(view, state, owner.from, owner.to);
    if (const auto moved = owners().find(&view);
        moved != owners().end() && moved->generation == owner.generation) {
        moved->shown = stateOf(view);
    }
}

// The animation that owns the view, once it has let go of what was set on
// the view directly since its last step.
const Owner& animationOf(View& view, const ViewState& now) {
    Owner& owner = owners()[&view];
    letGoOfDirectChanges(owner, now);
    return owner;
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
        play(duration, delay, easeInOut, std::move(changes), std::move(completion));
    }

    void animate(Duration duration, Duration delay, Spring spring, std::function<void()> changes,
                 Completion completion) override {
        play(
            duration, delay, [spring](double time) { return springProgress(spring, time); },
            std::move(changes), std::move(completion));
    }

    void animateProgress(Duration duration, std::function<void(double)> step,
                         Completion completion) override {
        run(duration, easeInOut, std::move(step), std::move(completion));
    }

    void after(Duration delay, std::function<void()> work) override {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    }

private:
    void play(Duration duration, Duration delay, Curve curve, std::function<void()> changes,
              Completion completion) {
        if (delay > Duration::zero()) {
            after(delay, [this, duration, curve = std::move(curve), changes = std::move(changes),
                          completion = std::move(completion)]() mutable {
                play(duration, Duration::zero(), std::move(curve), std::move(changes), std::move(completion));
            });
            return;
        }
        const auto before = snapshot();
        // While the changes run, a view still moving holds the values it is
        // moving to, so a change back to what it shows is a change, and one
        // the changes leave alone carries on moving.
        std::vector<ViewState> headings;
        headings.reserve(before.size());
        for (const auto& [view, then] : before) {
            if (view != nullptr && ownerOf(view) != nullptr) {
                show(*view, animationOf(*view, then).to);
            }
            headings.push_back(view != nullptr ? stateOf(*view) : then);
        }
        if (changes) {
            changes();
        }
        // Which views the changes moved, read before any is set back, since
        // setting a parent back moves its flexible subviews again.
        std::vector<std::optional<ViewState>> moved(before.size());
        for (std::size_t at = 0; at < before.size(); ++at) {
            if (const QPointer<View>& view = before[at].first; view != nullptr) {
                if (const ViewState now = stateOf(*view); now != headings[at]) {
                    moved[at] = now;
                }
            }
        }
        const quint64 generation = nextGeneration();
        auto tracks = std::make_shared<std::vector<QPointer<View>>>();
        const bool animates = duration > Duration::zero();
        for (std::size_t at = 0; at < before.size(); ++at) {
            const auto& [view, then] = before[at];
            if (view == nullptr) {
                continue;
            }
            if (!moved[at]) {
                // Back to where it was, and on with its own animation, if any.
                if (ownerOf(view) != nullptr) {
                    show(*view, then);
                }
                continue;
            }
            if (!animates) {
                // Set at once: no older animation moves it on.
                owners().remove(view);
                continue;
            }
            owners().insert(view, Owner{generation, view, then, *moved[at], then});
            show(*view, then);
            tracks->push_back(view);
        }
        if (tracks->empty()) {
            if (completion) {
                completion(true);
            }
            return;
        }
        run(
            duration, std::move(curve),
            [tracks, generation](double t) {
                for (const QPointer<View>& view : *tracks) {
                    if (view != nullptr && owns(generation, view)) {
                        const Owner& owner = animationOf(*view, stateOf(*view));
                        show(*view, between(owner.from, owner.to, t));
                    }
                }
            },
            [tracks, generation, completion = std::move(completion)](bool finished) {
                for (const QPointer<View>& view : *tracks) {
                    if (view != nullptr && owns(generation, view)) {
                        owners().remove(view);
                    }
                }
                if (completion) {
                    completion(finished);
                }
            });
    }

    // Calls `step` with the curve's share of the move as time passes; the last call is 1.
    static void run(Duration duration, Curve curve, std::function<void(double)> step, Completion completion) {
        auto* animation = new QVariantAnimation(QCoreApplication::instance());
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(int(duration.count()));
        QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                         [step, curve](const QVariant& value) { step(curve(value.toDouble())); });
        QObject::connect(animation, &QVariantAnimation::finished, animation, [completion] {
            if (completion) {
                completion(true);
            }
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
};

}  // namespace

std::unique_ptr<Animator> Animator::makeDefault() {
    return std::make_unique<QtAnimator>();
}

}  // namespace varnoli::ui
