#include "common/ClickListener.h"

#include "ui/Animator.h"
#include "ui/View.h"

#include <QPointer>

#include <chrono>

namespace varnoli {

namespace {

constexpr double kPressedAlpha = 0.75;
constexpr ui::Animator::Duration kFadeBack{300};

}  // namespace

ClickListener::ClickListener(std::function<void()> onTap)
    : ui::TapGesture([this] { execute(); }), action(std::move(onTap)) {}

void ClickListener::execute() {
    if (QPointer<ui::View> target = view()) {
        target->setAlpha(kPressedAlpha);
        ui::Animator::current().animate(kFadeBack, [target] {
            if (target != nullptr) {
                target->setAlpha(1.0);
            }
        });
    }
    // A copy: the action may close the screen, and this listener with it.
    if (const auto run = action) {
        run();
    }
}

}  // namespace varnoli
