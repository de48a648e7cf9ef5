/*
 * One test drives a TableView from a Menu that acts as both its data source and its delegate. The
 * Menu gives two sections of 2 and 3 rows, row heights of 96 and 52, and a 44-point Label header
 * per section. The test checks row frames and the header labels in the viewport, then checks that
 * a tap on a row reaches didSelectRow and that a reload replaces the headers rather than adding to
 * them.
 */
#include "UiTest.h"

#include "ui/Label.h"
#include "ui/TableView.h"

#include <memory>

namespace varnoli::ui::table_view_test {

// An empty cell type, registered and dequeued under "MenuRow". Its Q_OBJECT needs the .moc file
// included at the end.
class MenuRow : public TableViewCell {
    Q_OBJECT
};

// Sections with a 44-point header each, as the podcast home lays them out.
class Menu : public TableViewDataSource, public TableViewDelegate {
public:
    QList<int> rows{2, 3};
    QList<IndexPath> chosen;

    int numberOfSections(TableView&) override { return int(rows.size()); }
    // QList::value gives 0 for a section it does not have, so an unknown section has no rows.
    int numberOfRows(TableView&, int section) override { return rows.value(section); }
    TableViewCell* cellForRow(TableView& table, const IndexPath& path) override {
        return table.dequeueReusableCell<MenuRow>(QStringLiteral("MenuRow"), path);
    }
    std::optional<double> heightForRow(TableView&, const IndexPath& path) override {
        return path.section == 0 ? 96 : 52;
    }
    std::optional<double> heightForHeader(TableView&, int) override { return 44; }
    View* viewForHeader(TableView&, int section) override {
        auto* label = new Label;
        label->setText(QStringLiteral("Section %1").arg(section));
        return label;
    }
    void didSelectRow(TableView&, const IndexPath& path) override { chosen << path; }
};

class TableViewTest : public test::UiTest {};

TEST_F(TableViewTest, RowsSpanTheTableUnderTheirSectionHeaders) {
    Menu menu;
    TableView table;
    table.setFrame(QRectF(0, 0, 375, 812));
    table.setContentInset({8, 0, 0, 0});
    table.registerCell<MenuRow>(QStringLiteral("MenuRow"));
    table.setDataSource(&menu);
    table.setDelegate(&menu);
    table.show();
    table.layoutIfNeeded();

    // Section 0's header fills 0 to 44, so row (0,0) starts at 44 and row (0,1) at 44 + 96 = 140.
    // Section 1's header fills 236 to 280, and row (1,0) starts at 280 with height 52. The 8-point
    // top inset does not appear in these frames.
    EXPECT_EQ(table.frameForItem({0, 0}), QRectF(0, 44, 375, 96));
    EXPECT_EQ(table.frameForItem({0, 1}), QRectF(0, 140, 375, 96));
    EXPECT_EQ(table.frameForItem({1, 0}), QRectF(0, 280, 375, 52));
    // Only the headers are Labels among the viewport's children, so there is one per section.
    const auto headers = table.viewport()->findChildren<Label*>();
    ASSERT_EQ(headers.size(), 2);
    QStringList titles;
    for (Label* header : headers) {
        titles << header->text();
        EXPECT_EQ(header->frame().size(), QSizeF(375, 44));
    }
    // Sorted so the check does not depend on the order findChildren returns.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Section 0", "Section 1"}));

    // The tap goes to the viewport at the centre of cell (1,2), and the delegate must record
    // exactly that path once.
    test::tap(table.viewport(), table.cellForRow({1, 2})->frame().center());
    EXPECT_EQ(menu.chosen, (QList<IndexPath>{{1, 2}}));

    // Headers are made afresh on a reload; the old ones go.
    table.reloadData();
    table.layoutIfNeeded();
    // Old headers go by deleteLater. Without flushing, findChildren would still count them and
    // find four.
    flushDeletes();
    EXPECT_EQ(table.viewport()->findChildren<Label*>().size(), 2);
}

}  // namespace varnoli::ui::table_view_test

#include "TableViewTest.moc"
