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
    void SetUp() override {
        previousRoot_ = platform::LibraryPaths::root();
        platform::LibraryPaths::setRoot(root_.path());
        downloads_ = QDir(platform::LibraryPaths::downloadsFolder());
    }
    void TearDown() override { platform::LibraryPaths::setRoot(previousRoot_); }

    static void write(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("audio");
    }
    // Where the item of `playUrl` is written, as the download flow writes it.
    static QString fileOf(const char* playUrl) {
        return platform::downloadedFilePath(QString::fromUtf8(playUrl)).value_or(QString());
    }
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
    EXPECT_EQ(checkFileExists(QStringLiteral("music/5101/71002.mp3")),
              std::pair(false, QStringLiteral("empty")));
}

TEST_F(DownloadedFilesTest, ItemsWhosePlayUrlsEndAlikeKeepTheirOwnFiles) {
    const char* first = "https://cdn.example/album-1/track.mp3";
    const char* second = "https://cdn.example/album-2/track.mp3?sig=2";
    ASSERT_NE(fileOf(first), fileOf(second));
    write(fileOf(first));
    EXPECT_EQ(foundFile(second), QString()) << "never the other item's file";

    write(fileOf(second));
    EXPECT_EQ(foundFile(first), fileOf(first));
    EXPECT_EQ(foundFile(second), fileOf(second));
    removeItemFromDirectory(QString::fromUtf8(first));
    EXPECT_FALSE(QFile::exists(fileOf(first)));
    EXPECT_TRUE(QFile::exists(fileOf(second)));
}

TEST_F(DownloadedFilesTest, AFileNamedByAnEarlierVersionIsStillFoundAndRemoved) {
    // Earlier versions named a file by the last path component alone.
    const char* playUrl = "https://cdn.example/music/5101/71001.mp3";
    write(downloads_.filePath(QStringLiteral("71001.mp3")));
    EXPECT_EQ(foundFile(playUrl), downloads_.filePath(QStringLiteral("71001.mp3")));
    removeItemFromDirectory(QString::fromUtf8(playUrl));
    EXPECT_FALSE(QFile::exists(downloads_.filePath(QStringLiteral("71001.mp3"))));

    // A file under the item's own name comes first; the earlier one may be another item's.
    write(downloads_.filePath(QStringLiteral("71001.mp3")));
    write(fileOf(playUrl));
    EXPECT_EQ(foundFile(playUrl), fileOf(playUrl));
    removeItemFromDirectory(QString::fromUtf8(playUrl));
    EXPECT_FALSE(QFile::exists(fileOf(playUrl)));
    EXPECT_TRUE(QFile::exists(downloads_.filePath(QStringLiteral("71001.mp3"))));
}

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
            EXPECT_EQ(QFileInfo(*path).absolutePath(), downloads_.absolutePath()) << c.playUrl;
            EXPECT_EQ(checkFileExists(playUrl), std::pair(false, QStringLiteral("empty"))) << c.playUrl;
        } else {
            EXPECT_EQ(checkFileExists(playUrl), std::pair(false, QString())) << c.playUrl;
        }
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
    removeItemFromDirectory(QStringLiteral("https://cdn.example/music/71001.mp3?sig=1"));
    EXPECT_FALSE(QFile::exists(fileOf("music/71001.mp3")));
    EXPECT_TRUE(QFile::exists(fileOf("music/71002.mp3")));
    EXPECT_TRUE(capture.lines().isEmpty());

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
