#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/VideoDataModel.h"

#include <QList>
#include <QObject>

namespace varnoli {

// What the trending-video view model tells its screen.
class TopTrendingMusicVideoProtocol : public virtual SuccessErrorProtocol, public virtual WeakTarget {
public:
    virtual void showVideos(const QList<VideoDataModel>& videos) = 0;
};

// Fetches the latest videos for the trending grid. A failure is only logged:
// the grid stays empty and the screen asks again when it next appears. Only
// the answer to the latest question reaches the screen.
class TopTrendingMusicVideoVM : public QObject {
    Q_OBJECT

public:
    explicit TopTrendingMusicVideoVM(TopTrendingMusicVideoProtocol* screen) : presenter(screen) {}

    WeakRef<TopTrendingMusicVideoProtocol> presenter;

    void fetchMusicVideo();

private:
    quint64 question_ = 0;
};

}  // namespace varnoli
