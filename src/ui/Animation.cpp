/*
 * Turns a time into layer values for single-path animations and groups. apply checks the begin
 * time and the repeat span, then hands the paced fraction of the current cycle to each subclass's
 * applyProgress. A group replays its deep-copied children on its own time, and later children
 * overwrite earlier ones.
 */
#include "ui/Animation.h"

#include <algorithm>
#include <cmath>

namespace varnoli::ui {

bool Animation::isFinished(double time) const {
    const double elapsed = time - beginTime_;
    // Without a positive duration the animation ends as it begins, which also keeps apply from
    // dividing by zero.
    if (duration_ <= 0) {
        return elapsed >= 0;
    }
    // Zero repeats counts as one cycle; 1.5 with duration 2 ends after 3 s, and infinity never
    // ends.
    const double cycles = repeatCount_ > 0 ? repeatCount_ : 1;
    return elapsed >= duration_ * cycles;
}

void Animation::apply(double time, LayerValues& values) const {
    if (!hasStarted(time) || isFinished(time)) {
        return;
    }
    // With begin 1, duration 2 and time 4.5, elapsed is 3.5, cycle time 1.5, and the fraction
    // passed to the timing function is 0.75.
    const double cycleTime = std::fmod(time - beginTime_, duration_);
    applyProgress(timingFunction_.valueAt(cycleTime / duration_), values);
}

void BasicAnimation::applyProgress(double progress, LayerValues& values) const {
    const double shown = values.value(keyPath());
    double from = shown;
    double to = shown;
    if (from_ && to_) {
        from = *from_;
        to = *to_;
    } else if (from_) {
        from = *from_;
        // From 10 with by 5 runs 10 to 15; without by it runs to the shown value.
        to = by_ ? from + *by_ : shown;
    } else if (to_) {
        to = *to_;
        from = by_ ? to - *by_ : shown;
    } else if (by_) {
        // Only by given: from the shown value to the shown value plus by.
        to = shown + *by_;
    }
    values.setValue(keyPath(), from + (to - from) * progress);
}

void KeyframeAnimation::applyProgress(double progress, LayerValues& values) const {
    const qsizetype count = values_.size();
    if (count == 0) {
        return;
    }
    const auto timeOf = [this, count](qsizetype index) {
        // Key times are used only when there is exactly one per value; otherwise values spread
        // evenly.
        if (keyTimes_.size() == count) {
            return keyTimes_[index];
        }
        return count == 1 ? 0.0 : double(index) / double(count - 1);
    };
    if (count == 1 || progress <= timeOf(0)) {
        values.setValue(keyPath(), values_.first());
        return;
    }
    qsizetype segment = 0;
    // Stops at the last segment, so progress past the final key time clamps to the last value. For
    // values 0, 10, 20 at progress 0.75: segment 1, within 0.5, giving 15 when paced linearly.
    while (segment + 1 < count - 1 && progress >= timeOf(segment + 1)) {
        ++segment;
    }
    const double start = timeOf(segment), end = timeOf(segment + 1);
    const double within = end > start ? std::clamp((progress - start) / (end - start), 0.0, 1.0) : 1.0;
    // A segment without its own function gets a default-constructed one.
    const double paced = timingFunctions_.value(segment).valueAt(within);
    const double from = values_[segment], to = values_[segment + 1];
    values.setValue(keyPath(), from + (to - from) * paced);
}

namespace {

// Clones each child so a copied group owns its own animations and never shares them.
std::vector<std::unique_ptr<Animation>> copies(const std::vector<std::unique_ptr<Animation>>& animations) {
    std::vector<std::unique_ptr<Animation>> copied;
    copied.reserve(animations.size());
    for (const auto& animation : animations) {
        copied.push_back(animation->clone());
    }
    return copied;
}

}  // namespace

AnimationGroup::AnimationGroup(const AnimationGroup& other)
    : Animation(other), animations_(copies(other.animations_)) {}

AnimationGroup& AnimationGroup::operator=(const AnimationGroup& other) {
    if (this != &other) {
        Animation::operator=(other);
        animations_ = copies(other.animations_);
    }
    return *this;
}

void AnimationGroup::applyProgress(double progress, LayerValues& values) const {
    // The group's fraction is already paced, so children see the group's time scaled by it.
    const double groupTime = progress * duration();
    for (const auto& animation : animations_) {
        animation->apply(groupTime, values);
    }
}

}  // namespace varnoli::ui
