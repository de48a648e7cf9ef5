/*
 * Tests the collection view's cell reuse, layout arithmetic, selection, scrolling to items,
 * paging, pull to refresh and nested sideways scrolling. `Rows` acts as both data source and
 * delegate. It returns settable counts and sizes and records each path it fills or sees displayed,
 * selected or deselected. The fixture builds a 375×667 view with a 16-point inset and 12-point
 * line spacing, wires it to `Rows` and lays it out, so every test starts with the first rows on
 * screen.
 */
#include "UiTest.h"

#include "ui/CollectionView.h"

#include <QWheelEvent>

#include <memory>

namespace varnoli::ui::collection_view_test {

using test::drag;
using test::tap;

class Row : public CollectionViewCell {
    Q_OBJECT

public:
    // Counts every `Row` constructed, across all collections; `SetUp` resets it so counts never
    // carry between tests.
    static inline int made = 0;
    Row() { ++made; }
    // Incremented on each recycle, which is how tests see that a cell was taken back from the
    // pool.
    void prepareForReuse() override { ++reuses; }
    int reuses = 0;
    IndexPath shows;
};

class Footer : public CollectionReusableView {
    Q_OBJECT
};

// A list of rows, recording what the collection asked and told.
class Rows : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    // One section of 100 items. `numberOfItems` uses `QList::value`, so a section past the list
    // gets 0 items.
    QList<int> counts{100};
    // 343 is the 375-point width less the two 16-point insets.
    QSizeF size{343, 64};
    bool allowSelection = true;
    QList<IndexPath> filled, displayed, selected, deselected;
    int decelerationEnds = 0;

    int numberOfSections(CollectionView&) override { return int(counts.size()); }
    int numberOfItems(CollectionView&, int section) override { return counts.value(section); }
    CollectionViewCell* cellForItem(CollectionView& collection, const IndexPath& path) override {
        filled << path;
        Row* row = collection.dequeueReusableCell<Row>(QStringLiteral("Row"), path);
        row->shows = path;
        return row;
    }
    CollectionReusableView* viewForSupplementaryElement(CollectionView& collection, SupplementaryKind kind,
                                                        const IndexPath& path) override {
        // Only footers get a view; any other supplementary kind gets nullptr.
        return kind == SupplementaryKind::Footer
                   ? collection.dequeueReusableSupplementaryView(kind, QStringLiteral("Footer"), path)
                   : nullptr;
    }
    std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) override { return size; }
    void willDisplay(CollectionView&, CollectionViewCell&, const IndexPath& path) override {
        displayed << path;
    }
    bool shouldSelectItem(CollectionView&, const IndexPath&) override { return allowSelection; }
    void didSelectItem(CollectionView&, const IndexPath& path) override { selected << path; }
    void didDeselectItem(CollectionView&, const IndexPath& path) override { deselected << path; }
    void scrollViewDidEndDecelerating(ScrollView&) override { ++decelerationEnds; }
};

class CollectionViewTest : public test::UiTest {
protected:
    void SetUp() override {
        Row::made = 0;
        collection = std::make_unique<CollectionView>();
        collection->setFrame(QRectF(0, 0, 375, 667));
        collection->setContentInset(EdgeInsets::all(16));
        collection->setMinimumLineSpacing(12);
        collection->registerCell<Row>(QStringLiteral("Row"));
        collection->registerSupplementaryView<Footer>(SupplementaryKind::Footer, QStringLiteral("Footer"));
        collection->setDataSource(&rows);
        collection->setDelegate(&rows);
        collection->show();
        collection->layoutIfNeeded();
    }

    // Counts every `Row` object under the viewport, showing or not, so cells kept alive out of
    // view are counted too.
    int liveCells() const { return int(collection->viewport()->findChildren<Row*>().size()); }

    // The centre of an item on screen, in the viewport's coordinates.
    QPointF centreOf(const IndexPath& path) const {
        // Frames are in content coordinates and the starting offset is (-16, -16). Item 0's centre
        // (171.5, 32) therefore lands at (187.5, 48) in the viewport.
        return collection->frameForItem(path)->center() - collection->contentOffset();
    }

