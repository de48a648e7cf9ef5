#pragma once

#include "coordinator/ScreenValues.h"
#include "screens/create-playlist/CreatePlayListAdapter.h"
#include "screens/create-playlist/CreatePlaylistVM.h"
#include "ui/CollectionViewDelegate.h"
#include "ui/LayoutConstraint.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace varnoli {

class MainCoordinator;

namespace ui {
class ActivityIndicator;
class Button;
class CollectionView;
class ImageView;
class Label;
}  // namespace ui

// The sheet that creates a playlist of the user's own or adds one item to
// one of them. Three panels slide up from its bottom edge: the list of the
// user's playlists, the empty panel offering to create the first one, and
// the name entry. It tells the screen below only by running that screen's
// appearance step once it has gone, so the screen refreshes itself.
class CreatePlaylistVC final : public ui::ViewController,
                               public CreatePlaylistProtocol,
                               public ui::TextFieldDelegate,
                               public ui::CollectionViewDelegate {
    Q_OBJECT

public:
    static constexpr double CREATE_HEIGHT = 250;
    static constexpr double EMPTY_HEIGHT = 350;
    static constexpr double PLAYLIST_MIN_HEIGHT = 350;
    // The list panel's height for a list of `contentHeight`: the list and
    // the panel's own 200 points, up to `maximum`.
    static double playlistPanelHeight(double contentHeight, double maximum);

    static std::unique_ptr<ui::ViewController> make(CreatePlaylistVCValues values,
                                                    std::shared_ptr<MainCoordinator> coordinator);

    CreatePlaylistVC();
    ~CreatePlaylistVC() override;

    std::shared_ptr<MainCoordinator> coordinator;
    QPointer<ui::View> emptyView;
    QPointer<ui::View> createView;
    QPointer<ui::View> playlistView;
    ui::LayoutConstraint emptyBottomConstraint;
    ui::LayoutConstraint createBottomConstraint;
    ui::LayoutConstraint playlistHeightConstraint;
    ui::LayoutConstraint playlistBottomConstraint;
    QPointer<ui::Label> addToPlaylistLabel;
    QPointer<ui::Label> addToPlaylistSubtitleLabel;
    QPointer<ui::Button> createPlayListButton;
    QPointer<ui::Label> createPlaylistLabel;
    QPointer<ui::TextField> playlistNameTextField;
    QPointer<ui::Button> saveButton;
    QPointer<ui::ActivityIndicator> loader;
    QPointer<ui::CollectionView> collectionView;
    // Two thirds of the window's height when the sheet is made.
    const double PLAYLIST_MAX_HEIGHT;

    std::unique_ptr<CreatePlaylistVM> vm;
    CreatePlayListAdapter dataSourceDelegate;
    // The item to add (add mode only).
    std::optional<SongDataModel> content;
    bool isCreate = false;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void onCancelPressed();
    void onCreateButtonPressed();
    void onSaveButtonPressed();

    void onPlaylistsLoaded(const QList<UserPlaylistModel>& playlists) override;
    void onPlaylistsFailed(const QString& error) override;
    void onPlaylistCreated(const QString& message) override;
    void onContentAdded(const QString& message) override;
    void onChangeFailed(const QString& error) override;
    void showNameValid(bool valid) override;

    bool textFieldShouldReturn(ui::TextField& field) override;
    void textFieldDidChangeSelection(ui::TextField& field) override;

    std::optional<QSizeF> sizeForItem(ui::CollectionView& collection, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView& collection, const ui::IndexPath& path) override;

private:
    // Builds the three panels; one file per job keeps the sheet's rules apart from its looks.
    void buildPanels(ui::View& root);
    void showCreatePanel();
    // Dismisses the sheet, then runs the appearance step of the screen that
    // now shows under it: the top of the presenting stack.
    void close();
    void toast(const QString& text);

    QPointer<ui::ImageView> emptyIcon_;
};

}  // namespace varnoli
