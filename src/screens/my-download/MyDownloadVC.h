#pragma once

#include "common/library-list/LibraryListVC.h"
#include "coordinator/ScreenValues.h"
#include "screens/my-download/MyDownloadAdapter.h"
#include "screens/my-download/MyDownloadVM.h"

#include <QPointer>

#include <array>
#include <memory>

namespace varnoli {

namespace ui {
class Button;
}

// What the device holds offline: the downloaded songs, videos and episodes
// under four tabs (all, songs, videos, podcast) with a marker sliding under
// the chosen one. A row plays its item from its file; its more menu removes
// the download, changes the favourite or opens the album or artist.
class MyDownloadVC : public LibraryListVC, public MyDownloadProtocol {
    Q_OBJECT

public:
    static constexpr double kTabInset = 16;
    static constexpr double kMarkHeight = 3;

    static QString className() { return QStringLiteral("MyDownloadVC"); }

    MyDownloadVC(MyDownloadVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~MyDownloadVC() override;

    QPointer<ui::Button> allButton;
    QPointer<ui::Button> songsButton;
    QPointer<ui::Button> videoButton;
    QPointer<ui::Button> podcastButton;
    QPointer<ui::View> markView;
    std::unique_ptr<MyDownloadVM> vm;
    std::unique_ptr<MyDownloadAdapter> adapter;
    DownloadMenuType menuType = DownloadMenuType::all;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Slides the marker under the tab, then shows its downloads.
    void selectTab(DownloadMenuType tab);

    void showDownloads(const QList<SongDataModel>& downloads) override;

protected:
    ui::View* makeFilterBar() override;
    void reloadRows() override;

private:
    std::array<ui::Button*, 4> tabButtons() const;
    // The chosen tab's title in bold, the others regular.
    void boldenTab(DownloadMenuType tab);
    // The marker under `tab`, as wide as the first tab: the tabs sit side by
    // side, each as wide as the songs tab.
    void placeMark(DownloadMenuType tab);
};

}  // namespace varnoli
