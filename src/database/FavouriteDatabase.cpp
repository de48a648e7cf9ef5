#include "database/DatabaseHandler.h"
#include "database/StoreOperations.h"
#include "models/ContentType.h"

#include <QSet>

namespace varnoli {

namespace {

const QString kAlreadyStored = QStringLiteral("all ready add");

}  // namespace

std::optional<Favourite> DatabaseHandler::getFavByContentId(const QString& contentId) const {
    return store::first<Favourite>(
        context, {.predicate = Predicate::equals(&ContentAttributes::contentID, contentId)});
}

std::optional<QList<SongDataModel>> DatabaseHandler::getAllFav() const {
    return store::songs<Favourite>(context);
}

std::optional<QList<SongDataModel>> DatabaseHandler::getFavByContentType(const QString& contentType) const {
    // Podcast codes carry a show code after "PD", so they match by prefix;
    // either way the text is compared as given, not as read.
    const bool podcast = ContentType(contentType).rawValue() == QLatin1String("PD");
    return store::songs<Favourite>(
        context, podcast ? Predicate::beginsWith(&ContentAttributes::contentType, contentType)
                         : Predicate::equals(&ContentAttributes::contentType, contentType));
}

void DatabaseHandler::removeFavourite(const QString& contentId) const {
    if (const std::optional<Favourite> stored = getFavByContentId(contentId)) {
        context.deleteObject(*stored);
        saveContext();
    }
}

bool DatabaseHandler::addAllToFavourite(const QList<SongDataModel>& contents) const {
    // One read of the stored ids rather than a look-up per item, which would
    // also scan every item pending before it. As with a single add, a failed
    // read looks like an empty store.
    QSet<QString> stored;
    const std::expected<QList<Favourite>, QString> favourites = context.fetch<Favourite>();
    if (favourites) {
        for (const Favourite& favourite : *favourites) {
            if (favourite.contentID) {
                stored.insert(*favourite.contentID);
            }
        }
    } else {
        log(LogLevel::alert, favourites.error());
    }
    for (const SongDataModel& content : contents) {
        if (stored.contains(content.contentID)) {
            log(LogLevel::info, kAlreadyStored);
            continue;
        }
        stored.insert(content.contentID);
        context.insert<Favourite>(ContentAttributes::fromContent(content));
    }
    return saveContext();
}

void DatabaseHandler::addFavourite(ContentAttributes attributes) const {
    const std::optional<Favourite> stored = getFavByContentId(attributes.contentID.value_or(QString()));
    if (store::insertUnlessStored(context, stored, std::move(attributes), kAlreadyStored)) {
        saveContext();
    }
}

}  // namespace varnoli
