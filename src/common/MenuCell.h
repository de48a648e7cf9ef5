#pragma once

#include "common/MoreMenuModel.h"
#include "ui/TableView.h"

#include <QPointer>

namespace varnoli {

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A more-menu row: the action's icon and caption.
class MenuCell : public ui::TableViewCell {
    Q_OBJECT

public:
    static constexpr double kHeight = 52;

    explicit MenuCell(QWidget* parent = nullptr);

    virtual void configure(const MoreMenuModel& row);

    QPointer<ui::Label> titleLabel;
    QPointer<ui::ImageView> iconIV;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
