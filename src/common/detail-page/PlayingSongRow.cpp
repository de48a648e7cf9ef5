/*
 * Turns a player index broadcast into a list selection. It filters out broadcasts for other
 * content, indexes that are missing, non-integer or out of range, and rows already selected, so
 * the list does not scroll again to the row it already shows.
 */
#include "common/detail-page/PlayingSongRow.h"

#include "coordinator/MusicPlayerPresenting.h"
#include "platform/NotificationCenter.h"
#include "ui/CollectionView.h"

#include <algorithm>

namespace varnoli {

void selectPlayingSong(const platform::Notification& notification, const RootModel& root, qsizetype songCount,
                       ui::CollectionView& collection, int section) {
    if (MusicPlayerPresenting::shared().root != root) {
        return;
    }
    const QVariant index = notification.userInfo.value(QStringLiteral("index"));
    if (index.typeId() != QMetaType::Int && index.typeId() != QMetaType::LongLong) {
        return;
    }
    const qlonglong row = index.toLongLong();
    if (row < 0 || row >= songCount) {
        return;
    }
    const QList<ui::IndexPath> selected = collection.indexPathsForSelectedItems();
    // Only the item number is compared, whatever section the selection is in.
    if (std::ranges::any_of(selected, [row](const ui::IndexPath& path) { return path.item == row; })) {
        return;
    }
    collection.selectItem(ui::IndexPath{section, int(row)}, true, ui::ScrollPosition::CenteredVertically);
}

}  // namespace varnoli
