#pragma once

#include "models/ContentProtocol.h"
#include "models/SongDataModel.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace varnoli {

// The three lists the store keeps, one table each.
enum class Entity { favourite, watchLater, songDownload };

inline constexpr std::array allEntities{Entity::favourite, Entity::watchLater, Entity::songDownload};

constexpr std::size_t entityIndex(Entity entity) {
    return static_cast<std::size_t>(entity);
}

// The entity's table name.
constexpr const char* entityName(Entity entity) {
    constexpr std::array names{"Favourite", "WatchLater", "SongDownload"};
    return names[entityIndex(entity)];
}

// The fourteen texts the store keeps of a content item; any of them may be
// empty. Every entity has exactly these.
struct ContentAttributes {
    std::optional<QString> albumID;
    std::optional<QString> albumName;
    std::optional<QString> artistID;
    std::optional<QString> contentID;
    std::optional<QString> contentType;
    std::optional<QString> duration;
    std::optional<QString> image;
    std::optional<QString> playlistID;
    std::optional<QString> playlistName;
    std::optional<QString> playlistImage;
    std::optional<QString> playURL;
    std::optional<QString> title;
    std::optional<QString> trackType;
    std::optional<QString> artistName;

    bool operator==(const ContentAttributes&) const = default;

    // What the store keeps of an item; what the item lacks stays empty. Its
    // caller-tune mark and any fields beyond the fourteen are not kept.
    static ContentAttributes fromContent(const ContentProtocol auto& item) {
        return {
            .albumID = item.albumID,
            .albumName = item.albumName,
            .artistID = item.artistID,
            .contentID = item.contentID,
            .contentType = item.contentType,
            .duration = item.duration,
            .image = item.image,
            .playlistID = item.playListID,
            .playlistName = item.playListName,
            .playlistImage = item.playListImage,
            .playURL = item.playURL,
            .title = item.title,
            .trackType = item.trackType,
            .artistName = item.artistname,
        };
    }
};

// A column of every entity table and the text it holds.
struct AttributeColumn {
    const char* name;
    std::optional<QString> ContentAttributes::*member;
};

inline constexpr std::array<AttributeColumn, 14> attributeColumns{{
    {"albumID", &ContentAttributes::albumID},
    {"albumName", &ContentAttributes::albumName},
    {"artistID", &ContentAttributes::artistID},
    {"contentID", &ContentAttributes::contentID},
    {"contentType", &ContentAttributes::contentType},
    {"duration", &ContentAttributes::duration},
    {"image", &ContentAttributes::image},
    {"playlistID", &ContentAttributes::playlistID},
    {"playlistName", &ContentAttributes::playlistName},
    {"playlistImage", &ContentAttributes::playlistImage},
    {"playURL", &ContentAttributes::playURL},
    {"title", &ContentAttributes::title},
    {"trackType", &ContentAttributes::trackType},
    {"artistName", &ContentAttributes::artistName},
}};

// One object of an entity as a fetch hands it out. `objectID` names it in
// the context it came from until that context is saved or reset: a stored
// row's id when positive, a pending insert when negative.
template <Entity E>
struct StoredObject : ContentAttributes {
    static constexpr Entity entity = E;
    qint64 objectID = 0;
};

using Favourite = StoredObject<Entity::favourite>;
using WatchLater = StoredObject<Entity::watchLater>;
using SongDownload = StoredObject<Entity::songDownload>;

static_assert(ContentRecord<Favourite> && ContentRecord<WatchLater> && ContentRecord<SongDownload>);

}  // namespace varnoli
