#pragma once

#include <QString>

#include <concepts>
#include <optional>

namespace varnoli {

// Every playable item: a song, a video, a podcast track, a radio station, an
// item of a list reply. A conformer is a plain value type whose stored members
// carry these names and types; code that takes "any content item" is a
// template over this concept, so conformers stay aggregates that the codec
// can fill. The fourteen texts are what generic code reads; `isRBT` is the
// caller-tune mark every conformer keeps, false until a screen sets it.
template <class T>
concept ContentProtocol = requires {
    requires std::same_as<decltype(T::contentID), QString>;
    requires std::same_as<decltype(T::albumID), std::optional<QString>>;
    requires std::same_as<decltype(T::artistID), std::optional<QString>>;
    requires std::same_as<decltype(T::artistname), std::optional<QString>>;
    requires std::same_as<decltype(T::albumName), std::optional<QString>>;
    requires std::same_as<decltype(T::image), QString>;
    requires std::same_as<decltype(T::title), QString>;
    requires std::same_as<decltype(T::contentType), QString>;
    requires std::same_as<decltype(T::playURL), std::optional<QString>>;
    requires std::same_as<decltype(T::trackType), std::optional<QString>>;
    requires std::same_as<decltype(T::duration), QString>;
    requires std::same_as<decltype(T::playListID), std::optional<QString>>;
    requires std::same_as<decltype(T::playListName), std::optional<QString>>;
    requires std::same_as<decltype(T::playListImage), std::optional<QString>>;
    requires std::same_as<decltype(T::isRBT), bool>;
};

// Marker protocols of the item models. They carry no operations: nothing in
// the library acts on an item through them; they only state what an item
// model may be used for.
struct DatabaseProtocol {};
struct WatchLaterProtocol {};
struct FavouriteAddRemoveProtocol {};

}  // namespace varnoli
