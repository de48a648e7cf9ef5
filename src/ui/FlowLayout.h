#pragma once

#include "ui/EdgeInsets.h"
#include "ui/IndexPath.h"

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace varnoli::ui {

enum class ScrollDirection { Vertical, Horizontal };

// The flow layout's answers for one section.
struct FlowSection {
    std::vector<QSizeF> itemSizes;
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    EdgeInsets inset;
    QSizeF headerSize;
    QSizeF footerSize;
};

struct FlowLayoutInput {
    ScrollDirection direction = ScrollDirection::Vertical;
    // The area the content is laid out in: the collection's bounds less its content inset.
    QSizeF viewport;
    std::vector<FlowSection> sections;
};

// One laid-out element: a cell, or a section's header or footer.
struct FlowElement {
    enum class Kind { Item, Header, Footer };
    Kind kind = Kind::Item;
    IndexPath indexPath;  // the item; for a header or footer, item is 0
    QRectF frame;
};

// The frames a flow layout gives every element, and the content size.
class FlowLayoutResult {
public:
    QSizeF contentSize() const { return contentSize_; }
    int numberOfSections() const { return int(itemFrames_.size()); }
    int numberOfItems(int section) const;
    // The item's frame, or nothing when the index path is out of range.
    std::optional<QRectF> itemFrame(const IndexPath& path) const;
    // Empty when the section has no header (or footer).
    QRectF headerFrame(int section) const;
    QRectF footerFrame(int section) const;

    // The elements whose frames meet `rect`, in layout order. Lines only move
    // forward along the scroll axis, so this is a search, not a scan.
    std::vector<FlowElement> elementsIn(const QRectF& rect) const;

private:
    friend FlowLayoutResult layoutFlow(const FlowLayoutInput& input);

    struct Entry {
        FlowElement element;
        double lineStart;  // the extent of the element's line along the scroll axis
        double lineEnd;
    };

    ScrollDirection direction_ = ScrollDirection::Vertical;
    QSizeF contentSize_;
    std::vector<std::vector<QRectF>> itemFrames_;
    std::vector<QRectF> headerFrames_;
    std::vector<QRectF> footerFrames_;
    std::vector<Entry> entries_;
};

// Lays items out in lines across the scroll direction, as a flow layout does:
// each line takes as many items as fit with the minimum interitem spacing,
// spreads them to both edges (a lone item is centred), and centres them
// across the line; lines are the minimum line spacing apart. A section is its
// header, its top inset, its lines, its bottom inset and its footer.
FlowLayoutResult layoutFlow(const FlowLayoutInput& input);

}  // namespace varnoli::ui
