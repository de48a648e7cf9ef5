#pragma once

#include "ui/CollectionViewCell.h"

#include <QPointer>

namespace varnoli {

struct ArtistDataModel;
struct PatchModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A round picture over a title: home circular sections and artist tiles.
// The picture is a circle as wide as the cell, so the cell is meant square
// above its title.
class CircularCellCV : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("CircularCellCV");

    explicit CircularCellCV(QWidget* parent = nullptr);

    void awakeFromNib() override;

    void configure(const PatchModel& patch);
    // An artist without a picture shows the placeholder, never the picture
    // of the artist a reused tile showed before.
    void configure(const ArtistDataModel& artist);

    QPointer<ui::ImageView> imageIV;
    QPointer<ui::Label> titleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
