#pragma once

#include "ui/CollectionView.h"

#include <QtGlobal>

namespace varnoli {

// The cell registered under `identifier`. A collection that hands back
// anything else was set up wrongly, which no user can mend: stop there.
template <class Cell>
Cell& dequeueCell(ui::CollectionView& collection, const QString& identifier, const ui::IndexPath& path,
                  const char* failure) {
    Cell* cell = collection.dequeueReusableCell<Cell>(identifier, path);
    if (cell == nullptr) {
        qFatal("%s", failure);
    }
    return *cell;
}

}  // namespace varnoli
