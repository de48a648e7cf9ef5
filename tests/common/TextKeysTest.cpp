/*
 * Checks how text keys become string-table keys and texts. tableKey upper-cases the first letter
 * of an enumeration case's raw value. localized looks that key up in the Localizable.json resource
 * and falls back to the key itself when the table has no entry. Each enumeration lists its raw
 * values through a TextKeyRawValues specialisation. That lets the test gather every key and
 * compare the set with the table's keys in both directions.
 */
#include "common/TextKeys.h"
#include "core/LibraryResources.h"
#include "core/PlayerMessageKey.h"
#include "screens/search/SearchSectionKey.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace varnoli {

// A key the string table does not have.
enum class UnlistedKey { neverTranslated };

// Supplies the single raw value that tableKey works from for this enumeration's one case.
template <>
struct TextKeyRawValues<UnlistedKey> {
    static constexpr QStringView values[] = {u"neverTranslated"};
};

namespace {

// Only the first letter changes. Inner capitals and odd spellings are kept, a value that already
// starts upper-case is unchanged, and an empty value stays empty.
TEST(TextKeys, AKeyIsTheRawValueWithItsFirstLetterUpperCased) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"seeAll", "SeeAll"},
        {u"addtoFavourites", "AddtoFavourites"},
        {u"moreEpissode", "MoreEpissode"},
        {u"CreateNewPlaylist", "CreateNewPlaylist"},
        {u"x", "X"},
        {u"", ""},
    };
    for (const auto& [value, key] : cases) {
        EXPECT_EQ(tableKey(QStringView(value)), QString::fromUtf8(key)) << key;
    }
    // Two raw values that differ only in the case of one letter map to keys that differ in the
    // same way.
    EXPECT_EQ(tableKey(rawValue(MenuTitleKey::addtoPlaylist)), "AddtoPlaylist");
    EXPECT_EQ(tableKey(rawValue(PlaylistSheetKey::AddToPlaylist)), "AddToPlaylist");
}

template <TextKey Key>
void addKeysOf(QSet<QString>& keys) {
    for (const QStringView value : TextKeyRawValues<Key>::values) {
        keys << tableKey(value);
    }
}

QSet<QString> stringTableKeys() {
    // Resources have to be loaded before the resource path can be opened. A failed open is
    // recorded, and the empty read that follows yields an empty table.
    loadLibraryResources();
    QFile file(QStringLiteral(":/varnoli/strings/Localizable.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList keys = QJsonDocument::fromJson(file.readAll()).object().keys();
    return QSet<QString>(keys.begin(), keys.end());
}

QStringList sorted(const QSet<QString>& set) {
    // A sorted list makes a failure print the differing keys in a stable order.
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

TEST(TextKeys, TheStringTableHoldsEveryKeyAndNoOther) {
    // UserNotLogIn belongs to no enumeration, so it is added by hand. userNotLogInMessage reads it
    // below.
    QSet<QString> keys{QStringLiteral("UserNotLogIn")};
    addKeysOf<SectionTitleKey>(keys);
    addKeysOf<PlayerMessageKey>(keys);
    addKeysOf<ArtistSectionKey>(keys);
    addKeysOf<ToastMessageKey>(keys);
    addKeysOf<MenuTitleKey>(keys);
    addKeysOf<ScreenTitleKey>(keys);
    addKeysOf<EpisodeSectionKey>(keys);
    addKeysOf<VideoMenuKey>(keys);
    addKeysOf<ChipTitleKey>(keys);
    addKeysOf<PlaylistSheetKey>(keys);
    addKeysOf<RadioKey>(keys);
    addKeysOf<CallerTuneKey>(keys);
    addKeysOf<SearchSectionKey>(keys);
    addKeysOf<MyPlaylistKey>(keys);
    const QSet<QString> table = stringTableKeys();
    // Both set differences must be empty: a key the table lacks fails, and so does a text that no
    // key asks for.
    EXPECT_EQ(sorted(keys - table), QStringList()) << "keys without a text";
    EXPECT_EQ(sorted(table - keys), QStringList()) << "texts no key asks for";
    EXPECT_EQ(userNotLogInMessage(), "Please sign in to continue.");
}

TEST(TextKeys, CasesAreLookedUpByName) {
    EXPECT_EQ(localized(MenuTitleKey::addtoQueue), "Add to Queue");
    EXPECT_EQ(localized(MenuTitleKey::addtoPlaylist), "Add to Playlist");
    EXPECT_EQ(localized(EpisodeSectionKey::moreEpissode), "More Episodes");
    EXPECT_EQ(localized(SectionTitleKey::seeAll), "See All");
}

TEST(TextKeys, EnumerationsThatShareARawValueShareItsText) {
    // A shared raw value gives the same key, so one table entry serves both enumerations.
    EXPECT_EQ(localized(SectionTitleKey::popularArtist), localized(ScreenTitleKey::popularArtist));
    EXPECT_EQ(localized(ToastMessageKey::removeFromDownload), localized(MenuTitleKey::removeFromDownload));
    EXPECT_EQ(localized(ScreenTitleKey::watchLater), localized(VideoMenuKey::watchLater));
    EXPECT_EQ(localized(MenuTitleKey::share), localized(VideoMenuKey::share));
    EXPECT_EQ(localized(ScreenTitleKey::album), localized(ChipTitleKey::album));
}

TEST(TextKeys, AKeyTheTableLacksShowsTheKey) {
    EXPECT_EQ(localized(UnlistedKey::neverTranslated), "NeverTranslated");
}

}  // namespace
}  // namespace varnoli
