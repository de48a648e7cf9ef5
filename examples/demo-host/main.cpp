// A small host application that embeds the library the way a real host does.
// It serves the outside services from the in-process stub provider unless
// VARNOLI_API_BASE_URL points elsewhere, and opens the library's home once
// signed in. With --tour DIR it walks a scripted tour, writes a screenshot
// of each step into DIR and quits.
#include "DemoTour.h"
#include "HostWindow.h"

#include <varnoli/VarnoliZR.h>

#include "StubProvider.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void useStubProvider(varnoli::stub::StubProvider& provider) {
    if (qEnvironmentVariableIsSet("VARNOLI_API_BASE_URL")) {
        return;
    }
    if (!provider.start()) {
        std::fprintf(stderr, "varnoli-demo: the stub provider could not start\n");
        std::exit(1);
    }
    qputenv("VARNOLI_API_BASE_URL", provider.apiBaseUrl().c_str());
    qputenv("VARNOLI_RBT_BASE_URL", provider.rbtBaseUrl().c_str());
    qputenv("VARNOLI_ARTIST_INFO_BASE_URL", provider.artistInfoBaseUrl().c_str());
}

// The listening history the tour left in the stub's log, one report a line,
// so a tour can be checked for one report per song left.
void writeListeningHistory(const varnoli::stub::StubProvider& provider, const QDir& folder) {
    QFile file(folder.filePath(QStringLiteral("listening-history.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    for (const varnoli::stub::RecordedRequest& request : provider.requests()) {
        if (request.method == "POST" &&
            (request.path.ends_with("/UserHistory") || request.path.ends_with("/PodcastUserHistoryV3"))) {
            file.write(QByteArray::fromStdString(request.path + " " + request.body + "\n"));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VarnoliDemo"));
    QApplication::setApplicationName(QStringLiteral("varnoli-demo"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption tourOption(
        QStringLiteral("tour"), QStringLiteral("Walk the scripted tour, saving screenshots to <dir>."),
        QStringLiteral("dir"));
    const QCommandLineOption tokenOption(QStringLiteral("token"),
                                         QStringLiteral("User token to sign in with."),
                                         QStringLiteral("token"), QStringLiteral("demo-user-token"));
    parser.addOption(tourOption);
    parser.addOption(tokenOption);
    parser.process(app);

    varnoli::stub::StubProvider provider;
    useStubProvider(provider);

    auto window = std::make_shared<HostWindow>();
    window->show();

    std::optional<DemoTour> tour;
    if (parser.isSet(tourOption)) {
        tour.emplace(*window, QDir(parser.value(tourOption)));
    }

    varnoli::VarnoliZR::shared().initialize(parser.value(tokenOption), window);
    const int status = QApplication::exec();
    if (tour) {
        writeListeningHistory(provider, QDir(parser.value(tourOption)));
    }
    return status;
}
