#pragma once

#include "platform/media/RemoteCommand.h"
#include "ui/Event.h"

#include <optional>

namespace varnoli {

// The command a host's remote-control event stands for; other events stand
// for none.
std::optional<platform::RemoteCommand> remoteCommand(const ui::Event& event);

}  // namespace varnoli
