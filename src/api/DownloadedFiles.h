#pragma once

#include "models/SongDataModel.h"

#include <QList>
#include <QString>

#include <utility>

namespace varnoli {

// The downloaded file of an item, as the store and the player ask for it;
// the files themselves are the platform's (platform/DownloadedFiles.h).

// (true, the file's URL text) when the item's file is there; (false, "empty")
// when it is not; (false, "") when the play URL names no safe file.
std::pair<bool, QString> checkFileExists(const QString& urlName);

// Deletes the item's file. Only a regular file is removed; anything else, a
// missing file included, is logged and left alone.
void removeItemFromDirectory(const QString& urlName);

// Earlier versions named a file by the last path component of its play URL
// alone, so items whose URLs end alike could meet on one name. Gives such a
// file its item's own name when exactly one item claims it and no item goes
// by that name. Records whose URLs share their whole path (a signed link and
// its mirror) are one item; one whose URL makes no safe name today claims
// too. Any other earlier file is left as it is: no look-up ever finds it,
// and only clearing the cache removes it. Run once at start, before anything
// looks files up.
void renameEarlierDownloads(const QList<SongDataModel>& downloads);

}  // namespace varnoli
