#pragma once

#include "base/WeakRef.h"
#include "models/SongDataModel.h"

#include <QList>

namespace varnoli {

// The tabs of the downloads screen, in their order on screen.
enum class DownloadMenuType { all, songs, videos, podcast };

// What the downloads screen shows of its view model.
class MyDownloadProtocol : public virtual WeakTarget {
public:
    virtual void showDownloads(const QList<SongDataModel>& downloads) = 0;
};

// The downloads screen's reads of the store, one per tab. A failed read
// shows an empty list.
class MyDownloadVM {
public:
    explicit MyDownloadVM(MyDownloadProtocol* presenter) : presenter_(presenter) {}

    void load(DownloadMenuType tab) const;

private:
    WeakRef<MyDownloadProtocol> presenter_;
};

}  // namespace varnoli
