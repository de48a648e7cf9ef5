#pragma once

#include <QString>

namespace varnoli {

// What opened the player (a playlist, an album, a radio station...), so that
// opening the same content again toggles play and pause instead of restarting.
struct RootModel {
    QString contentId;
    QString type;

    bool operator==(const RootModel&) const = default;
};

}  // namespace varnoli
