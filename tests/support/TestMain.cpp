// Shared main of every test binary: an offscreen QApplication and a private
// settings and data folder, so tests never touch the developer's own files.
#include "platform/LibraryPaths.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VarnoliTests"));
    QApplication::setApplicationName(QStringLiteral("varnoli-tests"));

    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QTemporaryDir libraryDir;
    varnoli::platform::LibraryPaths::setRoot(libraryDir.path());

    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
