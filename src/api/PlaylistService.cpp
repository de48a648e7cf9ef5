/*
 * Builds the playlist requests. There are two content fetches that differ only in path, a fetch of
 * the user's playlists sent with the stored token, and four changes that all go through
 * sendChange. sendChange turns each reply into one (status, error) pair. A decode failure or a
 * non-2xx status gives only an error text. A 2xx gives the body's status when present, else its
 * message as an error. Adding and removing content share one path and body and differ only in
 * method.
 */
#include "api/PlaylistService.h"

#include "core/AppData.h"
#include "core/Log.h"
#include "models/catalogue/SuccessResponse.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

namespace {

using platform::percentEncodedQueryValue;
using StatusCompletion = APIServiceCore::PlaylistService::StatusCompletion;

// The id is percent-encoded and appended to the path, so each path passed in must end with its
// "id=" parameter.
void sendContentFetch(const QString& path, const QString& id,
                      APIServiceCore::PairCompletion<PlaylistResponse> complete, const QObject* context) {
    APIServiceCore::sendPair<PlaylistResponse>(
        {.urlText = APIServiceCore::baseURL() + path + percentEncodedQueryValue(id),
         .headers = {{"Client", "2"}},
         .urlFailure = QStringLiteral("url make failed")},
        std::move(complete), context);
}

// A half-open range: 200 through 299 count as success, so 204 passes and 300 fails.
bool isSuccessStatus(int status) {
    return status >= 200 && status < 300;
}

// Sends a change to the user's playlists and hands on the reply's own status.
// A refusal (a status outside 2xx) is a failure whatever its body says: its
// text is the reply's message, else its status text.
void sendChange(APIServiceCore::Endpoint endpoint, StatusCompletion complete, const QObject* context) {
    APIServiceCore::send<SuccessResponse>(
        std::move(endpoint),
        [complete = std::move(complete)](platform::DataResponse<SuccessResponse> response) {
            if (!response.result) {
                complete(std::nullopt, response.result.error().description);
            } else if (!isSuccessStatus(response.reply.status)) {
                // The text falls back from message, to the body's status, to the reply summary.
                // For example, a 409 body holding only status "exists" gives "exists".
                complete(std::nullopt,
                         response.result->message.or_else([&] { return response.result->status; })
                             .value_or(response.reply.summary()));
            } else if (response.result->status) {
                // On a 2xx the body's status wins, even when a message is also present.
                complete(response.result->status, std::nullopt);
            } else if (response.result->message) {
                // A 2xx carrying only a message still reaches the caller as an error text, not as
                // a status.
                complete(std::nullopt, response.result->message);
            } else {
                // Nothing to tell the user; the caller's wait still ends.
                log(LogLevel::warn, QStringLiteral("A playlist change came back with neither status nor "
                                                   "message: %1")
                                        .arg(response.reply.summary()));
                complete(std::nullopt, std::nullopt);
            }
        },
        context);
}

// Each body is a single compact JSON object, e.g. {"name":"Road trip"} for a new playlist.
QByteArray jsonBody(const QJsonObject& body) {
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The method is the only difference between adding and removing an item; the path and the
// {playlistId, contentId} body are the same.
APIServiceCore::Endpoint playlistContentChange(QByteArray method, const QString& playlistId,
                                               const QString& contentId) {
    return {
        .urlText = APIServiceCore::baseURL() + QStringLiteral("/Playlist/PostUserplayListContent"),
        .method = std::move(method),
        .body =
            jsonBody({{QStringLiteral("playlistId"), playlistId}, {QStringLiteral("contentId"), contentId}}),
    };
}

}  // namespace

void APIServiceCore::PlaylistService::getPlaylistContent(const QString& id,
                                                         PairCompletion<PlaylistResponse> complete,
                                                         const QObject* context) {
    sendContentFetch(QStringLiteral("/Playlist/GetPlaylistContentById?id="), id, std::move(complete),
                     context);
}

void APIServiceCore::PlaylistService::getPlaylistContentV2(const QString& id,
                                                           PairCompletion<PlaylistResponse> complete,
                                                           const QObject* context) {
    sendContentFetch(QStringLiteral("/playlist/GetPlaylistContentByIdV2?id="), id, std::move(complete),
                     context);
}

void APIServiceCore::PlaylistService::getUserPlaylists(ResultCompletion<UserPlaylistResponse> complete,
                                                       const QObject* context) {
    // Without a stored token the request is still sent, its Authorization value being the bare
    // "Bearer " prefix.
    const QString token = AppData::shared().loginToken().value_or(QString());
    sendResult<UserPlaylistResponse>(
        {.urlText = baseURL() + QStringLiteral("/Playlist/Userplaylist"),
         .headers = {{"Authorization", "Bearer " + token.toUtf8()}, {"Client", "2"}}},
        std::move(complete), context);
}

void APIServiceCore::PlaylistService::createUserPlaylist(const QString& name, StatusCompletion complete,
                                                         const QObject* context) {
    // Creating needs only the name. The caller gets the reply's status text, not the new playlist.
    sendChange({.urlText = baseURL() + QStringLiteral("/Playlist/PostUserplayList"),
                .method = "POST",
                .body = jsonBody({{QStringLiteral("name"), name}})},
               std::move(complete), context);
}

void APIServiceCore::PlaylistService::addContentToPlaylist(const QString& playlistId,
                                                           const QString& contentId,
                                                           StatusCompletion complete,
                                                           const QObject* context) {
    // "POST" here adds the content to the playlist through the shared change endpoint.
    sendChange(playlistContentChange("POST", playlistId, contentId), std::move(complete), context);
}

void APIServiceCore::PlaylistService::removeContentFromPlaylist(const QString& playlistId,
                                                                const QString& contentId,
                                                                StatusCompletion complete,
                                                                const QObject* context) {
    // The same endpoint and body as adding, sent with "DELETE".
    sendChange(playlistContentChange("DELETE", playlistId, contentId), std::move(complete), context);
}

void APIServiceCore::PlaylistService::deleteUserPlaylist(const QString& id, StatusCompletion complete,
                                                         const QObject* context) {
    // Deleting a whole playlist passes its id in the query and sends no body, unlike removing
    // content, which sends JSON.
    sendChange({.urlText = baseURL() + QStringLiteral("/Playlist/DeleteUserplayList?id=") +
                           percentEncodedQueryValue(id),
                .method = "DELETE"},
               std::move(complete), context);
}

}  // namespace varnoli
