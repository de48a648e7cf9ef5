#pragma once

#include "ui/CollectionViewCell.h"

#include <QPointer>

namespace varnoli {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A rounded white song tile: a round picture beside a title and a subtitle.
// It carries only its look; whoever shows it fills the outlets.
class WTSongCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    explicit WTSongCell(QWidget* parent = nullptr);

    void awakeFromNib() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subtitleLabel;
    QPointer<ui::ImageView> imageIV;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
