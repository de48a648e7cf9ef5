#pragma once

#include <QObject>
#include <QString>

namespace varnoli {

class HomeProtocol;

// The home feed's requests and paging rules. Pages are asked one at a time;
// a page without sections, or a failed one, ends paging until the next
// refresh; a refresh starts again at page 1 and drops every reply to a
// question asked before it. The presenter hears only the answers to its
// current run of pages.
class HomeVM : public QObject {
    Q_OBJECT

public:
    // The presenter must outlive the view model (its screen owns it).
    explicit HomeVM(HomeProtocol* presenter);

    // The first page.
    void start();
    // The page after the last one, unless a page is on its way or paging has ended.
    void loadMore();
    // Page 1 again; answers still on their way are dropped.
    void refresh();

    // Fetches the caller-tune page links for the presenter. A failure is only
    // logged: the links are asked again when the caller-tune row is tapped.
    void fetchPivorell();
    // Reports a tap on a section; nothing waits for the answer.
    void patchTrack(const QString& patchCode);

    // The number of the last page asked for.
    qint64 currentPage() const { return currentPage_; }
    bool isPageRequestInFlight() const { return inFlight_; }
    bool hasPagingEnded() const { return pagingEnded_; }

private:
    void getHomeContent(qint64 page);

    HomeProtocol* presenter_;
    qint64 currentPage_ = 1;
    // Each refresh opens a new run of pages; replies of older runs are dropped.
    quint64 run_ = 0;
    bool inFlight_ = false;
    bool pagingEnded_ = false;
};

}  // namespace varnoli
