/*
 * Loads the popular artists for the screen and converts reply entries into the items the artist
 * page opens with. `loading_` allows one request at a time; it clears when the reply arrives,
 * before the screen hears of the result.
 */
#include "screens/popular-artist-brand/PopularArtistBrandVM.h"

#include "api/ArtisService.h"

#include <algorithm>
#include <iterator>

namespace varnoli {

PopularArtistBrandVM::PopularArtistBrandVM(PopularArtistBrandProtocol* screen) : presenter(screen) {}

void PopularArtistBrandVM::getPopularArtists() {
    // A second call while a load runs returns without sending a new request.
    if (loading_) {
        return;
    }
    loading_ = true;
    APIServiceCore::ArtisService::getPopularArtist(
        [this](std::optional<PopularArtistResponse> reply, std::optional<QString> error) {
            loading_ = false;
            onPopularArtists(reply, error);
        },
        this);
}

void PopularArtistBrandVM::onPopularArtists(const std::optional<PopularArtistResponse>& reply,
                                            const std::optional<QString>& error) {
    // If the screen is gone when the reply lands, the result is dropped.
    PopularArtistBrandProtocol* screen = presenter.get();
    if (screen == nullptr) {
        return;
    }
    if (reply) {
        screen->onSuccess(*reply);
    } else {
        // A failure that carries no text is reported with a fixed generic message.
        screen->onFailed(error.value_or(QStringLiteral("Error occur")));
    }
}

QList<ArtistDataModel> PopularArtistBrandVM::artists(const PopularArtistResponse& reply) {
    QList<ArtistDataModel> items;
    // Each artist is taken by value, so the copy can be patched without changing the reply.
    std::ranges::transform(reply.data, std::back_inserter(items), [](ArtistModel artist) {
        // The reply names an artist by its id alone; the page reads these three.
        artist.contentID = artist.id;
        artist.artistID = artist.id;
        artist.contentType = QStringLiteral("A");
        return ArtistDataModel::fromArtist(artist);
    });
    return items;
}

}  // namespace varnoli
