#pragma once

#include "ui/CollectionView.h"

#include <memory>

namespace varnoli::ui {

class TableView;

// A table row; its contentView greys while touched unless the style is None.
class TableViewCell : public CollectionViewCell {
    Q_OBJECT

public:
    enum class SelectionStyle { None, Default };

    explicit TableViewCell(QWidget* parent = nullptr) : CollectionViewCell(parent) {}

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }
    void setHighlighted(bool highlighted) override;

private:
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
    QColor restingBackground_;
};

class TableViewDataSource : public virtual WeakTarget {
public:
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView& table, int section) = 0;
    virtual TableViewCell* cellForRow(TableView& table, const IndexPath& path) = 0;
};

// Row and section sizes and events of a table. Header and footer views are
// made afresh each time they are asked for; the table owns them.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<double> heightForRow(TableView&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<double> heightForHeader(TableView&, int /*section*/) { return std::nullopt; }
    virtual std::optional<double> heightForFooter(TableView&, int /*section*/) { return std::nullopt; }
    virtual View* viewForHeader(TableView&, int /*section*/) { return nullptr; }
    virtual View* viewForFooter(TableView&, int /*section*/) { return nullptr; }
    virtual void willDisplay(TableView&, TableViewCell&, const IndexPath&) {}
    virtual void didSelectRow(TableView&, const IndexPath&) {}
};

// A vertical list of full-width rows in sections, with section headers and
// footers; the collection's flow layout and reuse do the work.
class TableView : public CollectionView {
    Q_OBJECT

public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource);
    void setDelegate(TableViewDelegate* delegate);

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    double sectionHeaderHeight() const { return headerHeight_; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return footerHeight_; }
    void setSectionFooterHeight(double height);

    using CollectionView::dequeueReusableCell;
    TableViewCell* cellForRow(const IndexPath& path) {
        return qobject_cast<TableViewCell*>(cellForItem(path));
    }

private:
    class Bridge;
    std::unique_ptr<Bridge> bridge_;
    double rowHeight_ = 44;
    double headerHeight_ = 0;
    double footerHeight_ = 0;
};

}  // namespace varnoli::ui
