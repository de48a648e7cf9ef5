#pragma once

#include "base/WeakRef.h"
#include "common/MoreMenuAdapter.h"
#include "common/MoreMenuDelegate.h"
#include "common/MoreMenuModel.h"
#include "models/AnyContent.h"
#include "models/ContentType.h"
#include "ui/ViewController.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

namespace varnoli {

namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace ui

// The more-menu sheet of one content item: its artwork, title and subtitle
// over the rows of actions the menu offers for it, the ones the store shows
// as done in their undo form. A chosen row goes to the delegate with the
// item; the sheet itself never acts, and stays until it is dismissed.
// The presenter sets the item, the delegate, the source and the user-playlist
// flag before the view loads; the rows do not change afterwards.
class MoreMenuVC : public ui::ViewController, public MoreMenuAdapterProtocol {
    Q_OBJECT

public:
    static constexpr double kFixedHeight = 339;

    static QString className() { return QStringLiteral("MoreMenuVC"); }

    // The rows of the menu of `content` opened from `from`, in order, before
    // the store is consulted.
    static QList<MoreMenuModel> buildMenuItems(const AnyContent& content, MenuFromType from);
    // The sheet's height for those rows.
    static double menuHeight(const AnyContent& content, MenuFromType from);

    explicit MoreMenuVC(QObject* parent = nullptr);
    ~MoreMenuVC() override;

    WeakRef<MoreMenuDelegate> delegate;
    std::optional<AnyContent> contentData;
    MenuFromType menuFrom = MenuFromType::Songs;
    // The menu of a user playlist itself rather than of one of its songs.
    bool isUserPlaylist = false;

    QPointer<ui::View> shadowView;
    QPointer<ui::ImageView> iconIV;
    QPointer<ui::Label> subtitleLabel;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::TableView> tableView;
    QPointer<ui::Button> closeButton;

    const QList<MoreMenuModel>& dataSource() const { return dataSource_; }
    ContentType contentType() const { return contentType_; }
    const MoreMenuAdapter* adapter() const { return adapter_.get(); }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void onClosePressed();
    void onMenuSelected(MenuItemType type) override;

private:
    QList<MoreMenuModel> rowsToShow() const;
    void showHeader();

    QList<MoreMenuModel> dataSource_;
    ContentType contentType_ = ContentType::s;
    std::unique_ptr<MoreMenuAdapter> adapter_;
};

}  // namespace varnoli
