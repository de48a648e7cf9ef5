// Shared main of every test binary: an offscreen QApplication, and for every
// test fresh services over a settings and data folder of its own, so tests
// never touch the developer's files nor what another test left behind.
#include "base/ServiceContext.h"
#include "coordinator/ScreenFactory.h"
#include "entry/LibraryScreens.h"
#include "platform/LibraryPaths.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

namespace {

class FreshLibraryPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           folder_->filePath(QStringLiteral("settings")));
        varnoli::platform::LibraryPaths::setRoot(folder_->filePath(QStringLiteral("library")));
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        varnoli::ServiceContext::current().teardown();
        varnoli::platform::LibraryPaths::setRoot(QString());
        folder_.reset();
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VarnoliTests"));
    QApplication::setApplicationName(QStringLiteral("varnoli-tests"));

    // Tests compose the library as its entry does.
    varnoli::ScreenFactory::setDefaultScreens(&varnoli::registerLibraryScreens);

    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLibraryPerTest);
    return RUN_ALL_TESTS();
}
