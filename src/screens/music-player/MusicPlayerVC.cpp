/*
 * Drives the full-screen player: it builds the view, ties each control to a handler and keeps the
 * display in step with a MusicPlayerVM that it creates once, in viewSetup, together with the
 * pager's adapter. play() hands a new song list to the adapter, the pager and the view model in
 * that order, then refreshes the labels and buttons. The view model reports back through the
 * protocol methods, and page swipes come in through pagerDidChange, which moves index_ and asks
 * the view model to play there. isUpdate_ guards the one-time set-up, and play() forces the view
 * to load so that vm_ and adapter_ exist before it uses them.
 */
#include "screens/music-player/MusicPlayerVC.h"

#include "api/UserTracking.h"
#include "common/AppColor.h"
#include "common/AppImage.h"
#include "common/CircularProgress.h"
#include "common/indicators/LoadingButton.h"
#include "common/indicators/MaterialLoadingIndicator.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/PlayerMessageKey.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/GradientLayer.h"
#include "ui/ImageAssets.h"
#include "ui/Label.h"
#include "ui/PagerView.h"
#include "ui/PopupItem.h"
#include "ui/Slider.h"

namespace varnoli {

namespace {

constexpr double kIndicatorRadius = 18.0;
// The blue the background fades into until the song's own colour is known.
const QColor kGradientBlue = QColor::fromRgbF(0.081f, 0.317f, 0.488f, 1.0f);
const QColor kClearWhite = QColor::fromRgbF(1, 1, 1, 0);

// Each call makes a fresh layer whose stops run from transparent white at the start point to the
// blue at the end point, along the layer's horizontal centre line.
std::shared_ptr<ui::GradientLayer> makeGradient() {
    auto layer = std::make_shared<ui::GradientLayer>();
    layer->setColors({kClearWhite, kGradientBlue});
    layer->setLocations({0, 1});
    layer->setStartPoint(QPointF(0.25, 0.5));
    layer->setEndPoint(QPointF(0.75, 0.5));
    // A quarter turn: the colour rises from the bottom.
    layer->setTransform(QTransform(0, 1, -1, 0, 1, 0));
    return layer;
}

}  // namespace

// The maker is only stored here; viewSetup calls it, once, when the view model is made.
MusicPlayerVC::MusicPlayerVC(EnvironmentMaker environment) : environment_(std::move(environment)) {}

MusicPlayerVC::~MusicPlayerVC() {
    APIServiceCore::UserTracking::playStatusTracking();
}

// view() runs loadView when the view has not been made yet, and loadView is what sets view_, so
// view_ is non-null on return.
MusicPlayerView& MusicPlayerVC::outlets() {
    view();
    return *view_;
}

void MusicPlayerVC::loadView() {
    view_ = new MusicPlayerView;
    setView(view_);
}

void MusicPlayerVC::viewDidLoad() {
    view_->navTitleLabel->setText(localized(PlayerMessageKey::nowPlaying));
    auto* indicator = new MaterialLoadingIndicator;
    indicator->setRadius(kIndicatorRadius);
    indicator->setColor(AppColor::accent());
    // The arc took its stroke when the indicator was made: it takes the colour anew.
    indicator->drawableLayer()->setStrokeColor(AppColor::accent());
    view_->playButton->setIndicator(indicator);
    view_->playButton->setBgColor(Qt::transparent);

    gradientLayer_ = makeGradient();
    view_->setBackgroundColor(AppColor::background());
    // Index 0 puts the gradient beneath every other sublayer, so the controls draw over it.
    view_->layer().insertSublayer(gradientLayer_, 0);

    makeBarItems();
    // A radio list shows only the play item; any other list also gets back and forward. The
    // dismiss item is made but not shown here.
    showBarItems(isRadio ? QList<ui::BarButtonItem*>{playPopupItemButton_}
                         : QList<ui::BarButtonItem*>{backPopupItemButton_, playPopupItemButton_,
                                                     forwardPopItemButton_});
    // Does nothing when play() has already run the one-time set-up.
    viewSetup();

    view_->downloadButton->setImage(AppImage(AppImage::download).image());
    view_->downloadButton->setImage(AppImage(AppImage::music_download).image(), ui::Control::Selected);
    view_->progressView->setPercentColor(Qt::white);

    view_->backButton->onTap([this] { onBackPressed(); });
    view_->songSlider->addAction(ui::Control::Event::ValueChanged, [this] { onSliderChange(); });
    view_->playButton->onTap([this] { onPlayPressed(); });
    view_->backwardButton->onTap([this] { backMusic(); });
    view_->forewardButton->onTap([this] { forwardMusic(); });
    view_->repateButton->onTap([this] { onReparePressed(); });
    view_->suffelButton->onTap([this] { onSuffelPressed(); });
    view_->volumeButton->onTap([this] { onVolumePressed(); });
    view_->addToLibraryButton->onTap([this] { onAddToLibraryPressed(); });
    view_->addToQueueButton->onTap([this] { onAddToQueuePressed(); });
    view_->downloadButton->onTap([this] { onDownloadPressed(); });
    view_->favouriteButtonn->onTap([this] { onFavouritePressed(); });
}

void MusicPlayerVC::makeBarItems() {
    // Binds a member-function pointer into the button's closure, so each bar item calls that
    // member on this controller; the controller is passed as the item's parent.
    const auto item = [this](AppImage image, void (MusicPlayerVC::*action)()) {
        auto* made = new ui::BarButtonItem(
            image.image(), [this, action] { (this->*action)(); }, this);
        made->setTintColor(AppColor::accent());
        return made;
    };
    playPopupItemButton_ = item(AppImage::playFill, &MusicPlayerVC::playFromBarButton);
    dismissPopupItemButton_ = item(AppImage::down, &MusicPlayerVC::dismissPopup);
    backPopupItemButton_ = item(AppImage::backwardMusic, &MusicPlayerVC::backMusic);
    forwardPopItemButton_ = item(AppImage::forwardMusic, &MusicPlayerVC::forwardMusic);
}

void MusicPlayerVC::showBarItems(const QList<ui::BarButtonItem*>& items) {
    popupItem()->setBarButtonItems(items);
}

// Runs once, at whichever comes first: the view's load or the first list.
// It starts nothing: the list plays once, from play().
void MusicPlayerVC::viewSetup() {
    if (isUpdate_) {
        return;
    }
    isUpdate_ = true;
    view_->setClipsToBounds(true);
    // The only call of the environment maker, so the engine's dependencies are built once per
    // controller.
    vm_ = std::make_unique<MusicPlayerVM>(*this, environment_());
    // The adapter gets songList_ as it is now, which is empty unless play() started the set-up;
    // play() pushes each new list through update().
    adapter_ = std::make_unique<MusicPlayerAdapter>(songList_, this);

    ui::PagerView* pager = view_->pagerView;
    // Pages away from the centre fade to 0.6 alpha and shrink to 85% of their size.
    pager->setTransformer(ui::PagerView::ZoomOutTransformer{.minimumAlpha = 0.6, .minimumScale = 0.85});
    pager->setDataSource(adapter_.get());
    pager->setDelegate(adapter_.get());
    pager->registerCell<ui::PagerViewCell>(MusicPlayerAdapter::kCellIdentifier);
    // With clipping off, the scaled neighbouring pages show on either side of the current one.
    pager->collectionView()->setClipsToBounds(false);
    updateSongInfo();

    const QImage thumb = ui::imageNamed(QStringLiteral("slider"));
    view_->songSlider->setThumbImage(thumb);
    view_->songSlider->setThumbImage(thumb, ui::Control::Highlighted);
    view_->showPlayImage(AppImage::pauseCircleFillMusic);
    view_->suffelButton->setImage(AppImage(AppImage::shuffle).image());
    view_->suffelButton->setImage(AppImage(AppImage::shuffleOn).image(), ui::Control::Selected);
    view_->repateButton->setImage(AppImage(AppImage::repeatMusic).image());
    view_->repateButton->setImage(AppImage(AppImage::repeatOne).image(), ui::Control::Selected);
    view_->repateButton->setImage(AppImage(AppImage::repeatAll).image(), ui::Control::Highlighted);
}

void MusicPlayerVC::play(const QList<SongDataModel>& songs, qint64 index) {
    // The steps run in order: the list is stored, the view is loaded, the adapter is updated
    // before reloadData so the pager reads the new songs, and setItems comes before play() so
    // `index` refers to the new items.
    dismissSheet();
    songList_ = songs;
    index_ = index;
    if (!isUpdate_) {
        // Loading the view runs viewDidLoad and so viewSetup, which creates adapter_ and vm_ used
        // just below.
        view();
    }
    adapter_->update(songList_);
    view_->pagerView->reloadData();
    vm_->setItems(songList_, index_);
    vm_->play(index_);
    updateSongInfo();
    updateSkipButtons();
    updateFavouriteAndDownloadButtons();
}

void MusicPlayerVC::togglePlayPause() {
    // Before the one-time set-up there is no view model, and the command is dropped.
    if (vm_) {
        vm_->togglePlayPause();
    }
}

void MusicPlayerVC::stopPlayback() {
    if (vm_) {
        vm_->player().stop();
    }
}

void MusicPlayerVC::remoteControlReceived(const ui::Event& event) {
    if (vm_) {
        vm_->player().remoteControlReceived(event);
    }
}

void MusicPlayerVC::forgetList() {
    MusicPlayerPresenting::forgetList();
    if (vm_) {
        vm_->setItems({}, 0);
    }
}

void MusicPlayerVC::viewWillAppear(bool) {
    log(LogLevel::info, QStringLiteral("View will appear"));
    // If the last reported state was buffering, the spinner is put back on the play button when
    // the screen returns.
    if (playState_ && playState_->stateCase() == AudioPlayerState::buffering) {
        view_->playButton->setLoading(true);
    }
    updateSkipButtons();
    updateFavouriteAndDownloadButtons();
    updateSongInfo();
    if (const std::optional<SongDataModel> song = currentSong()) {
        updateDownloadState(*song);
    }
}

void MusicPlayerVC::viewDidAppear(bool) {
    if (currentSong()) {
        // Scrolls the pager to the current index, with animation.
        view_->pagerView->scrollToItem(int(index_), true);
    }
}

// The gradient runs across its layer and the layer is turned a quarter:
// laid out with width and height swapped about the centre, it covers the view.
void MusicPlayerVC::viewWillLayoutSubviews() {
    // For bounds of 390 by 844, the frame is 846 wide and 392 tall, centred on the view; turned a
    // quarter, it covers 392 by 846 around the same centre.
    const QRectF bounds = view_->bounds();
    // A point over on each side, so no edge shows through the smoothing.
    QRectF turned(0, 0, bounds.height() + 2, bounds.width() + 2);
    turned.moveCenter(bounds.center());
    gradientLayer_->setFrame(turned);
}

void MusicPlayerVC::pagerDidChange(const SongDataModel& song, qint64 index,
                                   const std::optional<QColor>& color) {
    // A page report for the song that is already current is ignored, so it does not restart that
    // song.
    if (index == index_) {
        return;
    }
    index_ = index;
    updateSkipButtons();
    updateFavouriteAndDownloadButtons();
    updateSongInfo();
    // The time label and slider are reset before the new song's first progress report arrives.
    view_->currentTimeLabel->setText(QStringLiteral("00:00"));
    view_->songSlider->setValue(0);
    vm_->play(index);
    showSongInfo(song, color);
    updateDownloadState(song);
}

void MusicPlayerVC::volumeDidChange(float volume) {
    // Assumes the view model exists, that is, the set-up has run.
    vm_->player().setVolume(volume);
}

}  // namespace varnoli
