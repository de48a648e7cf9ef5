#pragma once

#include "core/LocalizedText.h"

namespace varnoli {

// Messages the player shows about playback.
enum class PlayerMessageKey { unableToGetPlayUrl, needsPro, sessionInvalid, nowPlaying };

template <>
struct TextKeyRawValues<PlayerMessageKey> {
    static constexpr QStringView values[] = {u"unableToGetPlayUrl", u"needsPro", u"sessionInvalid",
                                             u"nowPlaying"};
};

}  // namespace varnoli
