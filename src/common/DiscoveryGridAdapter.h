#pragma once

#include "common/CommonFooter.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"

#include <QList>

#include <functional>

namespace varnoli {

// What the grid lists of discovery screens share: one section of items
// closed by the common footer, a gap under the last row, and taps handed to
// the owner with the item, 16 points apart. The screen's adapter adds its
// cell and its size.
template <class Item>
class DiscoveryGridAdapter : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static constexpr double kSpacing = 16;

    QList<Item> dataSource;
    std::function<void(const ui::IndexPath&, const Item&)> didSelectItemAt = [](const ui::IndexPath&,
                                                                                const Item&) {};

    static void registerFooter(ui::CollectionView& collection) {
        collection.registerSupplementaryView<CommonFooter>(ui::SupplementaryKind::Footer,
                                                           CommonFooter::kReuseIdentifier);
    }

    int numberOfItems(ui::CollectionView& /*collection*/, int /*section*/) override {
        return int(dataSource.size());
    }

    ui::CollectionReusableView* viewForSupplementaryElement(ui::CollectionView& collection,
                                                            ui::SupplementaryKind kind,
                                                            const ui::IndexPath& path) override {
        if (kind != ui::SupplementaryKind::Footer) {
            return nullptr;
        }
        return collection.dequeueReusableSupplementaryView(kind, CommonFooter::kReuseIdentifier, path);
    }

    std::optional<ui::EdgeInsets> insetForSection(ui::CollectionView& /*collection*/,
                                                  int /*section*/) override {
        return ui::EdgeInsets{.top = 0, .left = 0, .bottom = 16, .right = 0};
    }

    // The item widths the screens compute leave these gaps between items and rows.
    std::optional<double> minimumLineSpacing(ui::CollectionView& /*collection*/, int /*section*/) override {
        return kSpacing;
    }
    std::optional<double> minimumInteritemSpacing(ui::CollectionView& /*collection*/,
                                                  int /*section*/) override {
        return kSpacing;
    }

    std::optional<QSizeF> referenceSizeForFooter(ui::CollectionView& /*collection*/,
                                                 int /*section*/) override {
        return QSizeF(ui::Screen::width(), 20);
    }

    void didSelectItem(ui::CollectionView& /*collection*/, const ui::IndexPath& path) override {
        didSelectItemAt(path, dataSource.at(path.item));
    }
};

}  // namespace varnoli
