#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace varnoli {

// What the search view model tells its screen, always on the GUI thread.
// `onSuccess` carries a whole SearchResponse.
class SearchVMProtocol : public SuccessErrorProtocol, public virtual WeakTarget {
public:
    virtual void setWeeklyTrending(const QList<SongDataModel>& songs) = 0;
    virtual void setTrendingVideo(const QList<VideoDataModel>& videos) = 0;
};

// Loads the search page's trending rows and sends its keyword searches.
// Searches can overlap and their replies arrive in any order, so each one is
// numbered and only the reply to the latest reaches the screen.
class SearchVM : public QObject {
    Q_OBJECT

public:
    explicit SearchVM(SearchVMProtocol* presenter);

    // Trending songs, then trending videos: the videos are asked for once the
    // songs reply was handled, whether it failed or not.
    void fetchTopTrending();

    // Replaces any search still under way.
    void search(const QString& keyword);
    // Lets no reply of a search sent so far through, as when the field was emptied.
    void dropPendingSearches() { ++latestSearch_; }

    // Adds `keyword` to the recent keywords, where a keyword searched before
    // keeps its place, and gives the stored list.
    static QStringList recordKeyword(const QString& keyword);

private:
    void fetchTrendingVideos();

    WeakRef<SearchVMProtocol> presenter_;
    quint64 latestSearch_ = 0;
};

}  // namespace varnoli
