#include "coordinator/ScreenFactory.h"
#include "coordinator/ScreenValues.h"

#include <gtest/gtest.h>

#include <QDirIterator>

namespace varnoli::test {
namespace {

// The screen classes that live in src/screens/, by the name of their header.
QStringList screenClassesInSources() {
    QStringList classes;
    QDirIterator headers(QStringLiteral(VARNOLI_SOURCE_DIR "/screens"), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        classes << headers.nextFileInfo().completeBaseName();
    }
    return classes;
}

// A screen that exists but was never registered would silently show its
// placeholder: every routed screen class with a header must have a maker.
TEST(ScreenRegistration, EveryBuiltScreenHasAMaker) {
    const QStringList built = screenClassesInSources();
    const QStringList registered = ScreenFactory::makeDefault()->registeredClassNames();
    std::apply(
        [&](auto... values) {
            for (const char* className : {decltype(values)::className...}) {
                const QString name = QString::fromLatin1(className);
                if (built.contains(name)) {
                    EXPECT_TRUE(registered.contains(name))
                        << "no maker registered for " << name.toStdString();
                }
            }
        },
        RoutedScreenValues{});
}

}  // namespace
}  // namespace varnoli::test
