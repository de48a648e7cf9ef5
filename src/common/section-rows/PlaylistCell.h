#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

struct PatchModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A curated playlist's tile: its artwork on a violet card. The title label
// stays empty; the artwork carries the name.
class PlaylistCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PlaylistCell");

    PlaylistCell();

    void awakeFromNib() override;
    // Sets the picture only.
    void configure(const PatchModel& with);

    ui::ImageView* imageIV;
    ui::Label* titleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
