#pragma once

#include "ui/CollectionViewCell.h"

#include <QPointer>

namespace varnoli {

namespace ui {
class Label;
}  // namespace ui

// The title over a section of genre cards.
class GenreHeader : public ui::CollectionReusableView {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("GenreHeader");

    explicit GenreHeader(QWidget* parent = nullptr);

    void awakeFromNib() override;

    QPointer<ui::Label> titleLabel;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
