#pragma once

#include "ui/CollectionViewCell.h"

#include <QPointer>

namespace varnoli {

struct AlbumDataModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A white card with a soft shadow: a square cover rounded at the top, the
// title and the artist's name under it.
class PopularAlbumTopTrendingCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PopularAlbumTopTrendingCell");

    explicit PopularAlbumTopTrendingCell(QWidget* parent = nullptr);

    void awakeFromNib() override;

    // An address that makes no URL leaves the cover empty.
    void configure(const AlbumDataModel& album);

    QPointer<ui::View> shadowView;
    QPointer<ui::ImageView> imageIV;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subtitleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
