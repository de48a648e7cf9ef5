#pragma once

#include "ui/CollectionView.h"

#include <memory>

namespace varnoli::ui {

class ImageView;
class PagerView;

// The standard page of a pager: an image view made on first use.
class PagerViewCell : public CollectionViewCell {
    Q_OBJECT

public:
    explicit PagerViewCell(QWidget* parent = nullptr) : CollectionViewCell(parent) {}
    ImageView* imageView();

protected:
    void layoutSubviews() override;

private:
    ImageView* imageView_ = nullptr;
};

class PagerViewDataSource : public virtual WeakTarget {
public:
    virtual int numberOfItems(PagerView& pager) = 0;
    virtual CollectionViewCell* cellForItem(PagerView& pager, int index) = 0;
};

class PagerViewDelegate : public virtual WeakTarget {
public:
    // After a drag has come to rest on a page.
    virtual void pagerViewDidEndDecelerating(PagerView&) {}
    virtual void pagerViewDidSelectItem(PagerView&, int /*index*/) {}
};

// Pages in a horizontal row with the current page centred and its neighbours
// peeking in; a drag moves one page at a time. With a zoom-out transformer,
// pages away from the centre shrink and fade.
class PagerView : public View {
    Q_OBJECT

public:
    struct ZoomOutTransformer {
        double minimumAlpha = 1;
        double minimumScale = 1;
    };

    explicit PagerView(QWidget* parent = nullptr);
    ~PagerView() override;

    void setDataSource(PagerViewDataSource* dataSource);
    void setDelegate(PagerViewDelegate* delegate);

    // The size of a page; empty (the default) makes pages as big as the pager.
    QSizeF itemSize() const { return itemSize_; }
    void setItemSize(const QSizeF& size);
    double interitemSpacing() const { return spacing_; }
    void setInteritemSpacing(double spacing);
    void setTransformer(std::optional<ZoomOutTransformer> transformer);

    void registerCell(const QString& identifier, CollectionView::CellFactory factory);
    template <class Cell>
    void registerCell(const QString& identifier) {
        registerCell(identifier, [] { return make<Cell>(); });
    }
    CollectionViewCell* dequeueReusableCell(const QString& identifier, int index);

    void reloadData();
    // The page nearest the centre.
    int currentIndex() const;
    // Out of range is ignored.
    void scrollToItem(int index, bool animated);
    CollectionViewCell* cellForItem(int index);

    // The collection that shows the pages (for clipping and scrolling settings).
    CollectionView* collectionView() const;

protected:
    void layoutSubviews() override;

private:
    class Pages;
    class Bridge;
    QSizeF pageSize() const;
    double step() const;
    void applyTransformer();

    Pages* pages_;
    std::unique_ptr<Bridge> bridge_;
    WeakRef<PagerViewDataSource> dataSource_;
    WeakRef<PagerViewDelegate> delegate_;
    QSizeF itemSize_;
    double spacing_ = 0;
    std::optional<ZoomOutTransformer> transformer_;
};

}  // namespace varnoli::ui
