#pragma once

#include "ui/LayerValues.h"
#include "ui/TimingFunction.h"

#include <QList>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace varnoli::ui {

// A description of how layer values change over time. A layer keeps its own
// copy of each animation added to it, so one description can be configured
// once and added to many layers with different begin times.
//
// Times are in seconds. An animation added to a layer runs on the media clock;
// one inside a group runs on the group's time, from 0 at the group's start.
class Animation {
public:
    static constexpr double infinity = std::numeric_limits<double>::infinity();

    virtual ~Animation() = default;
    virtual std::unique_ptr<Animation> clone() const = 0;

    // When the animation starts. Added to a layer with 0, it starts at once.
    double beginTime() const { return beginTime_; }
    void setBeginTime(double seconds) { beginTime_ = seconds; }
    // The length of one cycle; an animation without one is over as it starts.
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    // How many cycles run, fractions and infinity included; 0 runs one.
    double repeatCount() const { return repeatCount_; }
    void setRepeatCount(double count) { repeatCount_ = count; }
    // Paces each cycle as a whole.
    TimingFunction timingFunction() const { return timingFunction_; }
    void setTimingFunction(TimingFunction function) { timingFunction_ = function; }
    // Whether the layer lets go of the animation once it has finished. Either
    // way a finished animation no longer changes what the layer shows.
    bool isRemovedOnCompletion() const { return removedOnCompletion_; }
    void setRemovedOnCompletion(bool removed) { removedOnCompletion_ = removed; }

    bool hasStarted(double time) const { return time >= beginTime_; }
    bool isFinished(double time) const;
    // Writes what the animation shows at `time` into `values`, while it runs.
    void apply(double time, LayerValues& values) const;

protected:
    Animation() = default;
    Animation(const Animation&) = default;
    Animation& operator=(const Animation&) = default;

    // Writes the values at `progress`, the paced fraction of the current cycle.
    virtual void applyProgress(double progress, LayerValues& values) const = 0;

private:
    double beginTime_ = 0;
    double duration_ = 0;
    double repeatCount_ = 0;
    TimingFunction timingFunction_;
    bool removedOnCompletion_ = true;
};

// An animation of one key path.
class PropertyAnimation : public Animation {
public:
    KeyPath keyPath() const { return keyPath_; }

protected:
    explicit PropertyAnimation(KeyPath keyPath) : keyPath_(keyPath) {}

private:
    KeyPath keyPath_;
};

// From one value to another. A missing end is taken from the other end and
// `by`, or else from the value the layer shows without this animation.
class BasicAnimation : public PropertyAnimation {
public:
    explicit BasicAnimation(KeyPath keyPath) : PropertyAnimation(keyPath) {}

    std::unique_ptr<Animation> clone() const override { return std::make_unique<BasicAnimation>(*this); }

    std::optional<double> fromValue() const { return from_; }
    void setFromValue(std::optional<double> value) { from_ = value; }
    std::optional<double> toValue() const { return to_; }
    void setToValue(std::optional<double> value) { to_ = value; }
    std::optional<double> byValue() const { return by_; }
    void setByValue(std::optional<double> value) { by_ = value; }

protected:
    void applyProgress(double progress, LayerValues& values) const override;

private:
    std::optional<double> from_;
    std::optional<double> to_;
    std::optional<double> by_;
};

// Through a list of values at key times (fractions of the cycle; empty spreads
// the values evenly), each segment paced by its own timing function (linear
// where none is given).
class KeyframeAnimation : public PropertyAnimation {
public:
    explicit KeyframeAnimation(KeyPath keyPath) : PropertyAnimation(keyPath) {}

    std::unique_ptr<Animation> clone() const override { return std::make_unique<KeyframeAnimation>(*this); }

    QList<double> values() const { return values_; }
    void setValues(QList<double> values) { values_ = std::move(values); }
    QList<double> keyTimes() const { return keyTimes_; }
    void setKeyTimes(QList<double> times) { keyTimes_ = std::move(times); }
    QList<TimingFunction> timingFunctions() const { return timingFunctions_; }
    void setTimingFunctions(QList<TimingFunction> functions) { timingFunctions_ = std::move(functions); }

protected:
    void applyProgress(double progress, LayerValues& values) const override;

private:
    QList<double> values_;
    QList<double> keyTimes_;
    QList<TimingFunction> timingFunctions_;
};

// Animations that run together on the group's time, cut off at the group's
// duration. Where two change the same value, the later one shows.
class AnimationGroup : public Animation {
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);
    AnimationGroup& operator=(const AnimationGroup& other);

    std::unique_ptr<Animation> clone() const override { return std::make_unique<AnimationGroup>(*this); }

    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }
    // Adds a copy of `animation`.
    void addAnimation(const Animation& animation) { animations_.push_back(animation.clone()); }

protected:
    void applyProgress(double progress, LayerValues& values) const override;

private:
    std::vector<std::unique_ptr<Animation>> animations_;
};

}  // namespace varnoli::ui
