#pragma once

#include "ui/CollectionViewCell.h"
#include "ui/CollectionViewDataSource.h"
#include "ui/CollectionViewDelegate.h"
#include "ui/FlowLayout.h"
#include "ui/ScrollView.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <map>

namespace varnoli::ui {

enum class ScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

// A scrolling list laid out by a flow layout, fed by a data source and told
// about by a delegate. Cells are made by factories registered under reuse
// identifiers and reused: only the cells in view exist, plus those waiting in
// the reuse pool. Reloads take effect at the next layout pass, or at once when
// the collection is asked about its items.
class CollectionView : public ScrollView {
    Q_OBJECT

public:
    using CellFactory = std::function<CollectionViewCell*()>;
    using ReusableViewFactory = std::function<CollectionReusableView*()>;

    explicit CollectionView(QWidget* parent = nullptr);
    ~CollectionView() override;

    void setDataSource(CollectionViewDataSource* dataSource);
    CollectionViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDelegate(CollectionViewDelegate* delegate);
    CollectionViewDelegate* delegate() const { return delegate_.get(); }

    // The flow layout's own settings, used where the delegate gives no answer.
    ScrollDirection scrollDirection() const { return direction_; }
    void setScrollDirection(ScrollDirection direction);
    QSizeF itemSize() const { return defaults_.itemSizes.front(); }
    void setItemSize(const QSizeF& size);
    void setMinimumLineSpacing(double spacing);
    void setMinimumInteritemSpacing(double spacing);
    void setSectionInset(const EdgeInsets& inset);
    void setHeaderReferenceSize(const QSizeF& size);
    void setFooterReferenceSize(const QSizeF& size);

    // Registration in place of a nib: a factory per reuse identifier.
    void registerCell(const QString& identifier, CellFactory factory);
    template <class Cell>
    void registerCell(const QString& identifier) {
        registerCell(identifier, [] { return make<Cell>(); });
    }
    void registerSupplementaryView(SupplementaryKind kind, const QString& identifier,
                                   ReusableViewFactory factory);
    template <class ReusableView>
    void registerSupplementaryView(SupplementaryKind kind, const QString& identifier) {
        registerSupplementaryView(kind, identifier, [] { return make<ReusableView>(); });
    }

    // A cell for the data source to fill: a reused one (after prepareForReuse)
    // or a new one. Null for an identifier that was never registered.
    CollectionViewCell* dequeueReusableCell(const QString& identifier, const IndexPath& path);
    template <class Cell>
    Cell* dequeueReusableCell(const QString& identifier, const IndexPath& path) {
        return qobject_cast<Cell*>(dequeueReusableCell(identifier, path));
    }
    CollectionReusableView* dequeueReusableSupplementaryView(SupplementaryKind kind,
                                                             const QString& identifier,
                                                             const IndexPath& path);

    void reloadData();
    void reloadItems(const QList<IndexPath>& paths);
    void reloadSections(const QList<int>& sections);

    int numberOfSections();
    int numberOfItems(int section);
    // Only a cell in view; null otherwise.
    CollectionViewCell* cellForItem(const IndexPath& path);
    QList<CollectionViewCell*> visibleCells();
    QList<IndexPath> indexPathsForVisibleItems();
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
    std::optional<IndexPath> indexPathForItem(QPointF contentPoint);
    // The item's frame in content coordinates.
    std::optional<QRectF> frameForItem(const IndexPath& path);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    QList<IndexPath> indexPathsForSelectedItems() const;
    // Selection by code: the delegate is not asked or told. Out of range is ignored.
    void selectItem(const IndexPath& path, bool animated, ScrollPosition position);
    void deselectItem(const IndexPath& path, bool animated);
    // Out of range is ignored.
    void scrollToItem(const IndexPath& path, ScrollPosition position, bool animated);

protected:
    void layoutSubviews() override;
    void contentOffsetDidChange() override;
    void touchBegan(QPointF contentPoint) override;
    void touchEnded(QPointF contentPoint, bool tapped) override;

private:
    using PoolKey = std::pair<int, QString>;  // -1 for cells, else the supplementary kind
    struct SupplementaryKey {
        SupplementaryKind kind;
        int section;
        friend bool operator<(const SupplementaryKey& a, const SupplementaryKey& b) {
            return std::pair(int(a.kind), a.section) < std::pair(int(b.kind), b.section);
        }
    };

    void ensureLayout();
    FlowSection askSection(int section);
    void rebuildLayout();
    void updateVisibleViews();
    void place(View* view, const QRectF& frame) const;
    void recycle(CollectionViewCell* cell);
    void userSelect(const IndexPath& path);
    void setSelectedState(const IndexPath& path, bool selected);
    bool contains(const IndexPath& path) const;

    WeakRef<CollectionViewDataSource> dataSource_;
    WeakRef<CollectionViewDelegate> delegate_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    FlowSection defaults_;

    QHash<QString, CellFactory> cellFactories_;
    std::map<PoolKey, ReusableViewFactory> supplementaryFactories_;
    std::map<PoolKey, QList<CollectionReusableView*>> pools_;

    FlowLayoutResult layout_;
    bool layoutValid_ = false;
    bool rebuilding_ = false;
    bool updating_ = false;
    QSizeF laidOutSize_;
    bool reloadAll_ = false;
    QSet<IndexPath> itemsToReload_;
    QSet<int> sectionsToReload_;

    QHash<IndexPath, CollectionViewCell*> visibleCells_;
    std::map<SupplementaryKey, CollectionReusableView*> visibleSupplementary_;

    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    QSet<IndexPath> selected_;
    std::optional<IndexPath> touched_;
};

}  // namespace varnoli::ui
