#pragma once

#include "ui/CollectionViewCell.h"

#include <QPointer>

#include <memory>

namespace varnoli {

namespace ui {
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// A rounded genre card: a picture area under a colour gradient, picked once
// per cell (a reused cell keeps its own), and a white title.
class GenreCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("GenreCell");

    explicit GenreCell(QWidget* parent = nullptr);

    void awakeFromNib() override;

    QPointer<ui::ImageView> imageIV;
    QPointer<ui::Label> titleLabel;
    std::shared_ptr<ui::GradientLayer> gradientLayer;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