    Rows rows;
    std::unique_ptr<CollectionView> collection;
};

// The pitch is 64 + 12 = 76. Row 8 starts at 16 + 8 × 76 = 624, inside 667, while row 9 starts at
// 700, past it.
TEST_F(CollectionViewTest, OnlyTheRowsInViewHaveCells) {
    // 667 points show rows 0 to 8 of a 76-point pitch below the 16-point inset.
    EXPECT_EQ(collection->indexPathsForVisibleItems().size(), 9);
    EXPECT_EQ(liveCells(), 9);
    EXPECT_NE(collection->cellForItem({0, 8}), nullptr);
    EXPECT_EQ(collection->cellForItem({0, 9}), nullptr);
    EXPECT_EQ(collection->frameForItem({0, 0})->topLeft(), QPointF(0, 0));
    // The item frame starts at (0, 0), but the cell sits at (16, 16), shifted by the inset.
    EXPECT_EQ(collection->cellForItem({0, 0})->frame().topLeft(), QPointF(16, 16));
}

TEST_F(CollectionViewTest, ScrollingReusesCellsAndNeverMakesMoreThanFit) {
    auto* first = static_cast<Row*>(collection->cellForItem({0, 0}));
    qsizetype mostVisible = 0;
    // Steps of 37 are under half the 76-point pitch, so every row passes through view. The test
    // expects the last step to stop at the maximum offset rather than beyond it.
    for (double y = -16; y < collection->contentSize().height(); y += 37) {
        collection->setContentOffset(QPointF(-16, y));
        mostVisible = std::max(mostVisible, collection->visibleCells().size());
    }
    EXPECT_EQ(collection->contentOffset(), collection->maximumContentOffset());
    // A new cell is made only when the pool is empty, so the total made equals the most ever on
    // screen at once.
    EXPECT_EQ(Row::made, mostVisible);
    EXPECT_EQ(liveCells(), mostVisible);
    // The first cell scrolled away and came back for rows further down.
    EXPECT_GT(first->reuses, 0);
    EXPECT_EQ(collection->cellForItem({0, 0}), nullptr);
    EXPECT_EQ(static_cast<Row*>(collection->cellForItem({0, 99}))->shows, (IndexPath{0, 99}));
}

