/*
 * Builds a table on top of the collection view: the constructor installs a private Bridge as the
 * collection's own data source and delegate, and the Bridge forwards each question to the table's
 * data source and delegate, falling back to the table's default heights. Rows, headers and footers
 * take the table's width less its horizontal insets, with zero spacing between them, so the flow
 * layout puts one row under another. Section header and footer views come fresh from the delegate
 * and are wrapped in reusable holders registered under one identifier. Every setter reloads the
 * data so the collection asks the Bridge again.
 */
#include "ui/TableView.h"

namespace varnoli::ui {

namespace {

// One identifier serves both kinds; the constructor registers it for headers and for footers.
const QString kSectionViewIdentifier = QStringLiteral("varnoli.table.section");

// Holds the view a table delegate made for a section's header or footer.
class SectionViewHolder : public CollectionReusableView {
public:
    // Deletes whatever the holder showed before, so a reused holder never keeps an earlier
    // section's view under the new one; a null view leaves it empty. The new view fills the holder
    // and follows its size.
    void hold(View* view) {
        for (View* old : subviews()) {
            delete old;
        }
        if (view != nullptr) {
            addSubview(view);
            view->setFrame(bounds());
            view->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
        }
    }
};

}  // namespace

// With style None only the base class sees the change. Otherwise the content view's colour is
// saved when the highlight starts and put back when it ends, so a background set while not
// highlighted is kept.
void TableViewCell::setHighlighted(bool highlighted) {
    CollectionViewCell::setHighlighted(highlighted);
    if (selectionStyle_ == SelectionStyle::None) {
        return;
    }
    if (highlighted) {
        restingBackground_ = contentView()->backgroundColor();
        contentView()->setBackgroundColor(QColor(209, 209, 214));
    } else {
        contentView()->setBackgroundColor(restingBackground_);
    }
}

// Answers the collection's questions from the table's data source and delegate.
class TableView::Bridge : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    explicit Bridge(TableView& table) : table_(table) {}

    // With no data source the table reports no sections, rows or cells; with no delegate it has no
    // section views, default heights and no row events.
    WeakRef<TableViewDataSource> dataSource;
    WeakRef<TableViewDelegate> delegate;

    int numberOfSections(CollectionView&) override {
        return dataSource ? dataSource->numberOfSections(table_) : 0;
    }
    int numberOfItems(CollectionView&, int section) override {
        return dataSource ? dataSource->numberOfRows(table_, section) : 0;
    }
    CollectionViewCell* cellForItem(CollectionView&, const IndexPath& path) override {
        return dataSource ? dataSource->cellForRow(table_, path) : nullptr;
    }
    // Only when the delegate returns a view is a holder dequeued, so sections without one get
    // nothing. The cast relies on the constructor registering SectionViewHolder under
    // kSectionViewIdentifier for both kinds.
    CollectionReusableView* viewForSupplementaryElement(CollectionView&, SupplementaryKind kind,
                                                        const IndexPath& path) override {
        if (!delegate) {
            return nullptr;
        }
        View* content = kind == SupplementaryKind::Header ? delegate->viewForHeader(table_, path.section)
                                                          : delegate->viewForFooter(table_, path.section);
        if (content == nullptr) {
            return nullptr;
        }
        auto* holder = static_cast<SectionViewHolder*>(
            table_.dequeueReusableSupplementaryView(kind, kSectionViewIdentifier, path));
        holder->hold(content);
        return holder;
    }

    // The delegate's height wins when it gives one, else rowHeight_; e.g. nullopt with the default
    // 44 on a table 320 wide with 16 of horizontal inset gives 304 by 44.
    std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath& path) override {
        const double height =
            delegate ? delegate->heightForRow(table_, path).value_or(table_.rowHeight_) : table_.rowHeight_;
        return QSizeF(rowWidth(), height);
    }
    // Headers and footers use the same fallback, to headerHeight_ and footerHeight_, which start
    // at 0.
    std::optional<QSizeF> referenceSizeForHeader(CollectionView&, int section) override {
        const double height = delegate
                                  ? delegate->heightForHeader(table_, section).value_or(table_.headerHeight_)
                                  : table_.headerHeight_;
        return QSizeF(rowWidth(), height);
    }
    std::optional<QSizeF> referenceSizeForFooter(CollectionView&, int section) override {
        const double height = delegate
                                  ? delegate->heightForFooter(table_, section).value_or(table_.footerHeight_)
                                  : table_.footerHeight_;
        return QSizeF(rowWidth(), height);
    }
    // No spacing between lines or items, so rows sit flush against each other.
    std::optional<double> minimumLineSpacing(CollectionView&, int) override { return 0.0; }
    std::optional<double> minimumInteritemSpacing(CollectionView&, int) override { return 0.0; }

    // Only cells that are TableViewCells reach the delegate; other collection cells are passed
    // over.
    void willDisplay(CollectionView&, CollectionViewCell& cell, const IndexPath& path) override {
        if (auto* row = qobject_cast<TableViewCell*>(&cell); row != nullptr && delegate) {
            delegate->willDisplay(table_, *row, path);
        }
    }
    void didSelectItem(CollectionView&, const IndexPath& path) override {
        if (delegate) {
            delegate->didSelectRow(table_, path);
        }
    }

private:
    // Clamped at zero, so insets wider than the table never give a negative width; e.g. width 100
    // with 120 of insets gives 0.
    double rowWidth() const {
        return std::max(0.0, table_.bounds().width() - table_.contentInset().horizontal());
    }

    TableView& table_;
};

// The bridge exists before the body hands it to the collection; one factory lambda makes holders
// for both kinds.
TableView::TableView(QWidget* parent) : CollectionView(parent), bridge_(std::make_unique<Bridge>(*this)) {
    const auto holder = [] { return new SectionViewHolder; };
    registerSupplementaryView(SupplementaryKind::Header, kSectionViewIdentifier, holder);
    registerSupplementaryView(SupplementaryKind::Footer, kSectionViewIdentifier, holder);
    CollectionView::setDataSource(bridge_.get());
    CollectionView::setDelegate(bridge_.get());
}

TableView::~TableView() = default;

// Reloads so the collection reads counts and cells from the new source.
void TableView::setDataSource(TableViewDataSource* dataSource) {
    bridge_->dataSource = dataSource;
    reloadData();
}

// The delegate has two roles: the bridge asks it for sizes, section views and row events, and the
// scroll view gets it directly for scroll events.
void TableView::setDelegate(TableViewDelegate* delegate) {
    bridge_->delegate = delegate;
    // Scrolling events go straight to the table's delegate.
    ScrollView::setDelegate(delegate);
    reloadData();
}

// Each height setter reloads so rows and sections the delegate leaves unsized pick up the new
// default.
void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    reloadData();
}

void TableView::setSectionHeaderHeight(double height) {
    headerHeight_ = height;
    reloadData();
}

void TableView::setSectionFooterHeight(double height) {
    footerHeight_ = height;
    reloadData();
}

}  // namespace varnoli::ui
