/*
 * Lays out pages in a horizontal collection that snaps to page centres. A bridge forwards counts,
 * cells, selection and deceleration to the pager's own data source and delegate. Page size and
 * spacing drive both the collection's layout and the snapping step, so changing either reloads the
 * collection. Every offset change or layout pass runs applyTransformer, which rescales and fades
 * the visible cells by their distance from the centre.
 */
#include "ui/PagerView.h"

#include "ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace varnoli::ui {

namespace {
constexpr double kPageTurnShare = 0.15;
}

// Created on the first call and sized to the content view; layoutSubviews keeps it matched after
// that.
ImageView* PagerViewCell::imageView() {
    if (imageView_ == nullptr) {
        imageView_ = new ImageView;
        imageView_->setContentMode(ContentMode::ScaleAspectFill);
        imageView_->setClipsToBounds(true);
        contentView()->addSubview(imageView_);
        imageView_->setFrame(contentView()->bounds());
    }
    return imageView_;
}

void PagerViewCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    if (imageView_ != nullptr) {
        imageView_->setFrame(contentView()->bounds());
    }
}

// The collection under the pager: it rests on page centres and applies the
// transformer as it moves.
class PagerView::Pages : public CollectionView {
public:
    explicit Pages(PagerView& pager) : pager_(pager) { setScrollDirection(ScrollDirection::Horizontal); }

protected:
    QPointF restingOffset(QPointF released, QPointF moved) const override {
        const double step = pager_.step();
        // A zero or negative step, with no width yet, leaves the offset where the drag was
        // released.
        if (step <= 0) {
            return released;
        }
        // Rounds released minus moved to a page index, then moves one page further when the drag
        // went past 15% of a step either way. Example: step 300, released 650, moved 50 gives
        // round(600/300) = 2; 50 > 45 makes it page 3 at x 900, clamped into the scrollable range.
        double index = std::round((released.x() - moved.x()) / step);
        if (moved.x() > step * kPageTurnShare) {
            index += 1;
        } else if (moved.x() < -step * kPageTurnShare) {
            index -= 1;
        }
        const double x = std::clamp(index * step, minimumContentOffset().x(), maximumContentOffset().x());
        return {x, released.y()};
    }
    void contentOffsetDidChange() override {
        // Rescales cells on every scroll, so the transformer follows the drag.
        CollectionView::contentOffsetDidChange();
        pager_.applyTransformer();
    }
    void layoutSubviews() override {
        CollectionView::layoutSubviews();
        pager_.applyTransformer();
    }

private:
    PagerView& pager_;
};

class PagerView::Bridge : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    explicit Bridge(PagerView& pager) : pager_(pager) {}

    int numberOfItems(CollectionView&, int) override {
        return pager_.dataSource_ ? pager_.dataSource_->numberOfItems(pager_) : 0;
    }
    CollectionViewCell* cellForItem(CollectionView&, const IndexPath& path) override {
        return pager_.dataSource_ ? pager_.dataSource_->cellForItem(pager_, path.item) : nullptr;
    }
    std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) override {
        return pager_.pageSize();
    }
    std::optional<EdgeInsets> insetForSection(CollectionView&, int) override {
        // Room on both sides lets the first and last pages sit in the middle.
        const double side = std::max(0.0, (pager_.bounds().width() - pager_.pageSize().width()) / 2);
        // Example: a pager 400 wide with 300-wide pages leaves 50 on each side.
        return EdgeInsets{0, side, 0, side};
    }
    std::optional<double> minimumLineSpacing(CollectionView&, int) override { return pager_.spacing_; }
    std::optional<double> minimumInteritemSpacing(CollectionView&, int) override { return 0.0; }
    void didSelectItem(CollectionView& collection, const IndexPath& path) override {
        // Clears the selection at once; the pager only reports the tapped index.
        collection.deselectItem(path, false);
        if (pager_.delegate_) {
            pager_.delegate_->pagerViewDidSelectItem(pager_, path.item);
        }
    }
    void scrollViewDidEndDecelerating(ScrollView&) override {
        if (pager_.delegate_) {
            pager_.delegate_->pagerViewDidEndDecelerating(pager_);
        }
    }

private:
    PagerView& pager_;
};

