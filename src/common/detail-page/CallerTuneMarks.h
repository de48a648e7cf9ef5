#pragma once

#include "models/SongDataModel.h"

#include <QList>
#include <QObject>

#include <functional>

namespace varnoli {

// Asks the caller-tune service about `songs` and hands them back with
// `isRBT` set on each song an answer names as a tune (by content id alone),
// and whether the service answered; unanswered, they come back unmarked.
// Nothing comes back once `context`, when given, is gone.
void checkCallerTunes(QList<SongDataModel> songs,
                      std::function<void(const QList<SongDataModel>& songs, bool answered)> done,
                      const QObject* context = nullptr);

}  // namespace varnoli
