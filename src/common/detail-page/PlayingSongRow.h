#pragma once

#include "core/RootModel.h"

#include <QtGlobal>

namespace varnoli {

namespace platform {
struct Notification;
}
namespace ui {
class CollectionView;
}

// Selects and centres the song row a "currentMusicIndex" broadcast names,
// in `section` of `collection`, when the player plays the page's `root` and
// the index is one of the page's `songCount` rows; a row already selected
// stays as it is. The index counts in the player's list, which is the
// page's list only while the page's content plays.
void selectPlayingSong(const platform::Notification& notification, const RootModel& root, qsizetype songCount,
                       ui::CollectionView& collection, int section);

}  // namespace varnoli
