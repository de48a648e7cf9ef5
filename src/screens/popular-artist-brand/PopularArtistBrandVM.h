#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/ArtistDataModel.h"
#include "models/catalogue/PopularArtistResponse.h"

#include <QList>
#include <QObject>

#include <optional>

namespace varnoli {

// What the popular-artists view model reports to: a successful load hands
// over the whole PopularArtistResponse.
class PopularArtistBrandProtocol : public virtual SuccessErrorProtocol, public virtual WeakTarget {};

// Loads the popular artists for a screen that was opened without any.
class PopularArtistBrandVM : public QObject {
    Q_OBJECT

public:
    explicit PopularArtistBrandVM(PopularArtistBrandProtocol* screen);

    // One load at a time: asking again while one runs changes nothing.
    void getPopularArtists();
    void onPopularArtists(const std::optional<PopularArtistResponse>& reply,
                          const std::optional<QString>& error);

    // The reply's artists as the items that open an artist page, in order.
    static QList<ArtistDataModel> artists(const PopularArtistResponse& reply);

    WeakRef<PopularArtistBrandProtocol> presenter;

private:
    bool loading_ = false;
};

}  // namespace varnoli
