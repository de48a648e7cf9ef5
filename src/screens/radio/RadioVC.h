#pragma once

#include "coordinator/ScreenValues.h"
#include "screens/radio/RadioAdapter.h"
#include "screens/radio/RadioVM.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>

namespace varnoli {

class MainCoordinator;

namespace ui {
class Button;
class CollectionView;
class Label;
class View;
}  // namespace ui

// The radio stations, one row each; a tap plays the station's playlist in
// radio mode. The list is asked for again every time the screen comes on.
class RadioVC : public ui::ViewController, public RadioVMProtocol, public RadioAdapterProtocol {
    Q_OBJECT

public:
    RadioVC(RadioVCValues values, std::shared_ptr<MainCoordinator> coordinator);
    ~RadioVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<ui::View> navBar;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::CollectionView> collectionView;
    QPointer<ui::Button> backButton;
    QPointer<ui::Button> searchButton;
    std::unique_ptr<RadioVM> vm;
    std::unique_ptr<RadioAdapter> adapter;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onBackPressed();
    void onSearchPressed();

    void showStations(const QList<SongDataModel>& stations) override;
    void showMessage(const QString& text) override;
    void playStation(const QList<SongDataModel>& songs, const RootModel& root) override;
    void didSelectStation(const SongDataModel& station) override;
};

}  // namespace varnoli