PagerView::PagerView(QWidget* parent)
    : View(parent), pages_(new Pages(*this)), bridge_(std::make_unique<Bridge>(*this)) {
    // The bridge serves as both data source and delegate, and bridge_ keeps it alive as long as
    // the pager.
    pages_->setPagingEnabled(true);
    pages_->setDataSource(bridge_.get());
    pages_->setDelegate(bridge_.get());
    addSubview(pages_);
}

PagerView::~PagerView() = default;

CollectionView* PagerView::collectionView() const {
    return pages_;
}

void PagerView::setDataSource(PagerViewDataSource* dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void PagerView::setDelegate(PagerViewDelegate* delegate) {
    delegate_ = delegate;
}

void PagerView::setItemSize(const QSizeF& size) {
    itemSize_ = size;
    // Page size and spacing reach the collection only through the bridge, so the collection
    // reloads to ask for them again.
    pages_->reloadData();
}

void PagerView::setInteritemSpacing(double spacing) {
    spacing_ = spacing;
    pages_->reloadData();
}

void PagerView::setTransformer(std::optional<ZoomOutTransformer> transformer) {
    transformer_ = transformer;
    applyTransformer();
}

QSizeF PagerView::pageSize() const {
    return itemSize_.isEmpty() ? bounds().size() : itemSize_;
}

double PagerView::step() const {
    // One page plus one gap is the distance between neighbouring page centres. It is used for
    // snapping, for the current index and for the transformer.
    return pageSize().width() + spacing_;
}

void PagerView::registerCell(const QString& identifier, CollectionView::CellFactory factory) {
    pages_->registerCell(identifier, std::move(factory));
}

CollectionViewCell* PagerView::dequeueReusableCell(const QString& identifier, int index) {
    return pages_->dequeueReusableCell(identifier, {0, index});
}

void PagerView::reloadData() {
    pages_->reloadData();
}

int PagerView::currentIndex() const {
    const double step = this->step();
    if (step <= 0) {
        return 0;
    }
    const int last = std::max(0, pages_->numberOfItems(0) - 1);
    // Example: offset 620 with step 300 gives lround(2.07) = 2, then clamped to the last page.
    return std::clamp(int(std::lround(pages_->contentOffset().x() / step)), 0, last);
}

void PagerView::scrollToItem(int index, bool animated) {
    pages_->scrollToItem({0, index}, ScrollPosition::CenteredHorizontally, animated);
}

CollectionViewCell* PagerView::cellForItem(int index) {
    return pages_->cellForItem({0, index});
}

void PagerView::layoutSubviews() {
    if (pages_->frame() == bounds()) {
        return;
    }
    // A new size moves the pages; stay on the same one.
    const int current = currentIndex();
    pages_->setFrame(bounds());
    // Lays the collection out at the new size before setting the offset. Then it puts the same
    // page back at current times the new step.
    pages_->layoutIfNeeded();
    pages_->setContentOffset(QPointF(current * step(), 0));
}

void PagerView::applyTransformer() {
    const double step = this->step();
    const double centre = pages_->contentOffset().x() + bounds().width() / 2;
    for (CollectionViewCell* cell : pages_->visibleCells()) {
        const std::optional<IndexPath> path = pages_->indexPathForCell(cell);
        const std::optional<QRectF> frame = path ? pages_->frameForItem(*path) : std::nullopt;
        if (!frame) {
            continue;
        }
        // Distance from the visible centre in steps, capped at 1. Example: minimumScale 0.8 at
        // distance 0.5 gives scale 0.9, and minimumAlpha 0.4 gives alpha 0.7. Without a
        // transformer both stay 1.
        const double distance = step > 0 ? std::min(1.0, std::abs(frame->center().x() - centre) / step) : 0.0;
        const double scale = transformer_ ? 1 - (1 - transformer_->minimumScale) * distance : 1;
        const double alpha = transformer_ ? 1 - (1 - transformer_->minimumAlpha) * distance : 1;
        const QSizeF size = frame->size() * scale;
        const QPointF middle = frame->center() - pages_->contentOffset();
        // Scales about the item's layout centre, shifted by the content offset, so the cell keeps
        // its place as it shrinks.
        cell->setFrame(QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size));
        cell->setAlpha(alpha);
    }
}

}  // namespace varnoli::ui
