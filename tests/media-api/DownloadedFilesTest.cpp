/*
 * Checks how downloaded files are named, found, removed and migrated inside the downloads folder
 * of a library root. platform::downloadedFilePath maps a play URL to a path in that folder, or to
 * nothing for a name it refuses, and checkFileExists, removeItemFromDirectory and
 * renameEarlierDownloads are tested against the files that mapping names. Every fixture swaps in a
 * temporary root in SetUp and puts the previous one back in TearDown, so tests never share files.
 * The expected names show the whole URL path turned into one file name, with slashes kept as %2F,
 * so items whose URLs end alike keep separate files.
 */
#include "api/DownloadedFiles.h"

#include "platform/DownloadedFiles.h"
#include "platform/LibraryPaths.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace varnoli {
namespace {

// Every test gets its own library folder, so the downloads folder starts empty.
class DownloadedFilesTest : public ::testing::Test {
protected:
    // The current root is saved before it is replaced, so TearDown can put it back and the global
    // root does not leak into other tests.
    void SetUp() override {
        previousRoot_ = platform::LibraryPaths::root();
        platform::LibraryPaths::setRoot(root_.path());
        downloads_ = QDir(platform::LibraryPaths::downloadsFolder());
    }
    void TearDown() override { platform::LibraryPaths::setRoot(previousRoot_); }

    // Writes the five bytes "audio"; when open fails, ASSERT_TRUE returns from this helper only.
    static void write(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("audio");
    }
    // Where the item of `playUrl` is written, as the download flow writes it.
    static QString fileOf(const char* playUrl) {
        return platform::downloadedFilePath(QString::fromUtf8(playUrl)).value_or(QString());
    }
    // checkFileExists answers a found flag and a file URL; only a found file's URL is turned into
    // a local path, anything else gives an empty string.
    static QString foundFile(const char* playUrl) {
        const auto [exists, fileUrl] = checkFileExists(QString::fromUtf8(playUrl));
        return exists ? QUrl(fileUrl).toLocalFile() : QString();
    }

