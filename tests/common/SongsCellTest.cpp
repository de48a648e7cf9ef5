/*
 * Exercises SongsCell, the row cell used for songs and podcast episodes, through a fixture that
 * owns one cell laid out at 343 by 64. Helper functions build a song or an episode with fixed
 * fields, so each test varies only what it checks. The tests configure the cell and then read its
 * labels, hidden flags, callbacks and download look through RowLook. Stored downloads are written
 * with DatabaseHandler on the fixture's view context. Selection fading is driven by the fixture's
 * animator.
 */
#include "common/SongsCell.h"

#include "common/AppColor.h"
#include "common/CircularProgress.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "models/feature/PodcastAudioResponse.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/StackView.h"

#include "../ui/UiTest.h"
#include "RowLook.h"

#include <QLocale>

#include <memory>

namespace varnoli {
namespace {

// By default this makes a plain song of type S lasting 245 seconds. The id shapes the title,
// artist and play URL so that rows can be told apart.
SongDataModel song(const QString& id, const QString& type = QStringLiteral("S"),
                   const QString& duration = QStringLiteral("245")) {
    SongDataModel item;
    item.contentID = id;
    item.title = QStringLiteral("Song ") + id;
    item.artistname = QStringLiteral("Artist of ") + id;
    item.contentType = type;
    item.duration = duration;
    item.playURL = QStringLiteral("music/5101/") + id + QStringLiteral(".mp3");
    return item;
}

// The episode id 4102 later shows up as the cell's contentID. Only trackType and the creation date
// are varied by the tests.
TrackList episode(const QString& trackType, const QString& date) {
    TrackList track;
    track.id = 4102;
    track.name = QStringLiteral("Episode one");
    track.starring = QStringLiteral("The presenter");
    track.duration = QStringLiteral("25:30");
    track.ceateDate = date;
    track.contentType = QStringLiteral("PDJG");
    track.trackType = trackType;
    track.playURL = QStringLiteral("podcast/4102/1.mp3");
    return track;
}

class SongsCellTest : public test::UiTest {
protected:
    // Layout runs in the constructor so every test starts from a sized, laid-out cell.
    SongsCellTest() {
        cell->setFrame(QRectF(0, 0, 343, 64));
        cell->layoutIfNeeded();
    }

    test::RowLook look() const { return test::lookOf(*cell); }

    // The unique_ptr takes the pointer ui::make returns and deletes the cell after each test.
    std::unique_ptr<SongsCell> cell{ui::make<SongsCell>()};
};

TEST_F(SongsCellTest, SetsItsLookOnceBuilt) {
    EXPECT_FALSE(cell->clipsToBounds());
    EXPECT_EQ(cell->layer().cornerRadius(), 8);
    EXPECT_EQ(cell->layer().shadowColor(), AppColor::shadow());
    EXPECT_EQ(cell->layer().shadowOffset(), QPointF(0, 2.77));
    EXPECT_EQ(cell->layer().shadowRadius(), 6);
    EXPECT_EQ(cell->shadowView->layer().shadowRadius(), 4);
    EXPECT_EQ(cell->imageIV->layer().maskedCorners(), ui::Layer::TopLeft | ui::Layer::BottomLeft);
    EXPECT_TRUE(cell->imageIV->clipsToBounds());
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
    EXPECT_EQ(cell->durationLabel->textColor(), AppColor::textSecondary());
    EXPECT_EQ(look(), test::plainLook);
    EXPECT_EQ(cell->song, std::nullopt);
}

TEST_F(SongsCellTest, ShowsTheDurationByTheNormalisedContentType) {
    // The duration is trimmed and the type is matched without regard to case. " 245 \n" under type
    // s becomes 245 seconds, which shows as 4:05. 3600 seconds shows as 60:00, so minutes are
    // never rolled into hours. A value that is not a number shows 00:00. Both PD and PDJG show the
    // text as sent, and video or unknown types hide the line.
    const struct {
        const char* name;
        const char* type;
        const char* duration;
        std::optional<QString> shown;  // none: the duration line is hidden
    } cases[] = {
        {"song in lower case", "s", " 245 \n", QStringLiteral("4:05")},
        {"song of an hour", "S", "3600", QStringLiteral("60:00")},
        {"song without a number", "S", "four minutes", QStringLiteral("00:00")},
        {"podcast as sent", "PD", "25:30", QStringLiteral("25:30")},
        {"podcast with a show code", "PDJG", "25:30", QStringLiteral("25:30")},
        {"video", "V", "245", std::nullopt},
        {"unknown", "Q", "245", std::nullopt},
    };
    for (const auto& c : cases) {
        // One cell is reconfigured for every case, so each result must not depend on the previous
        // case.
        cell->configure(song(QStringLiteral("1"), QString::fromUtf8(c.type), QString::fromUtf8(c.duration)));
        EXPECT_EQ(cell->durationStack->isHidden(), !c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(cell->durationLabel->text(), *c.shown) << c.name;
        }
    }
}

TEST_F(SongsCellTest, ShowsTheSongsTextsAndHidesAMissingSubtitle) {
    SongDataModel item = song(QStringLiteral("7"));
    cell->configure(item);
    EXPECT_EQ(cell->titleLabel->text(), "Song 7");
    EXPECT_EQ(cell->subtitleLabel->text(), "Artist of 7");
    EXPECT_FALSE(cell->subtitleLabel->isHidden());
    EXPECT_EQ(cell->song->contentID, "7");

    // A missing artist hides the subtitle rather than showing empty text.
    item.artistname.reset();
    cell->configure(item);
    EXPECT_TRUE(cell->subtitleLabel->isHidden());
}

TEST_F(SongsCellTest, WritesAnEpisodesDateBeforeItsDuration) {
    // The default locale is saved and then set to English (UK) so weekday and month names are
    // fixed. It is restored after the loop.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // A year-month-day date is written as weekday, day, month and year, then joined to the
    // duration with a bullet. An empty date, or one written another way, leaves only the duration.
    const struct {
        const char* date;
        const char* line;
    } cases[] = {
        {"2021-05-01", "Sat, 1 May 2021 \u2022 25:30"},
        {"", "25:30"},
        {"01/05/2021", "25:30"},
    };
    for (const auto& c : cases) {
        cell->configure(episode(QString(), QString::fromUtf8(c.date)));
        EXPECT_EQ(cell->durationLabel->text(), QString::fromUtf8(c.line)) << c.date;
    }
    // Restored so that later tests run under the original locale.
    QLocale::setDefault(before);
    EXPECT_EQ(cell->titleLabel->text(), "Episode one");
    EXPECT_EQ(cell->subtitleLabel->text(), "The presenter");
    // The episode's numeric id 4102 becomes the song's contentID as text.
    EXPECT_EQ(cell->song->contentID, "4102");
    EXPECT_EQ(cell->song->playURL, "podcast/4102/1.mp3");
}

TEST_F(SongsCellTest, MarksALiveEpisodeInPlaceOfTheMoreArea) {
    // Only the exact trackType LM counts as live. An empty type and LMX, which merely starts with
    // LM, both keep the more area.
    for (const char* type : {"LM", "", "LMX"}) {
        cell->configure(episode(QString::fromUtf8(type), QString()));
        const bool live = QLatin1String(type) == QLatin1String("LM");
        EXPECT_EQ(cell->liveIV->isHidden(), !live) << type;
        EXPECT_EQ(cell->moreView->isHidden(), live) << type;
    }
}

TEST_F(SongsCellTest, CallerTuneButtonFollowsTheSongAndPassesIt) {
    QList<std::optional<SongDataModel>> asked;
    // The callback receives the cell's current song, which is empty before any configure.
    cell->onRBT = [&asked](const std::optional<SongDataModel>& item) { asked << item; };
    test::tap(cell->rbtButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(), std::nullopt);

    SongDataModel tune = song(QStringLiteral("3"));
    tune.isRBT = true;
    cell->configure(tune);
    EXPECT_FALSE(cell->rbtButton->isHidden());
    test::tap(cell->rbtButton);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.back()->contentID, "3");

