#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"

namespace varnoli {

// What the made-for-you view model reports to.
class MadeForYouProtocol : public virtual SuccessErrorProtocol, public virtual WeakTarget {};

// The loads behind the made-for-you chips. None has a source yet: each
// reports success without data a second later, to a screen still there.
class MadeForYouVM {
public:
    explicit MadeForYouVM(MadeForYouProtocol* screen);

    void loadAlbums();
    void loadArtists();
    void loadSongs();

    WeakRef<MadeForYouProtocol> presenter;

private:
    void reportNothingLater();
};

}  // namespace varnoli