    QTemporaryDir root_;
    QDir downloads_;

private:
    QString previousRoot_;
};

TEST_F(DownloadedFilesTest, FindsTheFileNamedByThePlayUrlsWholePath) {
    // Both the bare path and the https URL with query "?sig=1" and fragment "#t" reach this one
    // file: host, query and fragment play no part, "/" stays encoded as %2F and %20 decodes to a
    // space.
    write(downloads_.filePath(QStringLiteral("music%2F5101%2F71001 rain.mp3")));
    for (const char* playUrl :
         {"music/5101/71001%20rain.mp3", "https://cdn.example/music/5101/71001%20rain.mp3?sig=1#t"}) {
        const auto [exists, fileUrl] = checkFileExists(QString::fromUtf8(playUrl));
        EXPECT_TRUE(exists) << playUrl;
        EXPECT_EQ(QUrl(fileUrl).toLocalFile(),
                  downloads_.filePath(QStringLiteral("music%2F5101%2F71001 rain.mp3")))
            << playUrl;
        EXPECT_TRUE(fileUrl.startsWith(QLatin1String("file:///"))) << playUrl;
    }
    // A missing file answers false with the text "empty", not an empty string.
    EXPECT_EQ(checkFileExists(QStringLiteral("music/5101/71002.mp3")),
              std::pair(false, QStringLiteral("empty")));
}

TEST_F(DownloadedFilesTest, ItemsWhosePlayUrlsEndAlikeKeepTheirOwnFiles) {
    const char* first = "https://cdn.example/album-1/track.mp3";
    const char* second = "https://cdn.example/album-2/track.mp3?sig=2";
    // Both URLs end in track.mp3 but differ in folder; distinct file names are the precondition
    // for the rest of the test.
    ASSERT_NE(fileOf(first), fileOf(second));
    write(fileOf(first));
    EXPECT_EQ(foundFile(second), QString()) << "never the other item's file";

    write(fileOf(second));
    EXPECT_EQ(foundFile(first), fileOf(first));
    EXPECT_EQ(foundFile(second), fileOf(second));
    // Removal deletes only the file mapped from the first URL.
    removeItemFromDirectory(QString::fromUtf8(first));
    EXPECT_FALSE(QFile::exists(fileOf(first)));
    EXPECT_TRUE(QFile::exists(fileOf(second)));
}

TEST_F(DownloadedFilesTest, AnItemNeverFindsNorRemovesTheFileAnotherItemGoesBy) {
    // The first item's own name is the last path component of the others'.
    const char* owner = "http://cdn.example/track.mp3";
    write(fileOf(owner));
    // Both URLs end in track.mp3, yet neither may find nor delete the owner's file.
    for (const char* other : {"http://cdn.example/music/5102/track.mp3", "music/5103/track.mp3"}) {
        EXPECT_EQ(checkFileExists(QString::fromUtf8(other)), std::pair(false, QStringLiteral("empty")))
            << other;
        removeItemFromDirectory(QString::fromUtf8(other));
        EXPECT_TRUE(QFile::exists(fileOf(owner))) << other;
    }
    EXPECT_EQ(foundFile(owner), fileOf(owner));
}

// Only contentID and playURL are set, both to the play URL, so that is all renameEarlierDownloads
// has to go on.
SongDataModel download(const char* playUrl) {
    SongDataModel item;
    item.contentID = QString::fromUtf8(playUrl);
    item.playURL = QString::fromUtf8(playUrl);
    return item;
}

// A file an earlier version named by the last path component alone.
struct EarlierFileCase {
    // Case label, printed by PrintTo and also used as the instantiated test's name.
    const char* name;
    QList<const char*> stored;
    // The stored item whose file it is afterwards, or none.
    const char* ownedBy;
    // Whether it had to take that item's name.
    bool renamed;
    friend void PrintTo(const EarlierFileCase& c, std::ostream* os) { *os << c.name; }
};

class EarlierFileTest : public DownloadedFilesTest, public ::testing::WithParamInterface<EarlierFileCase> {};

TEST_P(EarlierFileTest, TakesTheNameOfTheOneItemThatClaimsIt) {
    const EarlierFileCase& c = GetParam();
    // The earlier file sits under the bare name track.mp3.
    const QString earlier = downloads_.filePath(QStringLiteral("track.mp3"));
    write(earlier);
    QList<SongDataModel> stored;
    for (const char* playUrl : c.stored) {
        stored << download(playUrl);
    }
    renameEarlierDownloads(stored);
    renameEarlierDownloads(stored);  // once renamed, there is nothing more to do

    // Only the owning item finds its file under its own mapped name; every other stored item finds
    // nothing.
    for (const char* playUrl : c.stored) {
        const bool owns = c.ownedBy != nullptr && QByteArray(playUrl) == c.ownedBy;
        EXPECT_EQ(foundFile(playUrl), owns ? fileOf(playUrl) : QString()) << playUrl;
    }
    EXPECT_EQ(QFile::exists(earlier), !c.renamed);
}

// One item ending in track.mp3 takes the file and renames it; two such items leave it unclaimed;
// an item whose own mapped name is already track.mp3 owns it without a rename; no matching item
// leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Claims, EarlierFileTest,
    ::testing::Values(
        EarlierFileCase{
            "OneItem", {"music/5102/track.mp3", "music/5102/other.mp3"}, "music/5102/track.mp3", true},
        EarlierFileCase{
            "TwoItemsEndingAlike", {"music/5101/track.mp3", "music/5102/track.mp3"}, nullptr, false},
        // An item's own name already: the file is that item's.
        EarlierFileCase{"AnItemsOwnName",
                        {"http://cdn.example/track.mp3", "music/5102/track.mp3"},
                        "http://cdn.example/track.mp3",
                        false},
        EarlierFileCase{"NoItem", {"music/5102/other.mp3"}, nullptr, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// When the item already has its own file, the earlier file stays where it is and the item's
// content stays "audio" rather than "earlier".
TEST_F(DownloadedFilesTest, AnEarlierFileNeverReplacesTheItemsOwnFile) {
    const char* playUrl = "music/5102/track.mp3";
    write(fileOf(playUrl));
    QFile earlier(downloads_.filePath(QStringLiteral("track.mp3")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    renameEarlierDownloads({download(playUrl)});

    QFile own(fileOf(playUrl));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "audio");
    EXPECT_TRUE(earlier.exists());
}

// A directory and a symlink under mapped names both count as missing; the link's target lies
// outside the downloads folder.
TEST_F(DownloadedFilesTest, OnlyARegularFileCounts) {
    downloads_.mkdir(QFileInfo(fileOf("music/folder.mp3")).fileName());
    write(root_.filePath(QStringLiteral("outside.mp3")));
    QFile::link(root_.filePath(QStringLiteral("outside.mp3")), fileOf("music/link.mp3"));
    EXPECT_EQ(checkFileExists(QStringLiteral("music/folder.mp3")), std::pair(false, QStringLiteral("empty")));
    EXPECT_EQ(checkFileExists(QStringLiteral("music/link.mp3")), std::pair(false, QStringLiteral("empty")));
}

TEST_F(DownloadedFilesTest, NamesThatTryToEscapeAreRefusedOrStayInsideTheFolder) {
    write(root_.filePath(QStringLiteral("escape.mp3")));
    write(downloads_.filePath(QStringLiteral("kept.mp3")));
    struct Case {
        const char* playUrl;
        bool namesAFile;
    };
    // Empty names, host-only URLs, dot segments plain or encoded, encoded separators, NUL and Qt's
    // ":" prefixes get no path. Names that look like a drive, a root path, a file URL or a qrc URL
    // still map, but only to a file inside the downloads folder.
    const Case cases[] = {
        {"", false},
        {"https://cdn.example/", false},
        {"https://cdn.example", false},
        {"https://cdn.example/:escape.mp3", false},  // Qt's resource prefix
        {"https://cdn.example/:/varnoli/strings.json", false},
        {"music/..", false},
        {"music/.", false},
        {"music/../../escape.mp3", false},
        {"music/%2E%2E/%2E%2E/escape.mp3", false},
        {"music/%2E%2E%2Fescape.mp3", false},
        {"music/..%5Cescape.mp3", false},
        {"music/a%00b.mp3", false},
        {"c:escape.mp3", true},
        {"/escape.mp3", true},
        {"file:///etc/passwd", true},
        {"qrc:/varnoli/strings.json", true},
    };
    for (const Case& c : cases) {
        const QString playUrl = QString::fromUtf8(c.playUrl);
        const std::optional<QString> path = platform::downloadedFilePath(playUrl);
        EXPECT_EQ(path.has_value(), c.namesAFile) << c.playUrl;
        if (path) {
            // The parent of any mapped path is the downloads folder itself, so no name resolves
            // into the root or a subfolder.
            EXPECT_EQ(QFileInfo(*path).absolutePath(), downloads_.absolutePath()) << c.playUrl;
            EXPECT_EQ(checkFileExists(playUrl), std::pair(false, QStringLiteral("empty"))) << c.playUrl;
        } else {
            // A refused name answers false with an empty string, unlike the "empty" of a name that
            // maps but has no file.
            EXPECT_EQ(checkFileExists(playUrl), std::pair(false, QString())) << c.playUrl;
        }
        // Removal is tried for every case; the checks after the loop show escape.mp3, kept.mp3 and
        // the folder itself all survive.
        removeItemFromDirectory(playUrl);
    }
    EXPECT_TRUE(QFile::exists(root_.filePath(QStringLiteral("escape.mp3"))));
    EXPECT_TRUE(QFile::exists(downloads_.filePath(QStringLiteral("kept.mp3"))));
    EXPECT_TRUE(downloads_.exists());
}

TEST_F(DownloadedFilesTest, RemovesOnlyARegularFileAndLogsEverythingElse) {
    write(fileOf("music/71001.mp3"));
    write(fileOf("music/71002.mp3"));
    downloads_.mkdir(QFileInfo(fileOf("music/folder.mp3")).fileName());
    write(fileOf("music/folder.mp3") + QStringLiteral("/inside.mp3"));
    write(root_.filePath(QStringLiteral("outside.mp3")));
    QFile::link(root_.filePath(QStringLiteral("outside.mp3")), fileOf("music/link.mp3"));

    test::LogCapture capture;
    // A full URL with host and query removes the file of music/71001.mp3 without a log line.
    removeItemFromDirectory(QStringLiteral("https://cdn.example/music/71001.mp3?sig=1"));
    EXPECT_FALSE(QFile::exists(fileOf("music/71001.mp3")));
    EXPECT_TRUE(QFile::exists(fileOf("music/71002.mp3")));
    EXPECT_TRUE(capture.lines().isEmpty());

    // An already removed file, a directory and a symlink each log one ALERT line; the directory's
    // contents, the link and its target all survive.
    for (const char* playUrl : {"music/71001.mp3", "music/folder.mp3", "music/link.mp3"}) {
        removeItemFromDirectory(QString::fromUtf8(playUrl));
    }
    EXPECT_EQ(capture.lines().size(), 3);
    for (const QString& line : capture.lines()) {
        EXPECT_TRUE(line.contains(QLatin1String("ALERT"))) << line.toStdString();
    }
    EXPECT_TRUE(QFile::exists(fileOf("music/folder.mp3") + QStringLiteral("/inside.mp3")));
    EXPECT_TRUE(QFileInfo(fileOf("music/link.mp3")).isSymLink());
    EXPECT_TRUE(QFile::exists(root_.filePath(QStringLiteral("outside.mp3"))));
}

}  // namespace
}  // namespace varnoli
