/*
 * Checks the file modes of what the library writes under its root folder, and that the host's
 * settings never hold the session token. PermissiveUmask clears the process umask, so any mode
 * narrower than the widest can come only from the library setting it. modesUnder walks the root
 * with lstat, so links count as themselves. The first test signs in, downloads a file and caches
 * an image, then expects 700 on folders and 600 on files; the second links the downloads folder to
 * a user's folder and expects that folder's mode left alone.
 */
#include <varnoli/VarnoliZR.h>

#include "core/AppData.h"
#include "platform/DownloadManager.h"
#include "platform/HostSettings.h"
#include "platform/ImageLoader.h"
#include "platform/LibraryPaths.h"

#include "ProviderTest.h"
#include "RecordingHostNotifier.h"
#include "WaitUntil.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <map>

namespace varnoli {
namespace {

// Every file the process makes gets the widest mode while it lives.
class PermissiveUmask {
public:
    // umask returns the old mask, kept here and put back on destruction; copies are deleted so it
    // is put back just once.
    PermissiveUmask() : previous_(::umask(0)) {}
    ~PermissiveUmask() { ::umask(previous_); }
    PermissiveUmask(const PermissiveUmask&) = delete;
    PermissiveUmask& operator=(const PermissiveUmask&) = delete;

private:
    mode_t previous_;
};

// The permission bits of `path` itself, not of what a link leads to, in octal.
QString modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // The mask drops the file type bits and keeps permission, setuid, setgid and sticky bits; base
    // 8 turns owner read, write and execute into "700".
    return QString::number(status.st_mode & 07777, 8);
}

// The permission bits of everything under `root`, root included, by path
// relative to it, written in octal.
std::map<QString, QString> modesUnder(const QString& root) {
    std::map<QString, QString> modes;
    // Paths are relative to the root, so the root itself is recorded under ".".
    const auto record = [&](const QString& path) { modes[QDir(root).relativeFilePath(path)] = modeOf(path); };
    record(root);
    // Hidden and System add dot files and special entries to the walk, so no written file escapes
    // the mode check.
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        record(entries.next());
    }
    return modes;
}

// A small valid PNG, so the image loader decodes it and writes a cache file.
QByteArray png() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class DataAtRestTest : public test::ProviderTest {
protected:
    // Builds an address on the stub provider from a path.
    QUrl url(const std::string& path) const { return QUrl(test::toQString(provider.baseUrl() + path)); }

    std::shared_ptr<test::RecordingHostNotifier> host = std::make_shared<test::RecordingHostNotifier>();
};

