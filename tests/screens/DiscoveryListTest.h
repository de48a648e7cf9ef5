#pragma once

#include "../coordinator/CoordinatorTest.h"
#include "RecordingToasts.h"

#include "common/DiscoveryListVC.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"
#include "ui/Toast.h"

#include <QList>

namespace varnoli::test {

// A discovery list opened on the host's stack, its toasts recorded, on a
// window of a width a test picks.
class DiscoveryListTest : public CoordinatorTest {
protected:
    // The pages a list opens show as placeholders, so a test reads what was
    // handed over.
    DiscoveryListTest() {
        showPlaceholder<ArtistDetailsVCValues>();
        showPlaceholder<AlbumDetailsVCValues>();
        showPlaceholder<PodcastAudioVCValues>();
        showPlaceholder<SearchVCValues>();
    }
    ~DiscoveryListTest() override { ui::Screen::setSize(ui::Screen::defaultSize); }

    // The library window, and the host's window with it, `width` points wide.
    void setScreenWidth(double width) {
        ui::Screen::setSize(QSizeF(width, ui::Screen::defaultSize.height()));
        tabs->view()->setFrame(QRectF(QPointF(0, 0), ui::Screen::size()));
        tabs->view()->layoutIfNeeded();
    }

    // The screen on top of the stack, laid out.
    template <class Screen>
    Screen* shownOnTop() {
        tabs->view()->layoutIfNeeded();
        return dynamic_cast<Screen*>(top());
    }

    // Pushes a screen the factory makes, as a route would.
    template <class Values>
    void push(Values values) {
        navigation->pushViewController(ScreenFactory::shared().make(std::move(values), coordinator).release(),
                                       false);
        tabs->view()->layoutIfNeeded();
    }

    static QSizeF itemSize(ui::CollectionView& collection, const ui::IndexPath& path) {
        const std::optional<QRectF> frame = collection.frameForItem(path);
        return frame ? frame->size() : QSizeF();
    }

    RecordingToasts& toasts() { return dynamic_cast<RecordingToasts&>(ui::ToastPresenter::current()); }

private:
    ScopedService<ui::ToastPresenter> toasts_{std::make_unique<RecordingToasts>()};
};

}  // namespace varnoli::test
