/*
 * Checks the text lookups for player messages and the current-date string: localized maps a
 * PlayerMessageKey to its table text, localizedText gives back an unknown key unchanged, and
 * currentDateString gives local time as "yyyy-MM-dd HH:mm:ss".
 */
#include "core/CurrentDateString.h"
#include "core/LocalizedText.h"
#include "core/PlayerMessageKey.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace varnoli {
namespace {

TEST(PlayerMessages, ComeFromTheLibrarysStringTable) {
    const std::pair<PlayerMessageKey, const char*> cases[] = {
        {PlayerMessageKey::unableToGetPlayUrl, "This track can't be played right now. Please try again."},
        {PlayerMessageKey::needsPro, "This track needs a premium subscription."},
        {PlayerMessageKey::sessionInvalid, "Your session has expired. Please sign in again."},
        {PlayerMessageKey::nowPlaying, "Now Playing"},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(localized(key), QString::fromUtf8(text));
    }
}

TEST(PlayerMessages, AKeyWithoutATextGivesTheKeyItself) {
    EXPECT_EQ(localizedText(QStringLiteral("NoSuchKey")), "NoSuchKey");
    EXPECT_EQ(localizedText(QStringLiteral("unableToGetPlayUrl")), "unableToGetPlayUrl")
        << "keys match exactly";
}

TEST(CurrentDate, IsLocalTimeToTheSecond) {
    // The one-second margin on each side absorbs the milliseconds the text drops.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = currentDateString();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(parsed.isValid()) << text.toStdString();
    // 10 date characters, a space and 8 time characters make 19.
    EXPECT_EQ(text.size(), 19);
    EXPECT_LE(before, parsed.addSecs(1));
    EXPECT_GE(after, parsed);
}

}  // namespace
}  // namespace varnoli
