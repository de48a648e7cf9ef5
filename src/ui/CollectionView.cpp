/*
 * Lays out items in a flow and keeps on screen only the cells, headers and footers that fall in
 * the visible rect. Setters and reloads only mark the layout stale and ask for layout.
 * layoutSubviews, or ensureLayout called from a query, rebuilds the flow from data-source counts
 * and delegate sizes. updateVisibleViews then recycles outgoing views into pools keyed by kind and
 * identifier, and asks the data source for the incoming ones, usually dequeued from those pools.
 * Selection is kept by index path apart from the cells and copied onto each cell as it appears.
 * The rebuilding_ and updating_ flags stop these steps from re-entering one another.
 */
#include "ui/CollectionView.h"

#include <algorithm>

#include <QPointer>

namespace varnoli::ui {

namespace {
// Cells and supplementary views share pools_, and this kind value marks a cell pool in the key.
constexpr int kCellPool = -1;
}

CollectionView::CollectionView(QWidget* parent) : ScrollView(parent) {
    defaults_.itemSizes = {QSizeF(50, 50)};
}

CollectionView::~CollectionView() = default;

void CollectionView::setDataSource(CollectionViewDataSource* dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void CollectionView::setDelegate(CollectionViewDelegate* delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
    // Delegate answers feed the layout, so a new delegate invalidates it.
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setScrollDirection(ScrollDirection direction) {
    direction_ = direction;
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setItemSize(const QSizeF& size) {
    defaults_.itemSizes = {size};
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setMinimumLineSpacing(double spacing) {
    defaults_.minimumLineSpacing = spacing;
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setMinimumInteritemSpacing(double spacing) {
    defaults_.minimumInteritemSpacing = spacing;
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setSectionInset(const EdgeInsets& inset) {
    defaults_.inset = inset;
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setHeaderReferenceSize(const QSizeF& size) {
    defaults_.headerSize = size;
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::setFooterReferenceSize(const QSizeF& size) {
    defaults_.footerSize = size;
    layoutValid_ = false;
    setNeedsLayout();
}

// Registering an identifier again replaces its factory; cells already made keep their identifier.
void CollectionView::registerCell(const QString& identifier, CellFactory factory) {
    cellFactories_.insert(identifier, std::move(factory));
}

void CollectionView::registerSupplementaryView(SupplementaryKind kind, const QString& identifier,
                                               ReusableViewFactory factory) {
    supplementaryFactories_[{int(kind), identifier}] = std::move(factory);
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier, const IndexPath&) {
    auto& pool = pools_[{kCellPool, identifier}];
    if (!pool.isEmpty()) {
        // A pooled cell is taken from the end and reset with prepareForReuse before the data
        // source configures it.
        auto* cell = static_cast<CollectionViewCell*>(pool.takeLast());
        cell->prepareForReuse();
        return cell;
    }
    const auto factory = cellFactories_.constFind(identifier);
    if (factory == cellFactories_.constEnd()) {
        qWarning("No cell registered under \"%s\".", qUtf8Printable(identifier));
        // An unknown identifier gives null, which updateVisibleViews skips, leaving that item
        // without a cell.
        return nullptr;
    }
    CollectionViewCell* cell = (*factory)();
    // The identifier is stamped on the new cell so that recycle returns it to the same pool.
    cell->reuseIdentifier_ = identifier;
    cell->setParent(viewport());
    return cell;
}

CollectionReusableView* CollectionView::dequeueReusableSupplementaryView(SupplementaryKind kind,
                                                                         const QString& identifier,
                                                                         const IndexPath&) {
    const PoolKey key{int(kind), identifier};
    auto& pool = pools_[key];
    if (!pool.isEmpty()) {
        CollectionReusableView* view = pool.takeLast();
        view->prepareForReuse();
        return view;
    }
    const auto factory = supplementaryFactories_.find(key);
    if (factory == supplementaryFactories_.end()) {
        qWarning("No supplementary view registered under \"%s\".", qUtf8Printable(identifier));
        return nullptr;
    }
    CollectionReusableView* view = factory->second();
    view->reuseIdentifier_ = identifier;
    view->setParent(viewport());
    return view;
}

void CollectionView::reloadData() {
    reloadAll_ = true;
    // A full reload drops the selection, since old index paths may no longer name the same items.
    selected_.clear();
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::reloadItems(const QList<IndexPath>& paths) {
    for (const IndexPath& path : paths) {
        // The path is only recorded here; its cell is swapped at the next updateVisibleViews.
        itemsToReload_.insert(path);
    }
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::reloadSections(const QList<int>& sections) {
    for (int section : sections) {
        sectionsToReload_.insert(section);
    }
    layoutValid_ = false;
    setNeedsLayout();
}

void CollectionView::ensureLayout() {
    // While the layout is being rebuilt the delegate may look at the cells
    // still on screen (to size an item by its cell), so leave them be.
    if (rebuilding_ || updating_) {
        return;
    }
    // A change of size also counts as stale, because the flow depends on the viewport.
    const bool stale = !layoutValid_ || laidOutSize_ != bounds().size();
    if (stale) {
        rebuildLayout();
    }
    // Pending reloads need the views refreshed even when the layout itself still holds.
    if (stale || reloadAll_ || !itemsToReload_.isEmpty() || !sectionsToReload_.isEmpty()) {
        updateVisibleViews();
    }
}

FlowSection CollectionView::askSection(int section) {
    FlowSection answers = defaults_;
    // Sizes are rebuilt below, one per item, so the single default size is dropped.
    answers.itemSizes.clear();
    CollectionViewDelegate* delegate = delegate_.get();
    if (delegate != nullptr) {
        answers.minimumLineSpacing =
            delegate->minimumLineSpacing(*this, section).value_or(defaults_.minimumLineSpacing);
        answers.minimumInteritemSpacing =
            delegate->minimumInteritemSpacing(*this, section).value_or(defaults_.minimumInteritemSpacing);
        answers.inset = delegate->insetForSection(*this, section).value_or(defaults_.inset);
        answers.headerSize = delegate->referenceSizeForHeader(*this, section).value_or(defaults_.headerSize);
        answers.footerSize = delegate->referenceSizeForFooter(*this, section).value_or(defaults_.footerSize);
    }
    // A negative count from the data source is treated as zero.
    const int items = dataSource_ ? std::max(0, dataSource_->numberOfItems(*this, section)) : 0;
    answers.itemSizes.reserve(size_t(items));
    for (int item = 0; item < items; ++item) {
        // Items the delegate leaves unsized take the default item size, and so do all items when
        // there is no delegate.
        answers.itemSizes.push_back(delegate != nullptr
                                        ? delegate->sizeForItem(*this, {section, item}).value_or(itemSize())
                                        : itemSize());
    }
    return answers;
}

void CollectionView::rebuildLayout() {
    rebuilding_ = true;
    FlowLayoutInput input;
    input.direction = direction_;
    // The viewport is the bounds less the content inset, clamped so that a large inset cannot give
    // a negative size.
    input.viewport = contentInset().inset(bounds()).size().expandedTo(QSizeF(0, 0));
    const int sections = dataSource_ ? std::max(0, dataSource_->numberOfSections(*this)) : 0;
    for (int section = 0; section < sections; ++section) {
        input.sections.push_back(askSection(section));
    }
    layout_ = layoutFlow(input);
    laidOutSize_ = bounds().size();
    // Selected paths missing from the new layout are dropped, so the selection never points past
    // the data.
    selected_.removeIf([this](const IndexPath& path) { return !contains(path); });
    // If setting the content size moves the offset, contentOffsetDidChange sees rebuilding_ still
    // set and returns without touching views.
    setContentSize(layout_.contentSize());
    layoutValid_ = true;
    rebuilding_ = false;
}

bool CollectionView::contains(const IndexPath& path) const {
    return layout_.itemFrame(path).has_value();
}

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    if (laidOutSize_ != bounds().size()) {
        layoutValid_ = false;
    }
    if (!layoutValid_) {
        rebuildLayout();
    }
    updateVisibleViews();
}

void CollectionView::contentOffsetDidChange() {
    if (rebuilding_) {
        return;
    }
    // Scrolling with a stale layout waits for the next layout pass instead of placing views from
    // old frames.
    if (!layoutValid_) {
        setNeedsLayout();
        return;
    }
    updateVisibleViews();
}

void CollectionView::place(View* view, const QRectF& frame) const {
    // Frames are in content coordinates and views live in the viewport, so each view is shifted by
    // the offset: an item at y 500 with an offset of 300 sits at y 200.
    view->setFrame(frame.translated(-contentOffset()));
}

void CollectionView::recycle(CollectionViewCell* cell) {
    // The cell is hidden rather than removed, so it stays a child of the viewport while pooled,
    // and its highlight is cleared so it comes back plain.
    cell->setHidden(true);
    if (cell->isHighlighted()) {
        cell->setHighlighted(false);
    }
    pools_[{kCellPool, cell->reuseIdentifier()}] << cell;
}

void CollectionView::updateVisibleViews() {
    if (updating_ || !layoutValid_) {
        return;
    }
    updating_ = true;
    const QRectF visible(contentOffset(), bounds().size());
    // Only elements that intersect the visible rect, in content coordinates, are wanted on screen.
    const std::vector<FlowElement> elements = layout_.elementsIn(visible);

    QSet<IndexPath> wantedItems;
    std::map<SupplementaryKey, QRectF> wantedSupplementary;
    for (const FlowElement& element : elements) {
        if (element.kind == FlowElement::Kind::Item) {
            wantedItems.insert(element.indexPath);
        } else {
            const auto kind = element.kind == FlowElement::Kind::Header ? SupplementaryKind::Header
                                                                        : SupplementaryKind::Footer;
            // Headers and footers are keyed by kind and section; the item of their index path is
            // not used.
            wantedSupplementary[{kind, element.indexPath.section}] = element.frame;
        }
    }

    // Views leaving the screen, or due for a reload, go back to their pools first
    // so the data source gets them again for the views coming in.
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        const IndexPath& path = it.key();
        if (reloadAll_ || !wantedItems.contains(path) || itemsToReload_.contains(path) ||
            sectionsToReload_.contains(path.section)) {
            recycle(it.value());
            it = visibleCells_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = visibleSupplementary_.begin(); it != visibleSupplementary_.end();) {
        if (reloadAll_ || !wantedSupplementary.contains(it->first) ||
            sectionsToReload_.contains(it->first.section)) {
            CollectionReusableView* view = it->second;
            // A supplementary view goes to the pool of its kind, the same key
            // dequeueReusableSupplementaryView looks in.
            pools_[{int(it->first.kind), view->reuseIdentifier()}] << view;
            view->setHidden(true);
            it = visibleSupplementary_.erase(it);
        } else {
            ++it;
        }
    }
    // The pending reloads are consumed here, and any requested from now on wait for the next pass.
    reloadAll_ = false;
    itemsToReload_.clear();
    sectionsToReload_.clear();

    // Arriving cells are held by guarded pointers, since code run by the data source or delegate
    // may delete one before it is shown.
    std::vector<std::pair<IndexPath, QPointer<CollectionViewCell>>> arrived;
    CollectionViewDataSource* source = dataSource_.get();
    for (const FlowElement& element : elements) {
        // Without a data source nothing new is fetched, but the views kept above are still placed.
        if (source == nullptr) {
            break;
        }
        if (element.kind == FlowElement::Kind::Item) {
            if (visibleCells_.contains(element.indexPath)) {
                continue;
            }
            CollectionViewCell* cell = source->cellForItem(*this, element.indexPath);
            if (cell == nullptr) {
                continue;
            }
            // A cell made other than through dequeueReusableCell is reparented to the viewport.
            if (cell->parentWidget() != viewport()) {
                cell->setParent(viewport());
            }
            visibleCells_.insert(element.indexPath, cell);
            // Selection lives in selected_, so a reused cell takes the state of the path it now
            // shows.
            const bool selected = selected_.contains(element.indexPath);
            if (cell->isSelected() != selected) {
                cell->setSelected(selected);
            }
            arrived.emplace_back(element.indexPath, cell);
            continue;
        }
        const auto kind =
            element.kind == FlowElement::Kind::Header ? SupplementaryKind::Header : SupplementaryKind::Footer;
        const SupplementaryKey key{kind, element.indexPath.section};
        if (visibleSupplementary_.contains(key)) {
            continue;
        }
        CollectionReusableView* view = source->viewForSupplementaryElement(*this, kind, element.indexPath);
        if (view == nullptr) {
            continue;
        }
        if (view->parentWidget() != viewport()) {
            view->setParent(viewport());
        }
        visibleSupplementary_[key] = view;
    }

    for (auto it = visibleCells_.constBegin(); it != visibleCells_.constEnd(); ++it) {
        // Every cell left here came from an element of the current layout, so the frame lookup has
        // a value.
        place(it.value(), *layout_.itemFrame(it.key()));
    }
    for (const auto& [key, view] : visibleSupplementary_) {
        place(view, key.kind == SupplementaryKind::Header ? layout_.headerFrame(key.section)
                                                          : layout_.footerFrame(key.section));
        view->setHidden(false);
    }
    // New cells are shown only after placing, so none appears at a stale frame.
    for (const auto& [path, cell] : arrived) {
        if (cell != nullptr) {
            cell->setHidden(false);
        }
    }
    // The flag is cleared before willDisplay, so a delegate that queries the view there gets real
    // answers instead of an early return.
    updating_ = false;

    for (const auto& [path, cell] : arrived) {
        // willDisplay is skipped for a cell that was deleted, or replaced at its path, before the
        // delegate is told.
        if (cell != nullptr && delegate_ && visibleCells_.value(path) == cell) {
            delegate_->willDisplay(*this, *cell, path);
        }
    }
}

int CollectionView::numberOfSections() {
    // Queries first bring the layout and visible cells up to date, so their answers include
    // pending changes.
    ensureLayout();
    return layout_.numberOfSections();
}

int CollectionView::numberOfItems(int section) {
    ensureLayout();
    return layout_.numberOfItems(section);
}

CollectionViewCell* CollectionView::cellForItem(const IndexPath& path) {
    ensureLayout();
    // Only cells on screen are returned; an off-screen item gives null.
    return visibleCells_.value(path);
}

QList<CollectionViewCell*> CollectionView::visibleCells() {
    ensureLayout();
    return visibleCells_.values();
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() {
    ensureLayout();
    QList<IndexPath> paths = visibleCells_.keys();
    // The paths are sorted into index-path order before returning.
    std::ranges::sort(paths);
    return paths;
}

// This does not refresh the layout, so it reflects the cells as last placed.
std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const {
    for (auto it = visibleCells_.constBegin(); it != visibleCells_.constEnd(); ++it) {
        if (it.value() == cell) {
            return it.key();
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForItem(QPointF contentPoint) {
    ensureLayout();
    // A tiny query rect finds the elements near the point, and the exact contains check then picks
    // an item, skipping headers and footers.
    for (const FlowElement& element : layout_.elementsIn(QRectF(contentPoint, QSizeF(0.01, 0.01)))) {
        if (element.kind == FlowElement::Kind::Item && element.frame.contains(contentPoint)) {
            return element.indexPath;
        }
    }
    return std::nullopt;
}

std::optional<QRectF> CollectionView::frameForItem(const IndexPath& path) {
    ensureLayout();
    return layout_.itemFrame(path);
}

QList<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    QList<IndexPath> paths = selected_.values();
    std::ranges::sort(paths);
    return paths;
}

void CollectionView::setSelectedState(const IndexPath& path, bool selected) {
    if (selected) {
        selected_.insert(path);
    } else {
        selected_.remove(path);
    }
    if (CollectionViewCell* cell = visibleCells_.value(path);
        cell != nullptr && cell->isSelected() != selected) {
        cell->setSelected(selected);
    }
}

void CollectionView::selectItem(const IndexPath& path, bool animated, ScrollPosition position) {
    ensureLayout();
    if (!contains(path)) {
        return;
    }
    if (!allowsMultipleSelection_) {
        // The values are copied first so that setSelectedState can remove entries during the loop.
        for (const IndexPath& other : selected_.values()) {
            if (other != path) {
                setSelectedState(other, false);
            }
        }
    }
    setSelectedState(path, true);
    if (position != ScrollPosition::None) {
        scrollToItem(path, position, animated);
    }
}

// Deselecting ignores the animated flag and does not tell the delegate.
void CollectionView::deselectItem(const IndexPath& path, bool) {
    if (selected_.contains(path)) {
        setSelectedState(path, false);
    }
}

void CollectionView::userSelect(const IndexPath& path) {
    if (!allowsSelection_ || !contains(path)) {
        return;
    }
    // A tap on a selected item of a multiple selection takes it out.
    if (allowsMultipleSelection_ && selected_.contains(path)) {
        setSelectedState(path, false);
        if (delegate_) {
            delegate_->didDeselectItem(*this, path);
        }
        return;
    }
    // The delegate can veto a new selection, but not the deselection above.
    if (delegate_ && !delegate_->shouldSelectItem(*this, path)) {
        return;
    }
    if (!allowsMultipleSelection_) {
        // With single selection, each other selected item is deselected and reported before the
        // new one is selected.
        for (const IndexPath& other : selected_.values()) {
            if (other != path) {
                setSelectedState(other, false);
                if (delegate_) {
                    delegate_->didDeselectItem(*this, other);
                }
            }
        }
    }
    setSelectedState(path, true);
    if (delegate_) {
        delegate_->didSelectItem(*this, path);
    }
}

void CollectionView::scrollToItem(const IndexPath& path, ScrollPosition position, bool animated) {
    const std::optional<QRectF> frame = frameForItem(path);
    if (!frame) {
        return;
    }
    const EdgeInsets inset = contentInset();
    const QSizeF size = bounds().size();
    QPointF offset = contentOffset();
    switch (position) {
        case ScrollPosition::None:
            return;
        case ScrollPosition::Top:
            // Top puts the item just below the top inset: an item at y 400 with an inset of 20
            // gives offset 380.
            offset.setY(frame->top() - inset.top);
            break;
        case ScrollPosition::CenteredVertically:
            // Centring ignores the insets.
            offset.setY(frame->center().y() - size.height() / 2);
            break;
        case ScrollPosition::Bottom:
            // An item bottom of 400, a view height of 300 and a bottom inset of 20 give offset
            // 120.
            offset.setY(frame->bottom() - size.height() + inset.bottom);
            break;
        case ScrollPosition::Left:
            offset.setX(frame->left() - inset.left);
            break;
        case ScrollPosition::CenteredHorizontally:
            offset.setX(frame->center().x() - size.width() / 2);
            break;
        case ScrollPosition::Right:
            offset.setX(frame->right() - size.width() + inset.right);
            break;
    }
    setContentOffset(offset, animated);
}

void CollectionView::touchBegan(QPointF contentPoint) {
    // With selection off no item is tracked, so neither a highlight nor a tap follows.
    touched_ = allowsSelection_ ? indexPathForItem(contentPoint) : std::nullopt;
    if (touched_) {
        if (CollectionViewCell* cell = visibleCells_.value(*touched_)) {
            cell->setHighlighted(true);
        }
    }
}

void CollectionView::touchEnded(QPointF, bool tapped) {
    // The touched item is taken and cleared, so a second end for the same touch does nothing.
    const std::optional<IndexPath> touched = std::exchange(touched_, std::nullopt);
    if (!touched) {
        return;
    }
    // The highlight is removed whether or not the touch counts as a tap, and only a tap selects.
    if (CollectionViewCell* cell = visibleCells_.value(*touched); cell != nullptr && cell->isHighlighted()) {
        cell->setHighlighted(false);
    }
    if (tapped) {
        userSelect(*touched);
    }
}

}  // namespace varnoli::ui
