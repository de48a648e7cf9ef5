/*
 * Runs the create-or-add playlist sheet by moving its panels only through four LayoutConstraint
 * constants and a relayout, often inside an animation. viewDidLoad parks every panel below the
 * bottom edge, and in create mode it brings the name panel up at once. viewDidAppear slides the
 * list panel up and, outside create mode, asks the view model for the user's playlists. The view
 * model's replies arrive through the CreatePlaylistProtocol methods, which swap panels, resize the
 * list and show toasts. A tapped row sends an add when there is content, and close dismisses the
 * sheet, then reruns the appearance step of the screen beneath it.
 */
#include "screens/create-playlist/CreatePlaylistVC.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"
#include "coordinator/MainCoordinator.h"
#include "screens/create-playlist/cells/CreatePlaylistCell.h"
#include "ui/ActivityIndicator.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Screen.h"
#include "ui/Toast.h"

#include <algorithm>
#include <chrono>

namespace varnoli {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kSlide{300};
constexpr milliseconds kFade{200};
// Long enough to read the toast of a successful add before the sheet goes.
constexpr milliseconds kCloseAfterAdd{2000};
// What the list panel holds besides its list: titles, margins, the close button.
constexpr double kListPanelChrome = 200;
constexpr double kRowHeight = 64;
constexpr double kRowInsets = 32;

}  // namespace

// Example: a 300-point list gives 500; with a 533-point maximum, a 400-point list gives 600, which
// is cut to 533.
double CreatePlaylistVC::playlistPanelHeight(double contentHeight, double maximum) {
    return std::min(contentHeight + kListPanelChrome, maximum);
}

// Only isCreate and content come from the values; vm and the views are made later, in viewDidLoad
// and loadView.
std::unique_ptr<ui::ViewController> CreatePlaylistVC::make(CreatePlaylistVCValues values,
                                                           std::shared_ptr<MainCoordinator> coordinator) {
    auto sheet = std::make_unique<CreatePlaylistVC>();
    sheet->coordinator = std::move(coordinator);
    sheet->isCreate = values.isCreate;
    sheet->content = std::move(values.content);
    return sheet;
}

// The limit is fixed at construction, so it does not follow later changes to the screen height.
CreatePlaylistVC::CreatePlaylistVC()
    : PLAYLIST_MAX_HEIGHT(ui::Screen::height() / 3 + ui::Screen::height() / 3) {}

CreatePlaylistVC::~CreatePlaylistVC() = default;

void CreatePlaylistVC::viewDidLoad() {
    // Every fetch and request goes through vm, so it must exist before viewDidAppear and any tap.
    vm = std::make_unique<CreatePlaylistVM>(this);
    for (ui::LayoutConstraint* constraint : {&emptyBottomConstraint, &createBottomConstraint,
                                             &playlistHeightConstraint, &playlistBottomConstraint}) {
        constraint->setOwner(view());
    }
    // Start positions: each panel is offset by minus its own height, hidden just below the edge,
    // and the list panel begins at its 350-point minimum.
    emptyBottomConstraint.setConstant(-EMPTY_HEIGHT);
    createBottomConstraint.setConstant(-CREATE_HEIGHT);
    playlistBottomConstraint.setConstant(-PLAYLIST_MIN_HEIGHT);
    playlistHeightConstraint.setConstant(PLAYLIST_MIN_HEIGHT);
    // Create mode skips the list entirely and brings the name panel up at once.
    if (isCreate) {
        showCreatePanel();
    }
    for (ui::View* panel : {createView.data(), emptyView.data(), playlistView.data()}) {
        // Only the top corners are rounded, since the panels rise from the bottom edge.
        panel->layer().setMaskedCorners(ui::Layer::TopLeft | ui::Layer::TopRight);
    }

    // The sheet receives the text field's callbacks, which keep the view model's name current.
    playlistNameTextField->setDelegate(this);
    // Save's title is white when selected and grey otherwise; showNameValid toggles the selected
    // state.
    saveButton->setTitleColor(AppColor::white(), ui::Control::Selected);
    saveButton->setTitleColor(AppColor::inactiveText(), ui::Control::Normal);
    saveButton->setTintColor(Qt::transparent);

    addToPlaylistLabel->setText(localized(PlaylistSheetKey::AddToPlaylist));
    addToPlaylistSubtitleLabel->setText(localized(PlaylistSheetKey::AddToPlayListSubtitle));
    createPlaylistLabel->setText(localized(PlaylistSheetKey::CreateNewPlaylist));
    createPlayListButton->setTitle(localized(PlaylistSheetKey::CreateNewPlaylist));
    saveButton->setTitle(localized(PlaylistSheetKey::SavePlaylist));

    collectionView->registerCell<CreatePlaylistCell>(CreatePlaylistCell::kReuseIdentifier);
    // dataSourceDelegate supplies the rows, while the sheet itself sizes them and handles taps.
    collectionView->setDataSource(&dataSourceDelegate);
    collectionView->setDelegate(this);
}

void CreatePlaylistVC::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // Slides the list panel up from its parked offset over 300 ms, and the fetch starts only after
    // the slide finishes.
    ui::Animator::current().animate(
        kSlide,
        [this] {
            playlistBottomConstraint.setConstant(0);
            view()->layoutIfNeeded();
        },
        [sheet = QPointer<CreatePlaylistVC>(this)](bool) {
            if (sheet == nullptr || sheet->isCreate) {
                return;
            }
            sheet->loader->startAnimating();
            sheet->vm->fetchUserPlaylists();
        });
}