    // An episode leaves the button as it was.
    cell->configure(episode(QString(), QString()));
    EXPECT_FALSE(cell->rbtButton->isHidden());
    // A song without isRBT hides the button again.
    cell->configure(song(QStringLiteral("4")));
    EXPECT_TRUE(cell->rbtButton->isHidden());

    int menus = 0;
    // onMoreMenu takes no argument, and one tap makes one call.
    cell->onMoreMenu = [&menus] { ++menus; };
    test::tap(cell->moreButton);
    EXPECT_EQ(menus, 1);
}

TEST_F(SongsCellTest, ShowsTheStoredDownloadAndDropsItOnReuse) {
    // A download stored for id 9 before configure is what turns the mark on.
    DatabaseHandler{viewContext()}.saveSong(song(QStringLiteral("9")));
    cell->configure(song(QStringLiteral("9")));
    EXPECT_EQ(look(), test::downloadedLook);

    // prepareForReuse clears the download look but, as the next check shows, not the texts.
    cell->prepareForReuse();
    EXPECT_EQ(look(), test::plainLook);
    EXPECT_EQ(cell->titleLabel->text(), "Song 9");  // kept until the next configure

    // Configuring 9 and then 10 shows that a later configure drops the earlier download look.
    cell->configure(song(QStringLiteral("9")));
    cell->configure(song(QStringLiteral("10")));
    EXPECT_EQ(look(), test::plainLook);
}

TEST_F(SongsCellTest, TintsWhileTouchedAndFadesASelection) {
    // Highlighting tints the shadow view at alpha 0.2 without touching the title colour. Removing
    // the highlight clears the tint at once.
    cell->setHighlighted(true);
    EXPECT_NEAR(cell->shadowView->backgroundColor().alphaF(), 0.2, 1e-4);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
    cell->setHighlighted(false);
    EXPECT_EQ(cell->shadowView->backgroundColor().alpha(), 0);

    cell->setSelected(true);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::accent());
    EXPECT_NEAR(cell->shadowView->backgroundColor().alphaF(), 0.2, 1e-4);
    // Selection shows the same tint, and the animator fades it to zero within 200 ms. The title
    // colour changes back only through setSelected(false).
    animator().advance(std::chrono::milliseconds(200));
    EXPECT_EQ(cell->shadowView->backgroundColor().alpha(), 0);
    cell->setSelected(false);
    EXPECT_EQ(cell->titleLabel->textColor(), AppColor::textPrimary());
}

}  // namespace
}  // namespace varnoli
