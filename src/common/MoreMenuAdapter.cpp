/*
 * Serves one table section of menu rows from the list it was given. Each cell is a reused MenuCell
 * of fixed height, and the type of a tapped row goes to the delegate.
 */
#include "common/MoreMenuAdapter.h"

#include "common/MenuCell.h"

namespace varnoli {

MoreMenuAdapter::MoreMenuAdapter(QList<MoreMenuModel> dataSource, MoreMenuAdapterProtocol* delegate)
    : dataSource_(std::move(dataSource)), delegate_(delegate) {}

int MoreMenuAdapter::numberOfRows(ui::TableView&, int) {
    return int(dataSource_.size());
}

ui::TableViewCell* MoreMenuAdapter::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell = table.dequeueReusableCell<MenuCell>(kCellIdentifier, path);
    // path.item indexes the list directly, so there is one row per entry.
    cell->configure(dataSource_.at(path.item));
    return cell;
}

std::optional<double> MoreMenuAdapter::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return MenuCell::kHeight;
}

void MoreMenuAdapter::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    // With no delegate, a tap does nothing.
    if (delegate_) {
        delegate_->onMenuSelected(dataSource_.at(path.item).type);
    }
}

}  // namespace varnoli
