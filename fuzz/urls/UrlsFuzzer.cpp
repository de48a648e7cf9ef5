// URL texts from replies: the one URL test takes no text with blanks or
// control characters, a query value survives percent-encoding, and a play
// URL's file stays directly inside the downloads folder whatever the text,
// named so that it stands for that URL's path alone.
#include "support/Fuzzing.h"

#include "platform/DownloadedFiles.h"
#include "platform/LibraryPaths.h"
#include "platform/Url.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

namespace varnoli {
namespace {

bool isBlankOrControl(QChar character) {
    return character.isSpace() || character.category() == QChar::Other_Control;
}

void checkMakeUrl(const QString& text) {
    const std::optional<QUrl> url = platform::makeUrl(text);
    if (!url) {
        return;
    }
    fuzz::require(url->isValid() && !url->scheme().isEmpty(), "a made URL is valid and has a scheme");
    fuzz::require(std::ranges::none_of(text, isBlankOrControl),
                  "a URL text holds no blank or control character");
}

bool isUnreservedOrEscape(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || QByteArrayView("-._~%").contains(character);
}

void checkQueryValue(const QString& text) {
    const QByteArray encoded = platform::percentEncodedQueryValue(text).toLatin1();
    fuzz::require(std::ranges::all_of(encoded, isUnreservedOrEscape), "an encoded value is plain or escaped");
    fuzz::require(QByteArray::fromPercentEncoding(encoded) == text.toUtf8(),
                  "an encoded value decodes to itself");
}

// The URL's whole decoded path without the slashes that lead or trail it.
QString wholePath(const QString& playUrl) {
    QString path = QUrl(playUrl).path(QUrl::FullyDecoded);
    if (path.startsWith(u'/')) {
        path.remove(0, 1);
    }
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    return path;
}

void checkDownloadedFile(const QString& playUrl) {
    const std::optional<QString> path = platform::downloadedFilePath(playUrl);
    if (!path) {
        return;
    }
    const QString folder = platform::LibraryPaths::downloadsFolder();
    const QString name = path->mid(folder.size() + 1);
    fuzz::require(path->startsWith(folder + u'/'), "a downloaded file is inside the downloads folder");
    fuzz::require(!name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
                      QDir::cleanPath(*path) == *path,
                  "a downloaded file is directly inside the downloads folder");
    // So two items whose URL paths differ never share a file.
    fuzz::require(fuzz::utf8Text(QByteArray::fromPercentEncoding(name.toUtf8())) == wholePath(playUrl),
                  "a downloaded file's name decodes to the whole URL path");
}

}  // namespace
}  // namespace varnoli

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The library's folders go to a throwaway folder removed at exit.
    static QTemporaryDir root;
    varnoli::platform::LibraryPaths::setRoot(root.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QString text = varnoli::fuzz::utf8Text(data, size);
    varnoli::checkMakeUrl(text);
    varnoli::checkQueryValue(text);
    varnoli::checkDownloadedFile(text);
    return 0;
}
