#pragma once

#include <QHashFunctions>

#include <compare>

namespace varnoli::ui {

// A position in a sectioned list: the section and the item (or row) in it.
struct IndexPath {
    int section = 0;
    int item = 0;

    int row() const { return item; }

    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) {
    return qHashMulti(seed, path.section, path.item);
}

}  // namespace varnoli::ui
