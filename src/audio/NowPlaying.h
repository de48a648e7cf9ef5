#pragma once

#include "platform/media/NowPlayingCenter.h"

#include <optional>

namespace varnoli {

class AudioItem;

// Shows the item as now playing, replacing whatever was shown.
void setNowPlaying(platform::NowPlayingCenter& center, const AudioItem& item, std::optional<double> duration,
                   std::optional<double> elapsed, float rate);

}  // namespace varnoli
