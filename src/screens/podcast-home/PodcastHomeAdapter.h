#pragma once

#include "base/WeakRef.h"
#include "models/SongDataModel.h"
#include "models/feature/PodcastHomeResponse.h"
#include "ui/TableView.h"

#include <QList>

#include <functional>

namespace varnoli {

// What the podcast home's table asks of its screen.
class PodcastHomeAdapterProtocol : public virtual WeakTarget {
public:
    virtual ~PodcastHomeAdapterProtocol() = default;
    // Plays every item of a trending section from `index`.
    virtual void playTrending(int index, const QList<PodcastHomePatchItem>& items) = 0;
    // Opens the podcast page of an item, as a whole show or as one episode.
    virtual void openPodcast(const PodcastHomePatchItem& item, bool isShow) = 0;
    virtual void download(const SongDataModel& content) = 0;
};

// The podcast home's table: one section per landing section, in reply order,
// each under a 44-point title header. A carousel section ("PP") and a tile
// section ("SS") have one row, a trending section ("TN") a row per episode,
// a section of any other code none.
class PodcastHomeAdapter : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static constexpr double kHeaderHeight = 44;

    explicit PodcastHomeAdapter(PodcastHomeAdapterProtocol* screen);

    // The row cells, under their class names, and the plain cell.
    static void registerCells(ui::TableView& table);

    WeakRef<PodcastHomeAdapterProtocol> delegate;
    QList<PodcastHomePatch> dataSource;

    int numberOfSections(ui::TableView&) override { return int(dataSource.size()); }
    int numberOfRows(ui::TableView& table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override { return kHeaderHeight; }
    ui::View* viewForHeader(ui::TableView& table, int section) override;
    // The least positive height: no footer, and still not 0.
    std::optional<double> heightForFooter(ui::TableView&, int) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

private:
    std::function<void(const PodcastHomePatchItem&)> opener(bool isShow);
};

}  // namespace varnoli