TEST_F(CollectionViewTest, EveryCellComingIntoViewIsAnnouncedAgainAfterAReload) {
    EXPECT_EQ(rows.displayed.size(), 9);
    rows.displayed.clear();
    // Moving from -16 to 60 shifts everything by one pitch, 76. Row 9's top goes from 700 to 624
    // and enters view, while row 0 still shows its last 4 points.
    collection->setContentOffset(QPointF(-16, 60));
    EXPECT_EQ(rows.displayed, (QList<IndexPath>{{0, 9}}));

    rows.displayed.clear();
    rows.counts = {3};
    // With 3 rows the content is shorter than the view, so the offset falls back to the minimum.
    // All three rows are announced again.
    collection->reloadData();
    collection->layoutIfNeeded();
    EXPECT_EQ(rows.displayed, (QList<IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(collection->contentOffset(), collection->minimumContentOffset());
}

TEST_F(CollectionViewTest, ReloadingItemsAsksOnlyForThoseCells) {
    rows.filled.clear();
    auto* before = static_cast<Row*>(collection->cellForItem({0, 3}));
    const int reusesBefore = before->reuses;
    // Row 50 has no cell, so only row 3 is asked for. Its cell goes through the pool and gets
    // `prepareForReuse` once more.
    collection->reloadItems({{0, 3}, {0, 50}});
    EXPECT_EQ(collection->cellForItem({0, 3}), before);  // handed straight back out of the pool
    EXPECT_EQ(before->reuses, reusesBefore + 1);
    EXPECT_EQ(rows.filled, (QList<IndexPath>{{0, 3}}));

    rows.filled.clear();
    rows.counts = {2, 4};
    // Only the reloaded section 1 is filled, all four rows, because section 0's two rows leave
    // them on screen. Section 0 is not asked again.
    collection->reloadSections({1});
    collection->layoutIfNeeded();
    EXPECT_EQ(rows.filled, (QList<IndexPath>{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
}

TEST_F(CollectionViewTest, AFooterSitsAfterItsSectionAndIsReused) {
    rows.counts = {2};
    collection->setFooterReferenceSize(QSizeF(375, 20));
    collection->reloadData();
    collection->layoutIfNeeded();
    const auto footers = collection->viewport()->findChildren<Footer*>();
    ASSERT_EQ(footers.size(), 1);
    // Row 0 spans 0–64 and row 1 spans 76–140. The 12 is the single gap between them, and the
    // footer follows row 1 directly: 16 + 140 = 156.
    EXPECT_EQ(footers.front()->frame(), QRectF(16, 16 + 2 * 64 + 12, 343, 20));

    collection->reloadData();
    collection->layoutIfNeeded();
    // The second reload reuses the footer rather than adding another.
    EXPECT_EQ(collection->viewport()->findChildren<Footer*>().size(), 1);
}

// Taps, in order, and what they leave selected and tell the delegate.
struct SelectionCase {
    const char* name;
    bool delegateAttached;
    bool delegateAllows;
    bool multiple;
    QList<int> taps;
    QList<int> selected;
    QList<int> didSelect;
    QList<int> didDeselect;

    friend void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }
};

class SelectionTest : public CollectionViewTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, TapsFollowTheSelectionRules) {
    const SelectionCase& c = GetParam();
    rows.allowSelection = c.delegateAllows;
    // Without a delegate, nobody can refuse or hear of the tap. The WithoutDelegate case therefore
    // selects item 2 while recording no `didSelect`.
    if (!c.delegateAttached) {
        collection->setDelegate(nullptr);
        collection->layoutIfNeeded();
    }
    collection->setAllowsMultipleSelection(c.multiple);
    for (int item : c.taps) {
        tap(collection->viewport(), centreOf({0, item}));
    }
    QList<int> selected;
    for (const IndexPath& path : collection->indexPathsForSelectedItems()) {
        selected << path.item;
        // Every selected path's cell must also show as selected.
        EXPECT_TRUE(collection->cellForItem(path)->isSelected());
    }
    const auto items = [](const QList<IndexPath>& paths) {
        QList<int> list;
        for (const IndexPath& path : paths) {
            list << path.item;
        }
        return list;
    };
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(items(rows.selected), c.didSelect);
    EXPECT_EQ(items(rows.deselected), c.didDeselect);
}

// SameItemAgain shows that a repeat tap in single mode reports `didSelect` again and deselects
// nothing. MultipleToggles shows that a second tap in multiple mode deselects the item.
INSTANTIATE_TEST_SUITE_P(
    Rules, SelectionTest,
    ::testing::Values(SelectionCase{"Allowed", true, true, false, {2}, {2}, {2}, {}},
                      SelectionCase{"Refused", true, false, false, {2}, {}, {}, {}},
                      SelectionCase{"WithoutDelegate", false, false, false, {2}, {2}, {}, {}},
                      SelectionCase{"SingleMovesOn", true, true, false, {1, 3}, {3}, {1, 3}, {1}},
                      SelectionCase{"SameItemAgain", true, true, false, {1, 1}, {1}, {1, 1}, {}},
                      SelectionCase{"MultipleToggles", true, true, true, {1, 3, 1}, {3}, {1, 3}, {1}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CollectionViewTest, SelectionByCodeTellsNoOneAndIgnoresWhatIsNotThere) {
    // Selecting in code tells the delegate nothing. Item 500 is past the 100 rows and leaves the
    // selection unchanged.
    collection->selectItem({0, 40}, false, ScrollPosition::CenteredVertically);
    collection->selectItem({0, 500}, false, ScrollPosition::Top);
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (QList<IndexPath>{{0, 40}}));
    EXPECT_TRUE(rows.selected.isEmpty());
    ASSERT_NE(collection->cellForItem({0, 40}), nullptr);
    EXPECT_TRUE(collection->cellForItem({0, 40})->isSelected());

    // A selected row scrolled away and back is shown selected; others are not.
    collection->setContentOffset(QPointF(-16, -16));
    // The cell shown for row 40 now may have been recycled from another row, so its selected state
    // must come from the collection's selection.
    collection->scrollToItem({0, 40}, ScrollPosition::Top, false);
    EXPECT_TRUE(collection->cellForItem({0, 40})->isSelected());
    EXPECT_FALSE(collection->cellForItem({0, 41})->isSelected());
}

TEST_F(CollectionViewTest, ADragScrollsAndSelectsNothing) {
    drag(collection->viewport(), QPointF(100, 500), QPointF(100, 300));
    // A drag of 200 points up moves the offset from -16 to 184 without counting as a tap.
    EXPECT_DOUBLE_EQ(collection->contentOffset().y(), -16 + 200);
    EXPECT_TRUE(collection->indexPathsForSelectedItems().isEmpty());
    EXPECT_TRUE(rows.selected.isEmpty());
}

struct ScrollCase {
    const char* name;
    int item;
    ScrollPosition position;
    double offsetY;

    friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
};

class ScrollToItemTest : public CollectionViewTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollToItemTest, PutsTheItemWhereAsked) {
    // Item 20 starts at 20 × 76 = 1520 in content coordinates.
    collection->scrollToItem({0, GetParam().item}, GetParam().position, false);
    EXPECT_DOUBLE_EQ(collection->contentOffset().y(), GetParam().offsetY);
}

// Top leaves item 20 just below the 16-point inset: 1520 - 16. Centred puts its centre, 1552, at
// half of 667. Bottom puts its end, 1584, 16 points above the view's bottom edge. Centring item 0
// would go below -16, so the offset is clamped there. Item 100 is out of range and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Positions, ScrollToItemTest,
    ::testing::Values(ScrollCase{"Top", 20, ScrollPosition::Top, 20 * 76 - 16},
                      ScrollCase{"Centred", 20, ScrollPosition::CenteredVertically, 1520 + 32 - 333.5},
                      ScrollCase{"Bottom", 20, ScrollPosition::Bottom, 1520 + 64 - 667 + 16},
                      ScrollCase{"KeptInsideTheContent", 0, ScrollPosition::CenteredVertically, -16},
                      ScrollCase{"OutOfRangeIgnored", 100, ScrollPosition::Top, -16}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Five full-screen pages side by side, with no inset or gap, so page n starts at x = 375n.
TEST_F(CollectionViewTest, PagingRestsOnTheNextPageAfterAShortSwipe) {
    rows.counts = {5};
    rows.size = QSizeF(375, 667);
    collection->setContentInset({});
    collection->setScrollDirection(ScrollDirection::Horizontal);
    collection->setMinimumLineSpacing(0);
    collection->setPagingEnabled(true);
    collection->reloadData();
    collection->layoutIfNeeded();

    // A 100-point swipe, about 27% of a page, turns to page 1 and ends with one deceleration
    // callback.
    drag(collection->viewport(), QPointF(300, 300), QPointF(200, 300));
    EXPECT_DOUBLE_EQ(collection->contentOffset().x(), 375);
    EXPECT_EQ(rows.decelerationEnds, 1);
    // A nudge below the page-turn share springs back.
    drag(collection->viewport(), QPointF(300, 300), QPointF(280, 300));
    EXPECT_DOUBLE_EQ(collection->contentOffset().x(), 375);
    EXPECT_EQ(rows.decelerationEnds, 2);
}

TEST_F(CollectionViewTest, PullingDownPastTheTopStartsARefresh) {
    auto* refresh = new RefreshControl;
    int pulls = 0;
    refresh->addAction(Control::Event::ValueChanged, [&pulls] { ++pulls; });
    collection->setRefreshControl(refresh);

    // A 30-point pull is not enough to start a refresh; the 100-point pull below is, and fires
    // `ValueChanged` once.
    drag(collection->viewport(), QPointF(100, 100), QPointF(100, 130));
    EXPECT_FALSE(refresh->isRefreshing());
    drag(collection->viewport(), QPointF(100, 100), QPointF(100, 200));
    EXPECT_TRUE(refresh->isRefreshing());
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(collection->contentOffset(), collection->minimumContentOffset());
    refresh->endRefreshing();
    EXPECT_TRUE(refresh->isHidden());
}

// A sideways row inside a cell of a vertical list, as the home feed nests them.
class Shelf : public CollectionViewCell {
    Q_OBJECT

public:
    // The inner list is sized in `layoutSubviews`, so it always matches the cell's content bounds.
    Shelf() : inner(new CollectionView) {
        inner->setScrollDirection(ScrollDirection::Horizontal);
        inner->setItemSize(QSizeF(104, 136));
        inner->registerCell<Row>(QStringLiteral("Row"));
        contentView()->addSubview(inner);
    }
    CollectionView* inner;

protected:
    void layoutSubviews() override {
        CollectionViewCell::layoutSubviews();
        inner->setFrame(contentView()->bounds());
    }
};

class Tiles : public CollectionViewDataSource {
public:
    // Twenty tiles in the only section; `numberOfSections` is not overridden here.
    int numberOfItems(CollectionView&, int) override { return 20; }
    CollectionViewCell* cellForItem(CollectionView& collection, const IndexPath& path) override {
        return collection.dequeueReusableCell(QStringLiteral("Row"), path);
    }
};

class Shelves : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    Tiles tiles;
    int numberOfItems(CollectionView&, int) override { return 10; }
    CollectionViewCell* cellForItem(CollectionView& collection, const IndexPath& path) override {
        auto* shelf = collection.dequeueReusableCell<Shelf>(QStringLiteral("Shelf"), path);
        // Set on every dequeue, so a recycled shelf is wired too. All shelves share the one
        // `Tiles`.
        shelf->inner->setDataSource(&tiles);
        return shelf;
    }
    std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) override { return QSizeF(343, 200); }
};

// Returns whether the view took the wheel; Qt hands a wheel a view leaves to the view around it.
bool wheel(QWidget* widget, QPoint angle) {
    // The wheel is sent at the widget's centre with a delta of 120, one notch. The return value
    // reports whether the widget accepted it.
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

TEST_F(CollectionViewTest, ANestedSidewaysRowTakesSidewaysScrollingAndLeavesTheRest) {
    Shelves shelves;
    collection->registerCell<Shelf>(QStringLiteral("Shelf"));
    collection->setDataSource(&shelves);
    collection->setDelegate(&shelves);
    collection->layoutIfNeeded();
    auto* shelf = qobject_cast<Shelf*>(collection->cellForItem({0, 0}));
    ASSERT_NE(shelf, nullptr);
    shelf->layoutIfNeeded();
    // At a 114-point pitch, tiles start at 0, 114, 228 and 342. The fourth starts inside 343, so
    // four tiles show.
    EXPECT_EQ(shelf->inner->visibleCells().size(), 4);  // 104-wide tiles, 10 apart, in 343 points

    // The sideways list refuses a vertical wheel and leaves it to the outer list. One notch
    // scrolls the outer list 60 points, to -16 + 60 = 44.
    EXPECT_FALSE(wheel(shelf->inner->viewport(), QPoint(0, -120)));
    EXPECT_DOUBLE_EQ(shelf->inner->contentOffset().x(), 0);
    EXPECT_TRUE(wheel(collection->viewport(), QPoint(0, -120)));
    EXPECT_DOUBLE_EQ(collection->contentOffset().y(), -16 + 60);

    // A horizontal notch moves the shelf 60 points. The vertical outer list refuses it and keeps
    // its offset.
    EXPECT_TRUE(wheel(shelf->inner->viewport(), QPoint(-120, 0)));
    EXPECT_DOUBLE_EQ(shelf->inner->contentOffset().x(), 60);
    EXPECT_FALSE(wheel(collection->viewport(), QPoint(-120, 0)));
    EXPECT_DOUBLE_EQ(collection->contentOffset().y(), -16 + 60);
}

}  // namespace varnoli::ui::collection_view_test

#include "CollectionViewTest.moc"
