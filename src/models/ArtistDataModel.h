#pragma once

#include "models/ContentProtocol.h"

#include <QString>

#include <concepts>
#include <optional>

namespace varnoli {

// An artist-like item: five texts, each of which may be absent.
template <class T>
concept ArtistProtocol = requires {
    requires std::same_as<decltype(T::contentID), std::optional<QString>>;
    requires std::same_as<decltype(T::artistID), std::optional<QString>>;
    requires std::same_as<decltype(T::artistName), std::optional<QString>>;
    requires std::same_as<decltype(T::image), std::optional<QString>>;
    requires std::same_as<decltype(T::contentType), std::optional<QString>>;
};

// The item that opens an artist page.
struct ArtistDataModel : FavouriteAddRemoveProtocol {
    std::optional<QString> contentType;
    std::optional<QString> contentID;
    std::optional<QString> artistID;
    std::optional<QString> artistName;
    std::optional<QString> image;

    // The page is keyed by the artist's content identifier, so it also
    // becomes the artist identifier; the source's own `artistID` is not read.
    static ArtistDataModel fromArtist(const ArtistProtocol auto& artist) {
        ArtistDataModel item;
        item.contentType = artist.contentType;
        item.contentID = artist.contentID;
        item.artistID = artist.contentID;
        item.artistName = artist.artistName;
        item.image = artist.image;
        return item;
    }
};

static_assert(ArtistProtocol<ArtistDataModel>);

}  // namespace varnoli
