/*
 * Tests BiographyCell, which shows an HTML biography as plain text with a read-more button and
 * sets maximumHeight for its collapsed or expanded state. A ScopedService swaps in a measurer with
 * a fixed line height, so the expected heights are plain arithmetic. The expanded flag passed to
 * configure decides both the height and the button title.
 */
#include "common/detail-page/BiographyCell.h"

#include "common/AppColor.h"
#include "common/TextKeys.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"

#include <gtest/gtest.h>

#include <QTextDocumentFragment>

#include <memory>

namespace varnoli::test {
namespace {

// Twenty points a line, a line every 100 characters whatever the width: the
// heights below follow from the text alone.
class LineCountMeasurer : public ui::TextMeasurer {
public:
    QSizeF measure(const QString& text, const ui::Font&, double maxWidth, int) const override {
        // Rounds up to whole lines: 1000 characters make 10 lines, which is 200 points. It also
        // records the width it was asked for.
        lastWidth = maxWidth;
        return {maxWidth, 20.0 * double((text.size() + 99) / 100)};
    }
    QSizeF measureHtml(const QString& html, const ui::Font& font, double maxWidth) const override {
        // Markup is stripped first, so only visible characters count toward the lines.
        return measure(QTextDocumentFragment::fromHtml(html).toPlainText(), font, maxWidth, 0);
    }
    // Declared mutable because measure is const.
    mutable double lastWidth = 0;
};

class BiographyCellTest : public ::testing::Test {
protected:
    LineCountMeasurer& measurer() { return static_cast<LineCountMeasurer&>(*measurerSlot); }

    // Declared before the cell, so the measurer is in place when the cell is built and is
    // destroyed after it.
    ScopedService<ui::TextMeasurer> measurerSlot{std::make_unique<LineCountMeasurer>()};
    std::unique_ptr<BiographyCell> cell{ui::make<BiographyCell>()};
};

TEST_F(BiographyCellTest, AShortTextKeepsTheCollapsedHeightALongOneGrowsByItsLines) {
    cell->configure(QStringLiteral("<p>Short.</p>"), false);
    // A short text that is not expanded keeps the collapsed height of 165.
    EXPECT_EQ(cell->maximumHeight, 165);

    cell->configure(QStringLiteral("<p>") + QString(1000, u'a') + QStringLiteral("</p>"), true);
    // Expanded with 1000 characters: 10 lines at 20 points plus a fixed 88 gives 288.
    EXPECT_EQ(cell->maximumHeight, 10 * 20 + 88);
    // The text is measured at the screen width less 64.
    EXPECT_EQ(measurer().lastWidth, ui::Screen::width() - 64);
}

TEST_F(BiographyCellTest, TheTextIsImportedPlainInOneStyleWhateverItsMarkup) {
    // The input carries style attributes, inline markup, an entity and an image with a local file
    // address. The label stays in HTML mode, &amp; comes out as &, and only the text is shown.
    cell->configure(QStringLiteral("Biography"),
                    QStringLiteral("<p style=\"color:red\" align=\"center\"><b>Bold</b> &amp; <i>plain</i>"
                                   "<img src=\"file:///etc/hostname\"></p>"),
                    false);
    EXPECT_EQ(cell->titleLabel->text(), QStringLiteral("Biography"));
    EXPECT_TRUE(cell->detailsLabel->isHtml());
    // Nothing of the markup, the picture included, is left.
    EXPECT_EQ(cell->detailsLabel->text(), QStringLiteral("Bold & plain"));
    EXPECT_EQ(cell->detailsLabel->textColor(), AppColor::textSecondary());
}

TEST_F(BiographyCellTest, TheButtonTitleFollowsTheExpandedArgumentAndAMissingTextKeepsTheShownOne) {
    // Before any configure, the button shows the read-more text.
    EXPECT_EQ(cell->readMoreButton->title(), localized(ArtistSectionKey::readMore));
    cell->configure(std::optional<QString>(QStringLiteral("First")), true);
    EXPECT_EQ(cell->readMoreButton->title(), localized(ArtistSectionKey::less));
    const QString shown = cell->detailsLabel->text();
    // An empty optional keeps the text already shown but still sets the title from the expanded
    // flag.
    cell->configure(std::optional<QString>(), false);
    EXPECT_EQ(cell->detailsLabel->text(), shown);
    EXPECT_EQ(cell->readMoreButton->title(), localized(ArtistSectionKey::readMore));

    int presses = 0;
    // With onReadMoreClick unset, a press does nothing, so only the press after it is set is
    // counted.
    cell->onReadMorePressed();
    cell->onReadMoreClick = [&presses] { ++presses; };
    cell->onReadMorePressed();
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace varnoli::test
