#pragma once

#include "../ScreenTest.h"

#include "common/ItemDownload.h"
#include "models/ContentConversions.h"
#include "models/VideoDataModel.h"
#include "platform/DownloadManager.h"

#include <QFile>

namespace varnoli::test {

// A catalogue video; `playURL` names the stub's generated clip of that name.
inline VideoDataModel catalogueVideo(const QString& id,
                                     const QString& title = QStringLiteral("River Lights")) {
    VideoDataModel item;
    item.contentID = id;
    item.title = title;
    item.contentType = QStringLiteral("V");
    item.artist = QStringLiteral("Nila Rahman");
    item.duration = QStringLiteral("245");
    item.playURL = QStringLiteral("video/") + id + QStringLiteral(".mp4");
    return item;
}

// Puts a file where the video's download would be, as a finished download leaves it.
inline QString placeDownloadedFile(const VideoDataModel& item) {
    const QString path = platform::DownloadManager::shared().filePath(*downloadKey(toSongDataModel(item)));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("clip");
    return path;
}

// The music-video screens' tests: the coordinator's host with fake video
// players, a signed-in user and the stub behind the requests.
class VideoScreenTest : public ScreenTest {
protected:
    void SetUp() override;

    FakeVideoPlayer& videoPlayer() const {
        return *static_cast<FakeVideoPlayerFactory&>(*videoPlayers).latest;
    }
    ui::InstantAnimator& delays() const { return static_cast<ui::InstantAnimator&>(*animator); }
    static void signOut() { clearSettings(); }
    // The requests the stub saw at `path`.
    int requestsTo(const std::string& path) const;
};

}  // namespace varnoli::test
