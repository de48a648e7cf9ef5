// Shared main of every benchmark program: an offscreen application, the
// GStreamer media backend, and settings and library folders of the run's own,
// never the developer's. The program's summary line comes last.
#include "Summary.h"
#include "coordinator/ScreenFactory.h"
#include "entry/LibraryScreens.h"
#include "platform/LibraryPaths.h"
#include "platform/media/qt/QtMediaPlayer.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    varnoli::platform::pinGStreamerMediaBackend();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    varnoli::platform::LibraryPaths::setRoot(folder.path());
    // Composed as the library's entry composes it.
    varnoli::ScreenFactory::setDefaultScreens(&varnoli::registerLibraryScreens);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::fflush(stdout);
    varnoli::bench::printSummaries();
    benchmark::Shutdown();
    return 0;
}
