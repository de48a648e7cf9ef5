/*
 * Fetches the download address of an item and reports finished downloads. getDownloadUrl goes
 * through sendForData and handleReply, which judges the status itself. A 200 must carry a JSON
 * object whose "Data" string makes a URL, a few other statuses are only logged, and anything else
 * completes with no URL. reportDownload posts a JSON record and only logs the outcome.
 */
#include "api/Download.h"

#include "api/DataRequest.h"
#include "core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {

namespace {

using UrlCompletion = APIServiceCore::Download::UrlCompletion;

// Serves as the failure for a 200 without a usable URL and, through its description, as the
// endpoint's urlFailure text.
platform::HttpError noDownloadUrl() {
    return {platform::HttpError::Kind::Decoding, QStringLiteral("No download URL came back for this item.")};
}

// The "Data" text of a JSON object, when it makes a URL.
std::optional<QString> downloadUrlIn(const QByteArray& body) {
    // Bytes that are not JSON give a document that is not an object, so the isObject check below
    // rejects them.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue data = document.object().value(QStringLiteral("Data"));
    if (!document.isObject() || !data.isString()) {
        return std::nullopt;
    }
    const std::optional<QUrl> url = platform::makeUrl(data.toString());
    if (!url) {
        return std::nullopt;
    }
    // Returned fully encoded, so the caller gets the URL in its percent-encoded form.
    return url->toString(QUrl::FullyEncoded);
}

void handleReply(const QString& name, const platform::DataResponse<QByteArray>& response,
                 const UrlCompletion& completion) {
    const int status = response.reply.status;
    // A status of 0 is treated as no reply having arrived, and the result's error is handed on as
    // it is.
    if (status == 0) {
        completion(std::nullopt, response.result.error());
        return;
    }
    if (status == 200) {
        const std::optional<QString> url = downloadUrlIn(response.reply.body);
        // A 200 whose body yields no URL still completes once, with noDownloadUrl as the error.
        completion(url, url ? std::nullopt : std::optional(noDownloadUrl()));
        return;
    }
    if (status == 400) {
        log(LogLevel::info, QStringLiteral("VARNOLI LOG LOGIN SESSION INVALID"));
    } else if (status == 402) {
        log(LogLevel::info,
            QStringLiteral("VARNOLI LOG ContentId ") + name + QStringLiteral(" requires payment"));
    } else if (status == 409) {
        log(LogLevel::info, QStringLiteral("VARNOLI LOG ContentId ") + name +
                                QStringLiteral(" is restricted ") + response.reply.bodyLength());
    }
    // For 400, 402, 409 and any other status the URL is empty. An error comes along only when
    // sendForData itself failed, for example on an empty body, so a 402 with a body completes with
    // neither URL nor error.
    completion(std::nullopt,
               response.result ? std::nullopt : std::optional<platform::HttpError>(response.result.error()));
}

}  // namespace

void APIServiceCore::Download::getDownloadUrl(const QString& name, UrlCompletion completion,
                                              const QObject* context) {
    Endpoint endpoint{
        .urlText = baseURL() + QStringLiteral("/clientstreaming/getdwnpth?name=") +
                   platform::percentEncodedQueryValue(name),
        .urlFailure = noDownloadUrl().description,
    };
    sendForData(
        std::move(endpoint),
        [name, completion = std::move(completion)](platform::DataResponse<QByteArray> response) {
            handleReply(name, response, completion);
        },
        context);
}

void APIServiceCore::Download::reportDownload(const QString& albumID, const QString& contentID,
                                              const QString& contentType) {
    // RootId and RootType repeat the content id and content type.
    const QJsonObject body{
        {QStringLiteral("AlbumId"), albumID},         {QStringLiteral("ContentId"), contentID},
        {QStringLiteral("ContentType"), contentType}, {QStringLiteral("RootId"), contentID},
        {QStringLiteral("RootType"), contentType},
    };
    Endpoint endpoint{
        .urlText = baseURL() + QStringLiteral("/DownloadHistory/DownloadHistoryPostV2"),
        .method = "POST",
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
    };
    // No context is passed, so this logging runs whatever becomes of the screen that started the
    // report.
    sendForData(std::move(endpoint), [](platform::DataResponse<QByteArray> response) {
        if (response.result) {
            log(LogLevel::info, QStringLiteral("Download history reported: ") + response.reply.summary());
        } else {
            log(LogLevel::alert, response.result.error().description);
        }
    });
}

}  // namespace varnoli
