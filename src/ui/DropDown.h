#pragma once

#include "ui/TableView.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace varnoli::ui {

// A list of texts that opens below an anchor view, over the key window. The
// first press outside it and its anchor hides it and still reaches whatever
// lies below.
class DropDown : public QObject {
    Q_OBJECT

public:
    static constexpr double kRowHeight = 44;

    explicit DropDown(QObject* parent = nullptr);
    ~DropDown() override;

    View* anchorView() const { return anchor_; }
    void setAnchorView(View* anchor) { anchor_ = anchor; }
    // Where the list's top-left corner sits, from the anchor's top-left corner.
    QPointF bottomOffset() const { return offset_; }
    void setBottomOffset(QPointF offset) { offset_ = offset; }

    QStringList dataSource() const { return items_; }
    // New rows clear the selection and reload the list.
    void setDataSource(const QStringList& items);
    void setSelectionAction(std::function<void(int index, const QString& item)> action) {
        selectionAction_ = std::move(action);
    }
    std::optional<int> selectedIndex() const { return selected_; }

    void show();
    void hide();
    bool isShown() const;
    void reloadAllComponents();

    // The list itself, while shown.
    TableView* listView() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Rows;
    void place();
    void select(int index);
    bool isInside(const QWidget* widget) const;

    QPointer<View> anchor_;
    QPointF offset_;
    QStringList items_;
    std::optional<int> selected_;
    std::function<void(int, const QString&)> selectionAction_;
    std::unique_ptr<Rows> rows_;
    QPointer<TableView> list_;
};

}  // namespace varnoli::ui
