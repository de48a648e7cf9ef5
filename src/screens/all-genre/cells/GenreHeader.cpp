/*
 * A section header whose bold title fills its whole bounds.
 */
#include "screens/all-genre/cells/GenreHeader.h"

#include "common/AppColor.h"
#include "ui/Label.h"

namespace varnoli {

GenreHeader::GenreHeader(QWidget* parent) : ui::CollectionReusableView(parent) {
    titleLabel = new ui::Label;
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Semibold));
    addSubview(titleLabel);
}

void GenreHeader::awakeFromNib() {
    // Only the colour is set here; the text comes from the adapter per section.
    titleLabel->setTextColor(AppColor::textPrimary());
}

void GenreHeader::layoutSubviews() {
    titleLabel->setFrame(bounds());
}

}  // namespace varnoli
