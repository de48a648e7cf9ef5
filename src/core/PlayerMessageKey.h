#pragma once

#include <QString>

namespace varnoli {

// Messages the player shows about playback.
enum class PlayerMessageKey { unableToGetPlayUrl, needsPro, sessionInvalid, nowPlaying };

// The message's text in the library's string table, looked up under the
// case's name with a capital first letter ("UnableToGetPlayUrl").
QString localized(PlayerMessageKey key);

}  // namespace varnoli
