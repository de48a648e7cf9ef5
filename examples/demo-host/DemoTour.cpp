#include "DemoTour.h"

#include "ComponentsPage.h"
#include "HostWindow.h"

#include <varnoli/VarnoliZR.h>

#include "ui/NavigationController.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>

namespace {

using varnoli::VarnoliZR;
using varnoli::ui::PopupPresentation;

constexpr int kPoll = 50;
// Long enough for a push, a presentation or the bar to finish moving.
constexpr int kSettle = 500;
constexpr int kStepLimit = 15000;

QString contentCode(const char* text) {
    return QString::fromLatin1(QByteArray(text).toBase64());
}

}  // namespace

DemoTour::DemoTour(HostWindow& window, QDir folder) : window_(window), folder_(std::move(folder)) {
    folder_.mkpath(QStringLiteral("."));
    window_.onSignIn = [this](bool signedIn) {
        shoot(QStringLiteral("sign-in"));
        if (!signedIn) {
            QApplication::exit(1);
            return;
        }
        run(steps());
    };
}

QList<DemoTour::Step> DemoTour::steps() {
    auto* nav = window_.navigation();
    auto* tabs = window_.tabs();
    const auto onTop = [this](const char* screen) {
        return [this, screen] { return topTitle() == QLatin1String(screen); };
    };
    const auto openCode = [nav, tabs](const char* text) {
        return [nav, tabs, text] { VarnoliZR::shared().openRC(contentCode(text), nav, tabs); };
    };
    return {
        // The host opens the library's home as soon as it is signed in.
        {QStringLiteral("home"), [] {}, onTop("HomeVC")},
        {QStringLiteral("section"), openCode("PT1001_patch"), onTop("PopularAlbumTopTrendingVC")},
        {QStringLiteral("album"), openCode("5101_R"), onTop("AlbumDetailsVC")},
        {QStringLiteral("more-menu"), [this] { moreMenu_.present(); }, [this] { return moreMenu_.shown(); }},
        {QStringLiteral("podcast-episode"),
         [this, openEpisode = openCode("4102_PDJG")] {
             moreMenu_.finish();
             openEpisode();
         },
         onTop("PodcastAudioVC")},
        {QStringLiteral("search"), [this, nav, tabs] { search_.open(nav, tabs); },
         [this] { return search_.showsTrending(); }},
        {QStringLiteral("search-results"), [this] { search_.search(QStringLiteral("Nila")); },
         [this] { return search_.showsResults(3); }},
        {QStringLiteral("search-hit"), [this] { search_.tapFirstHit(); }, onTop("ArtistDetailsVC")},
        {QStringLiteral("player"),
         [nav, tabs] { VarnoliZR::shared().openRadio(QStringLiteral("6101"), nav, tabs); },
         [tabs] { return tabs->popup().state() == PopupPresentation::State::Closed; }},
        {QStringLiteral("player-open"), [tabs] { tabs->popup().open(true); },
         [tabs] { return tabs->popup().state() == PopupPresentation::State::Open; }},
        // Back through the library's screens to the host's own, where the session ends.
        {QStringLiteral("back-in-the-host"),
         [this, nav, tabs] {
             tabs->popup().close(false);
             auto* taps = new QTimer(this);
             connect(taps, &QTimer::timeout, this, [this, nav, taps] {
                 if (nav->topViewController() == nav->viewControllers().first()) {
                     taps->deleteLater();
                 } else {
                     tapBack();
                 }
             });
             taps->start(kSettle);
         },
         [nav] { return nav->topViewController() == nav->viewControllers().first(); }},
        // Not a screen of the library: its shared pieces side by side.
        {QStringLiteral("components"),
         [nav] { nav->pushViewController(new ComponentsPage(ComponentsPage::Page::ListPieces), false); },
         onTop("Components")},
        {QStringLiteral("indicators"),
         [nav] { nav->pushViewController(new ComponentsPage(ComponentsPage::Page::Indicators), false); },
         onTop("Indicators")},
    };
}

void DemoTour::run(QList<Step> remaining) {
    if (remaining.isEmpty()) {
        QApplication::exit(0);
        return;
    }
    const Step step = remaining.takeFirst();
    step.act();
    auto* poll = new QTimer(this);
    auto waited = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, this, [this, poll, waited, step, remaining] {
        *waited += kPoll;
        if (*waited > kStepLimit) {
            std::fprintf(stderr, "varnoli-demo: the tour step \"%s\" did not finish\n",
                         qPrintable(step.name));
            QApplication::exit(2);
            return;
        }
        if (!step.done()) {
            return;
        }
        poll->deleteLater();
        QTimer::singleShot(kSettle, this, [this, step, remaining] {
            shoot(step.name);
            run(remaining);
        });
    });
    poll->start(kPoll);
}

void DemoTour::shoot(const QString& name) {
    const QString file =
        folder_.filePath(QStringLiteral("%1-%2.png").arg(++shots_, 2, 10, QLatin1Char('0')).arg(name));
    window_.grab().save(file);
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
}

// The library's screens show their own title; the host's show theirs.
QString DemoTour::topTitle() const {
    const auto* top = window_.navigation()->topViewController();
    return top != nullptr ? top->title() : QString();
}

// A tap where the library's screens keep their back button.
void DemoTour::tapBack() {
    const QPoint at(40, 26);
    QWidget* target = window_.childAt(at);
    if (target == nullptr) {
        return;
    }
    const QPointF local = target->mapFrom(&window_, at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, window_.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}
