#pragma once

#include "core/NIBVCProtocol.h"
#include "screens/search/SearchAdapter.h"
#include "screens/search/SearchVM.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>

namespace varnoli {

class MainCoordinator;

namespace ui {
class ActivityIndicator;
class Button;
class CollectionView;
class DropDown;
class View;
}  // namespace ui

// The library's search page. Before a search it shows the top-search chips
// and the trending songs and videos; a keyword typed, picked from the recent
// keywords under the field, or a featured chip searches, and the hits replace
// the trending rows until the field is emptied.
class SearchVC : public ui::ViewController,
                 public SearchVMProtocol,
                 public SearchAdapterProtocol,
                 public ui::TextFieldDelegate {
    Q_OBJECT

public:
    static constexpr double kSearchBarHeight = 44;
    static QString className() { return QStringLiteral("SearchVC"); }

    explicit SearchVC(std::shared_ptr<MainCoordinator> coordinator);
    ~SearchVC() override;

    QPointer<ui::CollectionView> collectionView;
    QPointer<ui::TextField> searchTextEditView;
    QPointer<ui::View> searchContainer;
    QPointer<ui::ActivityIndicator> loader;
    QPointer<ui::Button> backButton;
    std::unique_ptr<ui::DropDown> keywordList;
    std::unique_ptr<SearchAdapter> adapter;
    std::unique_ptr<SearchVM> vm;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void onBackPressed();

    std::shared_ptr<MainCoordinator> coordinator() const override { return coordinator_; }
    void onTopSearchPressed(const TopSearchType& type) override;

    void setWeeklyTrending(const QList<SongDataModel>& songs) override;
    void setTrendingVideo(const QList<VideoDataModel>& videos) override;
    void onSuccess(const std::any& value) override;
    void onFailed(const QString& error) override;

    bool textFieldShouldReturn(ui::TextField& field) override;
    void textFieldDidBeginEditing(ui::TextField&) override;
    void textFieldDidChangeSelection(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;

private:
    void setupUI();
    void sendSearch(const QString& keyword);
    void keywordSelected(const QString& keyword);
    // Back to the trending rows; a search still under way no longer counts.
    void showTrending();
    void showToast(const QString& text);

    std::shared_ptr<MainCoordinator> coordinator_;
};

}  // namespace varnoli
