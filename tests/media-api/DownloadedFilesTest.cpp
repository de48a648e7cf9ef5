#include "api/DownloadedFiles.h"

#include "platform/LibraryPaths.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

    QTemporaryDir root_;
    QDir downloads_;

private:
    QString previousRoot_;
};

TEST_F(DownloadedFilesTest, FindsTheFileNamedByThePlayUrlsLastPathComponent) {
    write(downloads_.filePath(QStringLiteral("71001 rain.mp3")));
    for (const char* playUrl :
         {"music/5101/71001%20rain.mp3", "https://cdn.example/music/71001%20rain.mp3?sig=1#t"}) {
        const auto [exists, fileUrl] = checkFileExists(QString::fromUtf8(playUrl));
        EXPECT_TRUE(exists) << playUrl;
        EXPECT_EQ(QUrl(fileUrl).toLocalFile(), downloads_.filePath(QStringLiteral("71001 rain.mp3")))
            << playUrl;
        EXPECT_TRUE(fileUrl.startsWith(QLatin1String("file:///"))) << playUrl;
    }
    EXPECT_EQ(checkFileExists(QStringLiteral("music/5101/71002.mp3")),
              std::pair(false, QStringLiteral("empty")));
}

TEST_F(DownloadedFilesTest, OnlyARegularFileCounts) {
    downloads_.mkdir(QStringLiteral("folder.mp3"));
    write(root_.filePath(QStringLiteral("outside.mp3")));
    QFile::link(root_.filePath(QStringLiteral("outside.mp3")),
                downloads_.filePath(QStringLiteral("link.mp3")));
    EXPECT_EQ(checkFileExists(QStringLiteral("music/folder.mp3")), std::pair(false, QStringLiteral("empty")));
    EXPECT_EQ(checkFileExists(QStringLiteral("music/link.mp3")), std::pair(false, QStringLiteral("empty")));
}

TEST_F(DownloadedFilesTest, UnsafeNamesNameNoFileAndRemoveNothing) {
    write(root_.filePath(QStringLiteral("escape.mp3")));
    write(downloads_.filePath(QStringLiteral("kept.mp3")));
    for (const char* playUrl : {"", "https://cdn.example/", "https://cdn.example", "music/..", "music/.",
                                "music/%2E%2E%2Fescape.mp3", "music/..%5Cescape.mp3"}) {
        EXPECT_EQ(checkFileExists(QString::fromUtf8(playUrl)), std::pair(false, QString())) << playUrl;
        removeItemFromDirectory(QString::fromUtf8(playUrl));
    }
    EXPECT_TRUE(QFile::exists(root_.filePath(QStringLiteral("escape.mp3"))));
    EXPECT_TRUE(QFile::exists(downloads_.filePath(QStringLiteral("kept.mp3"))));
    EXPECT_TRUE(downloads_.exists());
}

TEST_F(DownloadedFilesTest, RemovesOnlyARegularFileAndLogsEverythingElse) {
    write(downloads_.filePath(QStringLiteral("71001.mp3")));
    write(downloads_.filePath(QStringLiteral("71002.mp3")));
    downloads_.mkdir(QStringLiteral("folder.mp3"));
    write(downloads_.filePath(QStringLiteral("folder.mp3/inside.mp3")));
    write(root_.filePath(QStringLiteral("outside.mp3")));
    QFile::link(root_.filePath(QStringLiteral("outside.mp3")),
                downloads_.filePath(QStringLiteral("link.mp3")));

    test::LogCapture capture;
    removeItemFromDirectory(QStringLiteral("https://cdn.example/music/71001.mp3?sig=1"));
    EXPECT_FALSE(QFile::exists(downloads_.filePath(QStringLiteral("71001.mp3"))));
    EXPECT_TRUE(QFile::exists(downloads_.filePath(QStringLiteral("71002.mp3"))));
    EXPECT_TRUE(capture.lines().isEmpty());

    for (const char* playUrl : {"music/71001.mp3", "music/folder.mp3", "music/link.mp3"}) {
        removeItemFromDirectory(QString::fromUtf8(playUrl));
    }
    EXPECT_EQ(capture.lines().size(), 3);
    for (const QString& line : capture.lines()) {
        EXPECT_TRUE(line.contains(QLatin1String("ALERT"))) << line.toStdString();
    }
    EXPECT_TRUE(QFile::exists(downloads_.filePath(QStringLiteral("folder.mp3/inside.mp3"))));
    EXPECT_TRUE(QFileInfo(downloads_.filePath(QStringLiteral("link.mp3"))).isSymLink());
    EXPECT_TRUE(QFile::exists(root_.filePath(QStringLiteral("outside.mp3"))));
}

}  // namespace
}  // namespace varnoli