TEST_F(DataAtRestTest, AfterASignInAndADownloadEverythingIsOwnerOnlyAndTheHostHoldsNoToken) {
    const PermissiveUmask permissive;
    // An earlier version left its folder and store open to everyone.
    const QString root = platform::LibraryPaths::root();
    // The root is opened to read and search by others, and the store file is created under the
    // cleared umask, so the library must narrow both.
    ASSERT_TRUE(QFile::setPermissions(
        root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    {
        QFile store(platform::LibraryPaths::storeFile());
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    }
    // Seeded and synced so the host's file exists on disk with a key of its own that must survive.
    const auto hostSettings = platform::openHostSettings();
    hostSettings->setValue(QStringLiteral("isPremiumFeatureShow"), true);
    hostSettings->sync();

    VarnoliZR::shared().initialize(QStringLiteral("host-token"), host);
    // isFetchFavourite turning true is the condition this test waits on before reading the session
    // token.
    ASSERT_TRUE(test::waitUntil([] { return AppData::shared().isFetchFavourite(); }));
    const std::optional<QString> sessionToken = AppData::shared().loginToken();
    ASSERT_TRUE(sessionToken && !sessionToken->isEmpty());
    // Writes a keyword after sign-in, so the library's settings file is written again before the
    // modes are read.
    AppData::shared().setSearchKeyword({QStringLiteral("rain")});

    std::optional<platform::DownloadResult> downloaded;
    ASSERT_TRUE(platform::DownloadManager::shared().download(
        url("/media/audio.wav"), QStringLiteral("audio.wav"), {},
        [&](const platform::DownloadResult& result) { downloaded = result; }));
    stub::Reply picture;
    picture.body = png().toStdString();
    picture.contentType = "image/png";
    provider.script("GET", "/art/red.png", picture);
    std::optional<platform::ImageLoader::Result> loaded;
    platform::ImageLoader::shared().load(
        url("/art/red.png"), [&](const platform::ImageLoader::Result& result) { loaded = result; });
    // Both callbacks must have run; each result holds either a value or an error, checked next.
    ASSERT_TRUE(test::waitUntil([&] { return downloaded && loaded; }));
    ASSERT_TRUE(downloaded->has_value()) << downloaded->error().description.toStdString();
    ASSERT_TRUE(loaded->has_value());

    const std::map<QString, QString> modes = modesUnder(root);
    // These entries must exist, so the mode loop below has checked each of them.
    for (const char* made : {"Settings.ini", "OfflineDatabase.sqlite", "OfflineDatabase.sqlite-wal",
                             "Downloads/audio.wav", "Caches/Images"}) {
        EXPECT_TRUE(modes.contains(QString::fromUtf8(made))) << made;
    }
    // Exactly one file in the image cache folder: the picture just loaded.
    EXPECT_EQ(QDir(platform::ImageLoader::shared().diskFolder()).entryList(QDir::Files).size(), 1)
        << "the picture's cache file";
    // Every entry, the root and the store's write-ahead log included, must be 700 if a folder and
    // 600 otherwise.
    for (const auto& [path, mode] : modes) {
        const bool isFolder = QFileInfo(QDir(root).filePath(path)).isDir();
        EXPECT_EQ(mode, isFolder ? QStringLiteral("700") : QStringLiteral("600")) << path.toStdString();
    }

    QFile hostFile(hostSettings->fileName());
    ASSERT_TRUE(hostFile.open(QIODevice::ReadOnly));
    const QByteArray hostText = hostFile.readAll();
    // Neither the token's value nor its key name may appear anywhere in the host's file.
    EXPECT_FALSE(hostText.contains(sessionToken->toUtf8()));
    EXPECT_FALSE(hostText.contains("loginToken"));
    EXPECT_TRUE(hostText.contains("isPremiumFeatureShow"));
}

TEST_F(DataAtRestTest, ALinkedDownloadsFolderKeepsTheModeItsOwnerGaveIt) {
    const PermissiveUmask permissive;
    // A music folder of the user's that a media server reads.
    QTemporaryDir own;
    // The user's folder is 755: readable and searchable by group and others.
    ASSERT_TRUE(QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::ExeOther));
    ASSERT_TRUE(QFile::link(own.path(), QDir(platform::LibraryPaths::root()).filePath("Downloads")));

    std::optional<platform::DownloadResult> downloaded;
    ASSERT_TRUE(platform::DownloadManager::shared().download(
        url("/media/audio.wav"), QStringLiteral("audio.wav"), {},
        [&](const platform::DownloadResult& result) { downloaded = result; }));
    ASSERT_TRUE(test::waitUntil([&] { return downloaded.has_value(); }));
    ASSERT_TRUE(downloaded->has_value()) << downloaded->error().description.toStdString();
    // Looked up again after the download, so the check below also covers what a later look-up does
    // to the linked folder.
    platform::LibraryPaths::downloadsFolder();  // as every look-up of a downloaded file does

    EXPECT_EQ(modeOf(own.path()), "755");
    // The downloaded result holds the file's path; the file in the user's folder is 600 while the
    // folder keeps 755.
    EXPECT_EQ(modeOf(**downloaded), "600") << "what the library writes there is still its own";
    EXPECT_EQ(modeOf(platform::LibraryPaths::downloadsInFlightFolder()), "700");
}

}  // namespace
}  // namespace varnoli
