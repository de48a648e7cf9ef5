/*
 * Keeps a tree of shared sublayers, plus each layer's keyed animations. Each layer points back to
 * its single host through superlayer_, which the host clears when it lets go of the layer or is
 * destroyed. Every setter calls changed(), which climbs the superlayer_ links up to a host that
 * overrides it. Animations are copied in under a key. holds() hides finished animations that are
 * removed on completion, and such entries are pruned when another animation is added. Presentation
 * values start from the model values, and each animation is applied in turn at a given time.
 */
#include "ui/Sublayer.h"

#include "ui/MediaClock.h"

#include <algorithm>

namespace varnoli::ui {

SublayerHost::~SublayerHost() {
    for (const auto& layer : sublayers_) {
        // Other shared owners may keep these layers alive, so their back-pointers are cleared
        // rather than left pointing at this host.
        layer->superlayer_ = nullptr;
    }
}

void SublayerHost::insertSublayer(std::shared_ptr<Sublayer> layer, qsizetype index) {
    // Null and the host itself are rejected.
    if (!layer || layer.get() == this) {
        return;
    }
    // Taking the layer out of its previous host first keeps it in a single host, and the index is
    // clamped against this list without it, so moving within the same host works too.
    if (SublayerHost* previous = layer->superlayer_; previous != nullptr) {
        previous->sublayers_.removeOne(layer);
        previous->changed();
    }
    layer->superlayer_ = this;
    // Out-of-range indexes clamp: -3 puts the layer lowest, a huge index puts it highest.
    sublayers_.insert(std::clamp<qsizetype>(index, 0, sublayers_.size()), std::move(layer));
    changed();
}

void SublayerHost::removeSublayer(const std::shared_ptr<Sublayer>& layer) {
    if (sublayers_.removeOne(layer)) {
        layer->superlayer_ = nullptr;
        changed();
    }
}

void SublayerHost::removeAllSublayers() {
    if (sublayers_.isEmpty()) {
        return;
    }
    // std::as_const keeps the loop from detaching the QList.
    for (const auto& layer : std::as_const(sublayers_)) {
        layer->superlayer_ = nullptr;
    }
    sublayers_.clear();
    changed();
}

bool SublayerHost::animatesSublayers(double time) const {
    return std::ranges::any_of(sublayers_, [time](const std::shared_ptr<Sublayer>& layer) {
        // Recurses through every level below this host.
        return layer->isAnimating(time) || layer->animatesSublayers(time);
    });
}

Sublayer::~Sublayer() = default;

void Sublayer::changed() const {
    if (superlayer_ != nullptr) {
        superlayer_->changed();
    }
}

void Sublayer::setFrame(const QRectF& frame) {
    frame_ = frame;
    changed();
}

void Sublayer::setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    changed();
}

void Sublayer::setTransform(const QTransform& transform) {
    transform_ = transform;
    changed();
}

void Sublayer::setSublayerTransform(const QTransform& transform) {
    sublayerTransform_ = transform;
    changed();
}

bool Sublayer::holds(const Animation& animation) const {
    // An animation counts as held unless it is removed on completion and also finished at the
    // media clock's now.
    return !(animation.isRemovedOnCompletion() && animation.isFinished(currentMediaTime()));
}

void Sublayer::addAnimation(const Animation& animation, const QString& key) {
    // Drops an entry with the same key and, in the same pass, any that are no longer held.
    std::erase_if(animations_,
                  [this, &key](const Keyed& keyed) { return keyed.key == key || !holds(*keyed.animation); });
    std::unique_ptr<Animation> copy = animation.clone();
    if (copy->beginTime() == 0) {
        copy->setBeginTime(currentMediaTime());
    }
    animations_.push_back({key, std::move(copy)});
    changed();
}

void Sublayer::removeAnimation(const QString& key) {
    if (std::erase_if(animations_, [&key](const Keyed& keyed) { return keyed.key == key; }) > 0) {
        changed();
    }
}

void Sublayer::removeAllAnimations() {
    if (!animations_.empty()) {
        animations_.clear();
        changed();
    }
}

QStringList Sublayer::animationKeys() const {
    QStringList keys;
    for (const Keyed& keyed : animations_) {
        if (holds(*keyed.animation)) {
            keys << keyed.key;
        }
    }
    return keys;
}

const Animation* Sublayer::animation(const QString& key) const {
    const auto found = std::ranges::find(animations_, key, &Keyed::key);
    // The first match is the only one, since addAnimation erases any entry with the key before
    // adding another.
    return found != animations_.end() && holds(*found->animation) ? found->animation.get() : nullptr;
}

bool Sublayer::isAnimating(double time) const {
    return std::ranges::any_of(animations_,
                               [time](const Keyed& keyed) { return !keyed.animation->isFinished(time); });
}

LayerValues Sublayer::modelValues() const {
    LayerValues values;
    // Only opacity is copied into the model values; the frame and transform_ enter through
    // placement instead.
    values.opacity = opacity_;
    return values;
}

LayerValues Sublayer::presentationValues(double time) const {
    LayerValues values = modelValues();
    for (const Keyed& keyed : animations_) {
        keyed.animation->apply(time, values);
    }
    return values;
}

double Sublayer::presentationValue(KeyPath keyPath) const {
    return presentationValue(keyPath, currentMediaTime());
}

double Sublayer::presentationValue(KeyPath keyPath, double time) const {
    return presentationValues(time).value(keyPath);
}

QTransform Sublayer::placement(const LayerValues& shown) const {
    const QPointF centre = frame_.center();
    // Qt applies these left to right: shift so the frame's centre is at the origin, apply the
    // shown transform parts, then transform_, then move to the frame's centre in the host. Worked:
    // for frame (10, 20, 100, 50) with no transforms, local (0, 0) goes to (-50, -25) and then to
    // (10, 20).
    return QTransform::fromTranslate(-frame_.width() / 2, -frame_.height() / 2) * shown.transformParts() *
           transform_ * QTransform::fromTranslate(centre.x(), centre.y());
}

void Sublayer::drawContents(QPainter&, const LayerValues&) const {}

}  // namespace varnoli::ui
