// A small host application that embeds the library the way a real host does.
// It serves the outside services from the in-process stub provider unless
// VARNOLI_API_BASE_URL points elsewhere, and opens the library's home once
// signed in. With --tour DIR it walks a scripted tour, writes a screenshot
// of each step into DIR, the stub's request log into DIR/requests.log and
// its listening-history reports into DIR/listening-history.txt, and quits.
#include "DemoTour.h"
#include "HostWindow.h"

#include <varnoli/VarnoliZR.h>

#include "StubProvider.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

// Writes a line for each request the tour made of the stub that `line`
// keeps, for checking the tour afterwards: the home feed's pages, one
// listening-history report per song left.
void writeRequests(
    const varnoli::stub::StubProvider& provider, const QString& path,
    const std::function<std::optional<std::string>(const varnoli::stub::RecordedRequest&)>& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    for (const varnoli::stub::RecordedRequest& request : provider.requests()) {
        if (const std::optional<std::string> text = line(request)) {
            file.write(QByteArray::fromStdString(*text + '\n'));
        }
    }
}

std::optional<std::string> everyRequest(const varnoli::stub::RecordedRequest& request) {
    return request.method + ' ' + request.target;
}

std::optional<std::string> listeningHistory(const varnoli::stub::RecordedRequest& request) {
    const bool history = request.method == "POST" && (request.path.ends_with("/UserHistory") ||
                                                      request.path.ends_with("/PodcastUserHistoryV3"));
    if (!history) {
        return std::nullopt;
    }
    return request.path + ' ' + request.body;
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

    // A tour starts from an empty library and host store, so what it shows
    // never depends on an earlier run.
    std::optional<QTemporaryDir> tourHome;
    if (parser.isSet(tourOption)) {
        tourHome.emplace();
        qputenv("XDG_DATA_HOME", QFile::encodeName(tourHome->filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tourHome->filePath(QStringLiteral("config"))));
    }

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
        const QDir folder(parser.value(tourOption));
        writeRequests(provider, folder.filePath(QStringLiteral("requests.log")), everyRequest);
        writeRequests(provider, folder.filePath(QStringLiteral("listening-history.txt")), listeningHistory);
    }
    return status;
}