void CreatePlaylistVC::onPlaylistsLoaded(const QList<UserPlaylistModel>& playlists) {
    loader->stopAnimating();
    // The adapter's list is replaced before the reload, so the row count and the cells agree.
    dataSourceDelegate.dataSource = playlists;
    collectionView->reloadData();
    // Re-parks the create panel, so a list that arrives after a create takes the name panel's
    // place.
    createBottomConstraint.setConstant(-CREATE_HEIGHT);
    // No playlists: the empty panel comes up to offer creation, and the list panel fades out.
    if (playlists.isEmpty()) {
        emptyBottomConstraint.setConstant(0);
        ui::Animator::current().animate(kFade, [this] { playlistView->setAlpha(0); });
        return;
    }
    playlistView->setAlpha(1);
    playlistBottomConstraint.setConstant(0);
    // The list is laid out now so that contentSize reflects the new rows before the panel height
    // is derived from it.
    collectionView->layoutIfNeeded();
    // The height is the content plus 200 points, capped at PLAYLIST_MAX_HEIGHT; the animation
    // below moves the panel to it.
    playlistHeightConstraint.setConstant(
        playlistPanelHeight(collectionView->contentSize().height(), PLAYLIST_MAX_HEIGHT));
    ui::Animator::current().animate(kSlide, [this] { view()->layoutIfNeeded(); });
}

void CreatePlaylistVC::onPlaylistsFailed(const QString& error) {
    loader->stopAnimating();
    toast(error);
}

void CreatePlaylistVC::showCreatePanel() {
    ui::Animator::current().animate(
        kFade,
        [this] {
            // The other two panels fade while the name panel rises, all in the same 200 ms step.
            emptyView->setAlpha(0);
            playlistView->setAlpha(0);
            createBottomConstraint.setConstant(0);
            view()->layoutIfNeeded();
        },
        [sheet = QPointer<CreatePlaylistVC>(this)](bool) {
            if (sheet == nullptr) {
                return;
            }
            // After the fade, the other panels are parked below. The list panel is parked by the
            // maximum height, since its height may have grown past the minimum.
            sheet->emptyBottomConstraint.setConstant(-EMPTY_HEIGHT);
            sheet->playlistBottomConstraint.setConstant(-sheet->PLAYLIST_MAX_HEIGHT);
            sheet->view()->layoutIfNeeded();
        });
}

void CreatePlaylistVC::onCreateButtonPressed() {
    showCreatePanel();
}

void CreatePlaylistVC::showNameValid(bool valid) {
    // The selected state drives the title colour set in viewDidLoad; the fill is swapped here.
    saveButton->setSelected(valid);
    saveButton->setBackgroundColor(valid ? AppColor::accent() : AppColor::inactiveFill());
}

bool CreatePlaylistVC::textFieldShouldReturn(ui::TextField& field) {
    // Return only hides the keyboard; saving takes the save button.
    field.resignFirstResponder();
    return true;
}

void CreatePlaylistVC::textFieldDidChangeSelection(ui::TextField& field) {
    // This also runs on caret moves, so the name is re-sent on each edit and selection change, and
    // the view model judges validity each time.
    vm->setPlaylistName(field.text());
}

// A failed create leaves the button disabled: the user can only close the sheet.
void CreatePlaylistVC::onSaveButtonPressed() {
    saveButton->setEnabled(false);
    view()->endEditing();
    vm->createPlaylist();
}

void CreatePlaylistVC::onPlaylistCreated(const QString& message) {
    toast(message);
    // Enabled again after a successful create; the refetch then brings the list back through
    // onPlaylistsLoaded.
    saveButton->setEnabled(true);
    vm->fetchUserPlaylists();
}

std::optional<QSizeF> CreatePlaylistVC::sizeForItem(ui::CollectionView&, const ui::IndexPath&) {
    // Every row is the screen width less 32 points and 64 points high; the 32 matches the
    // collection's two 16-point side insets.
    return QSizeF(ui::Screen::width() - kRowInsets, kRowHeight);
}

// Only an add-mode sheet adds, and only to a playlist that has an id.
void CreatePlaylistVC::didSelectItem(ui::CollectionView&, const ui::IndexPath& path) {
    // The index comes from the same adapter list the view shows, so at() reads the tapped
    // playlist.
    const UserPlaylistModel& playlist = dataSourceDelegate.dataSource.at(path.item);
    if (!content || !playlist.id) {
        return;
    }
    vm->addContent(*playlist.id, content->contentID);
}

void CreatePlaylistVC::onContentAdded(const QString& message) {
    toast(message);
    // The sheet closes 2 s after the toast; the QPointer keeps the timer from reaching a sheet
    // already dismissed by its close button.
    ui::Animator::current().after(kCloseAfterAdd, [sheet = QPointer<CreatePlaylistVC>(this)] {
        if (sheet != nullptr) {
            sheet->close();
        }
    });
}

// Only a toast appears; the panels and buttons stay as they were.
void CreatePlaylistVC::onChangeFailed(const QString& error) {
    toast(error);
}

void CreatePlaylistVC::onCancelPressed() {
    close();
}

void CreatePlaylistVC::close() {
    // The presenter is read before dismissal and held weakly, because it may be gone by the time
    // the dismissal finishes.
    dismiss(true, [presenter = QPointer<ui::ViewController>(presentingViewController())] {
        if (presenter == nullptr) {
            return;
        }
        auto* stack = qobject_cast<ui::NavigationController*>(presenter.data());
        // A navigation stack is not itself the visible screen; its top controller is the one shown
        // beneath.
        ui::ViewController* below = stack != nullptr ? stack->topViewController() : presenter.data();
        if (below != nullptr) {
            below->viewWillAppear(true);
        }
    });
}

void CreatePlaylistVC::toast(const QString& text) {
    // Toasts are shown on this sheet's own view, so they appear over the panels.
    ui::ToastPresenter::current().show(*view(), text);
}

}  // namespace varnoli
