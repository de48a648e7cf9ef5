#pragma once

#include "base/WeakRef.h"
#include "common/MoreMenuModel.h"
#include "ui/TableView.h"

#include <QList>

namespace varnoli {

// Hears which row of the more menu was chosen.
class MoreMenuAdapterProtocol : public virtual WeakTarget {
public:
    virtual void onMenuSelected(MenuItemType type) = 0;

protected:
    ~MoreMenuAdapterProtocol() override = default;
};

// The more menu's table: one section of MenuCell rows, 52 points each.
class MoreMenuAdapter : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static inline const QString kCellIdentifier = QStringLiteral("MenuCell");

    MoreMenuAdapter(QList<MoreMenuModel> dataSource, MoreMenuAdapterProtocol* delegate);

    const QList<MoreMenuModel>& dataSource() const { return dataSource_; }

    int numberOfRows(ui::TableView& table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

private:
    QList<MoreMenuModel> dataSource_;
    WeakRef<MoreMenuAdapterProtocol> delegate_;
};

}  // namespace varnoli
