#pragma once

#include "database/CoreDataManager.h"
#include "database/ManagedObjectContext.h"
#include "database/StoredObjects.h"
#include "models/ContentProtocol.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"

#include <QList>
#include <QString>

#include <concepts>
#include <optional>

namespace varnoli {

// Every store operation of the library, on the context it carries (the
// shared viewContext() outside tests). Operations are synchronous and never
// throw: a failed fetch is logged and gives nothing, which is not the same as
// an empty list; a failed save is logged and its change stays pending.
// An insert looks the content id up first and never stores it twice.
struct DatabaseHandler {
    ManagedObjectContext& context;

    // Favourites.
    std::optional<Favourite> getFavByContentId(const QString& contentId) const;
    std::optional<QList<SongDataModel>> getAllFav() const;
    // "PD" (after reading the code) matches every type beginning with the
    // text as given; any other code matches its type exactly.
    std::optional<QList<SongDataModel>> getFavByContentType(const QString& contentType) const;
    void addToFavourite(const ContentProtocol auto& content) const {
        addFavourite(ContentAttributes::fromContent(content));
    }
    void removeFavourite(const QString& contentId) const;
    // Adds every item not yet stored and saves them together; true when saved.
    bool addAllToFavourite(const QList<SongDataModel>& contents) const;

    // Downloads.
    std::optional<SongDownload> getSongBy(const QString& contentId) const;
    void saveSong(const SongDataModel& song) const;
    // Removes the record and, once that removal is saved, its downloaded file.
    void removeSong(const QString& contentId) const;
    std::optional<QList<SongDataModel>> fetchAll() const;
    std::optional<QList<SongDataModel>> fetchSong() const;     // type "S" in any letter case
    std::optional<QList<SongDataModel>> fetchVideo() const;    // type exactly "V"
    std::optional<QList<SongDataModel>> fetchPodcast() const;  // types beginning with "PD"

    // Watch later.
    std::optional<QList<SongDataModel>> fetchAllWatchLater() const;
    void saveWatchLater(const VideoDataModel& video) const;
    std::optional<WatchLater> getVideoBy(const QString& videoId) const;
    void removeWatchLaterBy(const QString& videoId) const;

private:
    void addFavourite(ContentAttributes attributes) const;
    // Saves the context; a failure is logged and false.
    bool saveContext() const;
};

template <class T>
concept FavouriteDatabaseProtocol = requires(const T& handler, const QString& text, const SongDataModel& song,
                                             const VideoDataModel& video) {
    { handler.getFavByContentId(text) } -> std::same_as<std::optional<Favourite>>;
    { handler.getAllFav() } -> std::same_as<std::optional<QList<SongDataModel>>>;
    { handler.getFavByContentType(text) } -> std::same_as<std::optional<QList<SongDataModel>>>;
    handler.addToFavourite(song);
    handler.addToFavourite(video);
    handler.removeFavourite(text);
};

template <class T>
concept WatachLaterDatabaseProtocol = requires(const T& handler, const QString& text,
                                               const VideoDataModel& video) {
    { handler.fetchAllWatchLater() } -> std::same_as<std::optional<QList<SongDataModel>>>;
    handler.saveWatchLater(video);
    { handler.getVideoBy(text) } -> std::same_as<std::optional<WatchLater>>;
    handler.removeWatchLaterBy(text);
};

static_assert(FavouriteDatabaseProtocol<DatabaseHandler> && WatachLaterDatabaseProtocol<DatabaseHandler>);

}  // namespace varnoli
