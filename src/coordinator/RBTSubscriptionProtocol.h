#pragma once

#include "base/WeakRef.h"
#include "models/SongDataModel.h"

#include <memory>
#include <optional>

namespace varnoli {

class MainCoordinator;

// The page that opened the caller-tune offer: told when the user accepts it.
class RBTSubscriptionProtocol : public virtual WeakTarget {
public:
    virtual void openSubscriptionConfirm(const std::optional<SongDataModel>& song) = 0;
};

// What every offering page does on acceptance: with a song and a
// coordinator, the confirmation screen for that song; otherwise nothing.
void openSubscriptionConfirm(const std::shared_ptr<MainCoordinator>& coordinator,
                             const std::optional<SongDataModel>& song);

}  // namespace varnoli
