#include "ComponentsPage.h"

#include "common/AppColor.h"
#include "common/CircularProgress.h"
#include "common/SongsCell.h"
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
    song.playURL = QStringLiteral("music/5101/") + id + QStringLiteral(".mp3");
    return song;
}

// Stacks rows as a list shows them.
class RowsView : public ui::View {
protected:
    void layoutSubviews() override {
        double y = 0;
        for (ui::View* row : subviews()) {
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
    auto* running = qobject_cast<SongsCell*>(rows->subviews()[1]);
    running->progressView->setProgress(0.62, false);
    running->progressView->setHidden(false);
    running->moreButton->setHidden(true);
    qobject_cast<SongsCell*>(rows->subviews()[2])->downloadMarkIV->setHidden(false);
    return rows;
}

// Rings at a start, midway and full, side by side.
class RingsView : public ui::View {
public:
    RingsView() {
        for (const double progress : {0.1, 0.62, 1.0}) {
            auto* ring = new CircularProgress;
            ring->setBackgroundShapeColor(AppColor::inactiveFill());
            ring->setPercentColor(AppColor::textSecondary());
            ring->setFont(ui::Font::system(14, ui::Font::Weight::Medium));
            ring->setLineWidth(6);
            ring->setProgress(progress, false);
            addSubview(ring);
        }
    }

protected:
    void layoutSubviews() override {
        const double side = bounds().height();
        const QList<ui::View*> rings = subviews();
        const double gap = (bounds().width() - side * double(rings.size())) / double(rings.size() + 1);
        for (qsizetype index = 0; index < rings.size(); ++index) {
            rings[index]->setFrame(QRectF(gap + double(index) * (side + gap), 0, side, side));
        }
    }
};

}  // namespace

ComponentsPage::ComponentsPage() {
    setTitle(QStringLiteral("Components"));
}

QList<ComponentsPage::Section> ComponentsPage::sections() {
    return {
        {QStringLiteral("Song rows"), 3 * kRowHeight + 2 * kRowSpacing, songRows},
        {QStringLiteral("Download ring"), 88, [] { return new RingsView; }},
    };
}

void ComponentsPage::loadView() {
    auto* page = new SectionsView;
    page->setBackgroundColor(AppColor::background());
    for (const Section& section : sections()) {
        page->add(section.title, section.make(), section.height);
    }
    setView(page);
}
