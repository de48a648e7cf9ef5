/*
 * After HomeRowCell sets up its card, removes its background, corners, shadow, inset and see-all
 * button.
 */
#include "screens/search/cells/PlainRowCell.h"

#include "common/AppColor.h"
#include "ui/Label.h"
#include "ui/StackView.h"

namespace varnoli {

void PlainRowCell::awakeFromNib() {
    HomeRowCell::awakeFromNib();
    setBackgroundColor(Qt::transparent);
    setCornarRadius(0);
    layer().setShadowOpacity(0);
    collectionView->setContentInset({});
    seeAllStackView->setHidden(true);
}

}  // namespace varnoli
