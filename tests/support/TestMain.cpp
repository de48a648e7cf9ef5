// Shared main of every test binary: an offscreen QApplication and a private
// settings and data folder, so tests never touch the developer's own files.
#include "base/ServiceContext.h"
#include "platform/LibraryPaths.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// Every test starts from fresh services: what one test left in the shared
// store stack, the HTTP client or the player never reaches the next.
class FreshServicesPerTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { varnoli::ServiceContext::current().teardown(); }
};

}  // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshServicesPerTest);
    return RUN_ALL_TESTS();
}
