#pragma once

#include "base/WeakRef.h"
#include "ui/IndexPath.h"

namespace varnoli::ui {

class CollectionView;
class CollectionViewCell;
class CollectionReusableView;

enum class SupplementaryKind { Header, Footer };

// What a collection shows. Cells come from the collection's dequeue calls.
class CollectionViewDataSource : public virtual WeakTarget {
public:
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView& collection, int section) = 0;
    virtual CollectionViewCell* cellForItem(CollectionView& collection, const IndexPath& path) = 0;
    // A section's header or footer (index path item 0); none by default.
    virtual CollectionReusableView* viewForSupplementaryElement(CollectionView&, SupplementaryKind,
                                                                const IndexPath&) {
        return nullptr;
    }
};

}  // namespace varnoli::ui
