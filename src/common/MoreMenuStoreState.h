#pragma once

#include "common/MoreMenuModel.h"
#include "models/AnyContent.h"

#include <QList>

namespace varnoli {

// `rows` with each action the on-device store shows as done already in its
// undo form, in its place: a downloaded item's download row, a favourite's
// favourite row, a video's watch-later row. Kinds the store does not keep
// (podcast episodes among them) keep their rows as they are.
QList<MoreMenuModel> withStoreState(QList<MoreMenuModel> rows, const AnyContent& content);

}  // namespace varnoli
