#pragma once

#include "ui/EdgeInsets.h"
#include "ui/IndexPath.h"
#include "ui/ScrollView.h"

#include <QSizeF>

#include <optional>

namespace varnoli::ui {

class CollectionView;
class CollectionViewCell;

// The flow layout's questions and the collection's events. An unanswered
// layout question (nothing) takes the collection's own setting.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<EdgeInsets> insetForSection(CollectionView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<double> minimumLineSpacing(CollectionView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<double> minimumInteritemSpacing(CollectionView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<QSizeF> referenceSizeForHeader(CollectionView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<QSizeF> referenceSizeForFooter(CollectionView&, int /*section*/) {
        return std::nullopt;
    }

    // Every time a cell comes into view, after a reload included.
    virtual void willDisplay(CollectionView&, CollectionViewCell&, const IndexPath&) {}
    virtual bool shouldSelectItem(CollectionView&, const IndexPath&) { return true; }
    virtual void didSelectItem(CollectionView&, const IndexPath&) {}
    virtual void didDeselectItem(CollectionView&, const IndexPath&) {}
};

}  // namespace varnoli::ui
