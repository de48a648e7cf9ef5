/*
 * Opens the all-genres screen through the screen factory on the test navigation stack. It then
 * checks the screen's layout, its selection callback and its back action. The collection view must
 * show five sections of four genre cards, each section headed, with fixed card and header sizes. A
 * tap on a card passes its index path and genre title to the adapter's callback, and back removes
 * the screen from presentation.
 */
#include "../DiscoveryListTest.h"

#include "screens/all-genre/AllGenreVC.h"
#include "screens/all-genre/cells/GenreCell.h"
#include "screens/all-genre/cells/GenreHeader.h"
#include "ui/Label.h"

namespace varnoli::test {
namespace {

TEST_F(DiscoveryListTest, AllGenresShowsFiveSectionsOfFourMoodCardsAndBackDismissesIt) {
    std::unique_ptr<ui::ViewController> made = ScreenFactory::shared().make(AllGenreVCValues{}, coordinator);
    auto* screen = dynamic_cast<AllGenreVC*>(made.get());
    ASSERT_NE(screen, nullptr);
    // The navigation takes ownership here; screen stays valid because the released object now
    // lives in the presented stack.
    navigation->present(made.release(), false);
    screen->view()->layoutIfNeeded();

    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("All Genres"));
    ui::CollectionView& genres = *screen->collectionView;
    ASSERT_EQ(genres.numberOfSections(), 5);
    for (int section = 0; section < 5; ++section) {
        EXPECT_EQ(genres.numberOfItems(section), 4) << section;
    }
    auto* card = qobject_cast<GenreCell*>(genres.cellForItem({0, 1}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel->text(), QStringLiteral("My Mood"));
    // Cards are 163 by 91 points, while headers span the full 375-point width at 50 high.
    EXPECT_EQ(itemSize(genres, {0, 1}), QSizeF(163, 91));
    const QList<GenreHeader*> headers = genres.findChildren<GenreHeader*>();
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers.first()->titleLabel->text(), QStringLiteral("My Mood"));
    EXPECT_EQ(screen->adapter.referenceSizeForHeader(genres, 0), QSizeF(375, 50));

    QList<ui::IndexPath> tapped;
    screen->adapter.didSelectItemAt = [&](const ui::IndexPath& path, const QString& genre) {
        tapped << path;
        EXPECT_EQ(genre, QStringLiteral("My Mood"));
    };
    // Selecting the last card of the last section must call back with that exact path and the
    // title My Mood.
    screen->adapter.didSelectItem(genres, {4, 3});
    EXPECT_EQ(tapped, (QList<ui::IndexPath>{ui::IndexPath{4, 3}}));

    screen->onBackPressed();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace varnoli::test
