#pragma once

#include "ui/Animation.h"
#include "ui/LayerValues.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;

namespace varnoli::ui {

class Sublayer;

// What holds sublayers: a view's layer, or a sublayer itself. Sublayers are
// shared, so a screen may keep one after its view has gone; each is in at most
// one host at a time.
class SublayerHost {
public:
    SublayerHost(const SublayerHost&) = delete;
    SublayerHost& operator=(const SublayerHost&) = delete;

    // Lowest first.
    const QList<std::shared_ptr<Sublayer>>& sublayers() const { return sublayers_; }
    // Moves `layer` here from wherever it was; `index` counts the sublayers
    // without it.
    void insertSublayer(std::shared_ptr<Sublayer> layer, qsizetype index);
    void addSublayer(std::shared_ptr<Sublayer> layer) { insertSublayer(std::move(layer), sublayers_.size()); }
    void removeSublayer(const std::shared_ptr<Sublayer>& layer);
    void removeAllSublayers();

    // Whether an animation of a sublayer, or of one further down, has yet to
    // finish at `time`: what is shown still changes.
    bool animatesSublayers(double time) const;

protected:
    SublayerHost() = default;
    ~SublayerHost();

    // Something here or further down changed and wants painting.
    virtual void changed() const = 0;

private:
    friend class Sublayer;

    QList<std::shared_ptr<Sublayer>> sublayers_;
};

// A layer inside a view's layer: a frame in its host's coordinates, opacity,
// a transform about the frame's centre, sublayers (turned by the sublayer
// transform, also about the centre) and animations of its values. On its own
// it draws nothing and groups its sublayers; kinds that draw derive from it.
class Sublayer : public SublayerHost {
public:
    Sublayer() = default;
    virtual ~Sublayer();

    QRectF frame() const { return frame_; }
    void setFrame(const QRectF& frame);
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    QTransform transform() const { return transform_; }
    void setTransform(const QTransform& transform);
    QTransform sublayerTransform() const { return sublayerTransform_; }
    void setSublayerTransform(const QTransform& transform);

    // Adds a copy of `animation` under `key`, in place of one already there;
    // a begin time of 0 becomes the media clock's now.
    void addAnimation(const Animation& animation, const QString& key);
    void removeAnimation(const QString& key);
    void removeAllAnimations();
    // The animations the layer holds now: a finished one that is removed on
    // completion is gone.
    QStringList animationKeys() const;
    const Animation* animation(const QString& key) const;
    // Whether one of this layer's own animations has yet to finish at `time`.
    bool isAnimating(double time) const;

    // The values set on the layer, and what it shows at `time` (by default
    // the media clock's now) with its animations applied in the order added.
    virtual LayerValues modelValues() const;
    LayerValues presentationValues(double time) const;
    double presentationValue(KeyPath keyPath) const;
    double presentationValue(KeyPath keyPath, double time) const;
    // Maps the layer's own coordinates (its frame's top left at the origin)
    // into its host's, with the transform as shown at `time`, or as `shown`.
    QTransform presentationTransform(double time) const { return placement(presentationValues(time)); }
    QTransform placement(const LayerValues& shown) const;

    // Draws the layer's own content, under its sublayers, in its own coordinates.
    virtual void drawContents(QPainter& painter, const LayerValues& shown) const;

protected:
    void changed() const override;

private:
    friend class SublayerHost;

    struct Keyed {
        QString key;
        std::unique_ptr<Animation> animation;
    };
    bool holds(const Animation& animation) const;

    SublayerHost* superlayer_ = nullptr;
    QRectF frame_;
    double opacity_ = 1;
    QTransform transform_;
    QTransform sublayerTransform_;
    std::vector<Keyed> animations_;
};

}  // namespace varnoli::ui
