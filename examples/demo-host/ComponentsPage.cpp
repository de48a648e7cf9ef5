/*
 * Builds a demo page of titled sections showing either list pieces or loading indicators, each
 * filled with fixed sample data and frozen in a set state. sections() maps a Page to a title, a
 * fixed height and a factory for each section. loadView() creates a SectionsView and calls each
 * factory in order. Layout is done by small View subclasses: SectionsView stacks title and content
 * pairs, RowsView stacks rows, and SideBySideView spreads same-width items across the width. A
 * content view's own size never affects the page, since every height comes from sections().
 */
#include "ComponentsPage.h"

#include "common/AppColor.h"
#include "common/CircularCellCV.h"
#include "common/CircularProgress.h"
#include "common/CommonFooter.h"
#include "common/SongsCell.h"
#include "common/indicators/BallPulseIndicator.h"
#include "common/indicators/BallSpinFadeIndicator.h"
#include "common/indicators/LineScaleIndicator.h"
#include "common/indicators/LoadingButton.h"
#include "common/indicators/MaterialLoadingIndicator.h"
#include "models/ArtistDataModel.h"
#include "platform/ServiceConfig.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QUrl>

namespace {

using namespace varnoli;

constexpr double kMargin = 16;
constexpr double kRowHeight = 64;
constexpr double kRowSpacing = 12;

// Title over content, section after section.
class SectionsView : public ui::View {
public:
    // The title and content are appended as a pair, so subviews alternate title, content, and
    // heights_ holds one height per pair; layoutSubviews relies on this order.
    void add(const QString& title, ui::View* content, double height) {
        auto* label = new ui::Label;
        label->setText(title);
        label->setFont(ui::Font::system(17, ui::Font::Weight::Semibold));
        label->setTextColor(AppColor::textPrimary());
        addSubview(label);
        addSubview(content);
        heights_ << height;
    }

protected:
    void layoutSubviews() override {
        const double width = bounds().width() - 2 * kMargin;
        const QList<ui::View*> views = subviews();
        double y = 24;
        // Subview 2k is a title and 2k+1 its content, sized from heights_[k]. With heights 44 and
        // 44, the first title sits at y 24, its content at 56, and the next title at 56 + 44 + 24
        // = 124. An unpaired trailing view is never placed.
        for (qsizetype index = 0; index + 1 < views.size(); index += 2) {
            views[index]->setFrame(QRectF(kMargin, y, width, 24));
            y += 32;
            views[index + 1]->setFrame(QRectF(kMargin, y, width, heights_[index / 2]));
            y += heights_[index / 2] + 24;
        }
    }

private:
    QList<double> heights_;
};

// A picture of the stub provider's, by the item it stands for.
QString artwork(const char* item) {
    const QUrl api(platform::ServiceConfig::current().apiBaseUrl);
    // Keeps the scheme, host and port of the API base URL and drops its path and query, then
    // appends the image path with <$size$> left unfilled.
    return api.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString() +
           QStringLiteral("/media/images/<$size$>/") + QLatin1String(item) + QStringLiteral(".png");
}

SongDataModel demoSong(const QString& id, const QString& title, const QString& artist, const char* picture) {
    SongDataModel song;
    song.contentID = id;
    song.title = title;
    song.artistname = artist;
    song.duration = QStringLiteral("245");
    song.image = artwork(picture);
    // The play URL is a relative path built from the song id.
    song.playURL = QStringLiteral("music/5101/") + id + QStringLiteral(".mp3");
    return song;
}

// Stacks rows as a list shows them.
class RowsView : public ui::View {
protected:
    void layoutSubviews() override {
        double y = 0;
        for (ui::View* row : subviews()) {
            // Every row gets the full width and a fixed height of 64, with 12 between rows, so
            // three rows take 3 * 64 + 2 * 12 = 216, the height sections() gives this section.
            row->setFrame(QRectF(0, y, bounds().width(), kRowHeight));
            y += kRowHeight + kRowSpacing;
        }
    }
};

// The row in its three download looks. The looks a download drives are set
// as its handlers would set them, so the page needs no transfer.
ui::View* songRows() {
    auto* rows = new RowsView;
    const SongDataModel songs[] = {
        demoSong(QStringLiteral("90001"), QStringLiteral("Harbour Lights"), QStringLiteral("Mira Solen"),
                 "track/71001"),
        demoSong(QStringLiteral("90002"), QStringLiteral("Northbound"), QStringLiteral("The Lanterns"),
                 "track/71002"),
        demoSong(QStringLiteral("90003"), QStringLiteral("Paper Skies"), QStringLiteral("Ada Quill"),
                 "track/71003"),
    };
    for (const SongDataModel& song : songs) {
        auto* row = ui::make<SongsCell>();
        row->configure(song);
        rows->addSubview(row);
    }
    // Rows are picked by index in insertion order. The second row shows a download at 62% with its
    // more button hidden, and the third shows the downloaded mark.
    auto* running = qobject_cast<SongsCell*>(rows->subviews()[1]);
    running->progressView->setProgress(0.62, false);
    running->progressView->setHidden(false);
    running->moreButton->setHidden(true);
    qobject_cast<SongsCell*>(rows->subviews()[2])->downloadMarkIV->setHidden(false);
    return rows;
}

// Views of one width side by side, spread evenly over the page's width.
class SideBySideView : public ui::View {
public:
    explicit SideBySideView(double itemWidth) : itemWidth_(itemWidth) {}

protected:
    void layoutSubviews() override {
        const QList<ui::View*> items = subviews();
        const double count = double(items.size());
        // The gaps are equal between items and at both ends. With width 360 and three items 80
        // wide, (360 - 240) / 4 = 30, so items sit at x 30, 140 and 250. Items wider than the page
        // give a negative gap and overlap.
        const double gap = (bounds().width() - itemWidth_ * count) / (count + 1);
        for (qsizetype index = 0; index < items.size(); ++index) {
            items[index]->setFrame(
                QRectF(gap + double(index) * (itemWidth_ + gap), 0, itemWidth_, bounds().height()));
        }
    }

private:
    double itemWidth_;
};

constexpr double kRingSide = 88;

// Rings at a start, midway and full.
ui::View* rings() {
    auto* view = new SideBySideView(kRingSide);
    // Three rings at 10%, 62% and full, set without animation.
    for (const double progress : {0.1, 0.62, 1.0}) {
        auto* ring = new CircularProgress;
        ring->setBackgroundShapeColor(AppColor::inactiveFill());
        ring->setPercentColor(AppColor::textSecondary());
        ring->setFont(ui::Font::system(14, ui::Font::Weight::Medium));
        ring->setLineWidth(6);
        ring->setProgress(progress, false);
        view->addSubview(ring);
    }
    return view;
}

constexpr double kTileWidth = 80;

ArtistDataModel demoArtist(const QString& name, const char* picture) {
    ArtistDataModel artist;
    artist.artistName = name;
    artist.image = artwork(picture);
    return artist;
}

// Round artist tiles as the home rows and artist lists show them.
ui::View* roundTiles() {
    auto* view = new SideBySideView(kTileWidth);
    for (const ArtistDataModel& artist : {demoArtist(QStringLiteral("Mira Solen"), "artist/61001"),
                                          demoArtist(QStringLiteral("The Lanterns"), "artist/61002"),
                                          demoArtist(QStringLiteral("Ada Quill"), "artist/61003")}) {
        auto* tile = ui::make<CircularCellCV>();
        tile->configure(artist);
        view->addSubview(tile);
    }
    return view;
}

constexpr double kSpinnerSide = 44;

// A few of the spinners, running, and a loading button mid-load.
ui::View* spinners() {
    auto* view = new SideBySideView(kSpinnerSide);
    auto* material = new MaterialLoadingIndicator;
    // The material indicator is also kept by its own pointer so that setup() can be called on it
    // after the loop has set its colour.
    const QList<LBIndicator*> indicators = {new BallPulseIndicator, new BallSpinFadeIndicator,
                                            new LineScaleIndicator, material};
    for (LBIndicator* indicator : indicators) {
        indicator->setColor(AppColor::accent());
        // The radius is half of kSpinnerSide, the width SideBySideView gives each spinner.
        indicator->setRadius(kSpinnerSide / 2);
        view->addSubview(indicator);
    }
    // The arc takes its colour when it is set up.
    material->setup();
    // Animation starts only after every indicator is in the view and the arc has been set up.
    for (LBIndicator* indicator : indicators) {
        indicator->startAnimating();
    }
    return view;
}

constexpr double kButtonHeight = 44;

ui::View* loadingButton() {
    auto* view = new SideBySideView(200);
    auto* button = new LoadingButton;
    button->setTitle(QStringLiteral("Download"));
    button->setTitleColor(AppColor::white());
    button->setBgColor(AppColor::accent());
    button->setCornerRadius(kButtonHeight / 2);
    // The spinner's size follows the button's height when loading starts.
    button->setFrame(QRectF(0, 0, 200, kButtonHeight));
    view->addSubview(button);
    button->startLoading(false);
    return view;
}

}  // namespace

ComponentsPage::ComponentsPage(Page page) : page_(page) {
    // Any page other than ListPieces gets the indicators title.
    setTitle(page == Page::ListPieces ? QStringLiteral("Components") : QStringLiteral("Indicators"));
}

QList<ComponentsPage::Section> ComponentsPage::sections(Page page) {
    if (page == Page::Indicators) {
        return {
            {QStringLiteral("Spinners"), kSpinnerSide, spinners},
            {QStringLiteral("Loading button"), kButtonHeight, loadingButton},
            {QStringLiteral("List footer"), 40, [] { return new CommonFooter; }},
        };
    }
    return {
        {QStringLiteral("Song rows"), 3 * kRowHeight + 2 * kRowSpacing, songRows},
        {QStringLiteral("Download ring"), kRingSide, rings},
        {QStringLiteral("Round tiles"), kTileWidth + 28, roundTiles},
    };
}

void ComponentsPage::loadView() {
    // The factories run on each load, so every load creates fresh views with sample data and newly
    // started animations.
    auto* page = new SectionsView;
    page->setBackgroundColor(AppColor::background());
    for (const Section& section : sections(page_)) {
        page->add(section.title, section.make(), section.height);
    }
    setView(page);
}
