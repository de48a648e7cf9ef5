/*
 * Lays out sections of items in lines along a scroll axis. Each section stacks, along that axis, a
 * header spanning the full cross extent, its leading inset, its items packed into wrapping lines,
 * its trailing inset and a footer. The result keeps frames per section and a flat list of entries
 * in layout order, each carrying the main-axis span of its line; elementsIn binary-searches that
 * list for what meets a rectangle. Content size is the viewport's cross extent by the total length
 * laid out.
 */
#include "ui/FlowLayout.h"

#include <algorithm>

namespace varnoli::ui {

namespace {

// Sizes the layout treats as fitting despite rounding in the callers' arithmetic.
constexpr double kTolerance = 1e-6;

// The layout works in "main" (along the scroll direction) and "cross" terms;
// these turn them back into rectangles of either direction.
struct Axis {
    // True for vertical scrolling, where the main axis is y and the cross axis is x.
    bool vertical;

    double main(const QSizeF& size) const { return vertical ? size.height() : size.width(); }
    double cross(const QSizeF& size) const { return vertical ? size.width() : size.height(); }
    double mainStart(const EdgeInsets& inset) const { return vertical ? inset.top : inset.left; }
    double mainEnd(const EdgeInsets& inset) const { return vertical ? inset.bottom : inset.right; }
    double crossStart(const EdgeInsets& inset) const { return vertical ? inset.left : inset.top; }
    double crossEnd(const EdgeInsets& inset) const { return vertical ? inset.right : inset.bottom; }
    // Example: vertical, rect(100, 10, 50, 80) gives QRectF(10, 100, 80, 50).
    QRectF rect(double mainPos, double crossPos, double mainLen, double crossLen) const {
        return vertical ? QRectF(crossPos, mainPos, crossLen, mainLen)
                        : QRectF(mainPos, crossPos, mainLen, crossLen);
    }
    double rectMainStart(const QRectF& rect) const { return vertical ? rect.top() : rect.left(); }
    double rectMainEnd(const QRectF& rect) const { return vertical ? rect.bottom() : rect.right(); }
};

bool meets(const QRectF& frame, const QRectF& rect) {
    // An empty frame still shows when it lies in the rect (a zero-size item is still displayed).
    if (frame.width() <= 0 || frame.height() <= 0) {
        return frame.left() >= rect.left() && frame.left() <= rect.right() && frame.top() >= rect.top() &&
               frame.top() <= rect.bottom();
    }
    return frame.intersects(rect);
}

}  // namespace

int FlowLayoutResult::numberOfItems(int section) const {
    // Out-of-range sections report no items, which also makes itemFrame reject them.
    return section >= 0 && section < numberOfSections() ? int(itemFrames_[size_t(section)].size()) : 0;
}

std::optional<QRectF> FlowLayoutResult::itemFrame(const IndexPath& path) const {
    if (path.item < 0 || path.item >= numberOfItems(path.section)) {
        return std::nullopt;
    }
    return itemFrames_[size_t(path.section)][size_t(path.item)];
}

QRectF FlowLayoutResult::headerFrame(int section) const {
    // A section without a header, or an out-of-range one, gives a null QRectF.
    return section >= 0 && section < numberOfSections() ? headerFrames_[size_t(section)] : QRectF();
}

QRectF FlowLayoutResult::footerFrame(int section) const {
    return section >= 0 && section < numberOfSections() ? footerFrames_[size_t(section)] : QRectF();
}

std::vector<FlowElement> FlowLayoutResult::elementsIn(const QRectF& rect) const {
    const Axis axis{direction_ == ScrollDirection::Vertical};
    const double from = axis.rectMainStart(rect);
    const double to = axis.rectMainEnd(rect);
    // Entries are pushed in increasing position and items of a line share one span, so lineEnd
    // never decreases and lower_bound is valid; this finds the first line ending at or after the
    // rectangle's start.
    auto it = std::ranges::lower_bound(entries_, from, {}, &Entry::lineEnd);
    std::vector<FlowElement> found;
    // lineStart never decreases either, so the first line starting past the rectangle's end ends
    // the search; meets() then checks the cross axis too.
    for (; it != entries_.end() && it->lineStart <= to; ++it) {
        if (meets(it->element.frame, rect)) {
            found.push_back(it->element);
        }
    }
    return found;
}

FlowLayoutResult layoutFlow(const FlowLayoutInput& input) {
    const Axis axis{input.direction == ScrollDirection::Vertical};
    FlowLayoutResult result;
    result.direction_ = input.direction;
    // Items wrap within this extent less the section's cross insets.
    const double crossExtent = axis.cross(input.viewport);
    double position = 0;  // along the scroll axis

    const auto addEntry = [&result](FlowElement element, double lineStart, double lineEnd) {
        result.entries_.push_back({std::move(element), lineStart, lineEnd});
    };

    for (size_t s = 0; s < input.sections.size(); ++s) {
        const FlowSection& section = input.sections[s];
        const int sectionIndex = int(s);

        QRectF header;
        // A zero-length header gets no entry, but a null frame is still pushed so headerFrames_
        // stays indexed by section.
        if (const double length = axis.main(section.headerSize); length > 0) {
            header = axis.rect(position, 0, length, crossExtent);
            addEntry({FlowElement::Kind::Header, {sectionIndex, 0}, header}, position, position + length);
            position += length;
        }
        result.headerFrames_.push_back(header);
        position += axis.mainStart(section.inset);

        const double lineCrossStart = axis.crossStart(section.inset);
        const double available = crossExtent - lineCrossStart - axis.crossEnd(section.inset);
        std::vector<QRectF> frames(section.itemSizes.size());
        size_t first = 0;
        bool firstLine = true;
        // A section with no items gets no lines, only its insets.
        while (first < section.itemSizes.size()) {
            // Take as many items as fit across the line; an item too big for
            // any line still gets a line of its own.
            size_t end = first + 1;
            // The first item of a line is always taken, whatever its size.
            double used = axis.cross(section.itemSizes[first]);
            while (end < section.itemSizes.size()) {
                const double next =
                    used + section.minimumInteritemSpacing + axis.cross(section.itemSizes[end]);
                // Example: available 300, items 100 wide, spacing 10: 100, then 210, then 320 >
                // 300, so 2 items per line. The tolerance lets a total of exactly 300 through
                // despite rounding.
                if (next > available + kTolerance) {
                    break;
                }
                used = next;
                ++end;
            }
            double lineLength = 0;
            double itemsCross = 0;
            for (size_t i = first; i < end; ++i) {
                lineLength = std::max(lineLength, axis.main(section.itemSizes[i]));
                itemsCross += axis.cross(section.itemSizes[i]);
            }
            // Line spacing goes only between lines, never before the first.
            if (!firstLine) {
                position += section.minimumLineSpacing;
            }
            firstLine = false;

            const size_t count = end - first;
            // Leftover cross space is spread evenly between items: two 100-wide items in 300 get a
            // gap of 100, sitting at 0 and 200. A lone item is centred instead (a 100-wide one
            // starts at 100); an oversized one gets zero slack and overruns from the line start.
            const double slack = std::max(0.0, available - itemsCross);
            double cross = lineCrossStart + (count == 1 ? slack / 2 : 0);
            const double gap = count > 1 ? slack / double(count - 1) : 0;
            for (size_t i = first; i < end; ++i) {
                const QSizeF& size = section.itemSizes[i];
                const double offset = (lineLength - axis.main(size)) / 2;
                frames[i] = axis.rect(position + offset, cross, axis.main(size), axis.cross(size));
                // The entry carries the whole line's span, not the item's, so every item in a line
                // is found together.
                addEntry({FlowElement::Kind::Item, {sectionIndex, int(i)}, frames[i]}, position,
                         position + lineLength);
                cross += axis.cross(size) + gap;
            }
            position += lineLength;
            first = end;
        }
        result.itemFrames_.push_back(std::move(frames));
        position += axis.mainEnd(section.inset);

        QRectF footer;
        // Like the header, a zero-length footer leaves only a null frame.
        if (const double length = axis.main(section.footerSize); length > 0) {
            footer = axis.rect(position, 0, length, crossExtent);
            addEntry({FlowElement::Kind::Footer, {sectionIndex, 0}, footer}, position, position + length);
            position += length;
        }
        result.footerFrames_.push_back(footer);
    }
    // The main extent is the final position after the last section's footer; the cross extent is
    // the viewport's.
    result.contentSize_ = axis.vertical ? QSizeF(crossExtent, position) : QSizeF(position, crossExtent);
    return result;
}

}  // namespace varnoli::ui
