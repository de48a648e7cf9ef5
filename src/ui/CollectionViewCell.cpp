/*
 * Builds the cell's content view as a subview and keeps it sized to the cell's bounds on every
 * layout pass.
 */
#include "ui/CollectionViewCell.h"

namespace varnoli::ui {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : CollectionReusableView(parent), contentView_(new View) {
    addSubview(contentView_);
}

void CollectionViewCell::layoutSubviews() {
    contentView_->setFrame(bounds());
}

}  // namespace varnoli::ui
