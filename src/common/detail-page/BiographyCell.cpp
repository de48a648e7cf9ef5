/*
 * A biography card whose text arrives as HTML, is flattened to plain text and is shown again as
 * one justified paragraph. importedText and expandedHeight are static, so a page can size the cell
 * without an instance. Each configure stores the text, sets the read-more title and recomputes
 * maximumHeight with the same measurement layout uses. The button calls the owner's closure, and
 * showExpanded only records the state and changes the title. Layout always shows the text from its
 * top, cut off above the button.
 */
#include "common/detail-page/BiographyCell.h"

#include "common/AppColor.h"
#include "common/CardShadow.h"
#include "common/TextKeys.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"

#include <QTextDocument>

#include <algorithm>

namespace varnoli {

namespace {

constexpr double kMargin = 16;
constexpr double kTitleHeight = 20;
constexpr double kButtonHeight = 32;
// What the cell adds to the text's height: its margins, title and button.
constexpr double kChromeHeight = 20 + 20 + 48;
// The text's width: the screen's, less the page's and the cell's margins.
constexpr double kHorizontalChrome = 64;

// An outside document that never loads anything it refers to.
class ClosedDocument : public QTextDocument {
protected:
    // Every resource request returns an empty value, so images and style sheets named in the HTML
    // are never loaded.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

ui::Font detailsFont() {
    return ui::Font::system(14);
}

// The imported text laid out by the label in one style, justified; it holds
// nothing of the outside markup.
QString justified(const QString& text) {
    // Escaping comes first, so the flattened text is never read as markup. Newlines then become
    // line breaks, so "a", a newline and "b" become a<br>b.
    return QStringLiteral("<p align=\"justify\">") +
           text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
}

}  // namespace

QString BiographyCell::importedText(const QString& html) {
    ClosedDocument document;
    // Parsing as HTML resolves tags and entities, and only the visible text is kept.
    document.setHtml(html);
    // Pictures read as placeholders, which show nothing here.
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}

double BiographyCell::expandedHeight(const QString& text) {
    // Measured at the screen width less 64, which is 326 on a 390-point screen. A text 200 points
    // tall then gives 288, and the result is never below kCollapsedHeight.
    const double width = ui::Screen::width() - kHorizontalChrome;
    const double textHeight =
        ui::TextMeasurer::current().measureHtml(justified(text), detailsFont(), width).height();
    return std::max(kCollapsedHeight, textHeight + kChromeHeight);
}

BiographyCell::BiographyCell()
    : overlayView(new ui::View),
      titleLabel(new ui::Label),
      detailsLabel(new ui::Label),
      readMoreButton(new ui::Button) {
    titleLabel->setFont(ui::Font::system(18, ui::Font::Weight::Bold));
    detailsLabel->setFont(detailsFont());
    detailsLabel->setNumberOfLines(0);
    readMoreButton->setTitleFont(ui::Font::system(14, ui::Font::Weight::Semibold));
    readMoreButton->onTap([this] { onReadMorePressed(); });
    contentView()->setClipsToBounds(true);
    for (ui::View* view : {overlayView, static_cast<ui::View*>(titleLabel),
                           static_cast<ui::View*>(detailsLabel), static_cast<ui::View*>(readMoreButton)}) {
        contentView()->addSubview(view);
    }
}

BiographyCell::~BiographyCell() = default;

void BiographyCell::awakeFromNib() {
    ui::CollectionViewCell::awakeFromNib();
    setBackgroundColor(AppColor::white());
    overlayView->setBackgroundColor(Qt::transparent);
    setClipsToBounds(false);
    layer().setCornerRadius(16);
    cardShadow(layer(), 24, QPointF(0, 2));
    titleLabel->setTextColor(AppColor::textPrimary());
    titleLabel->setText(localized(ArtistSectionKey::biography));
    detailsLabel->setTextColor(AppColor::textSecondary());
    readMoreButton->setTitleColor(AppColor::accent());
    // Shows the collapsed title until a configure sets otherwise.
    showReadMoreTitle(false);
    updateMaximumHeight();
}

void BiographyCell::configure(const QString& title, const QString& details, bool expanded) {
    titleLabel->setText(title);
    showDetails(details);
    showReadMoreTitle(expanded);
    updateMaximumHeight();
}

void BiographyCell::configure(const std::optional<QString>& biography, bool expanded) {
    if (biography) {
        // With no biography the previous text stays, and maximumHeight is recomputed from that
        // text.
        showDetails(*biography);
    }
    showReadMoreTitle(expanded);
    updateMaximumHeight();
}

void BiographyCell::updateMaximumHeight() {
    // Never below minimumHeight, however short the text measures.
    maximumHeight = std::max(minimumHeight, expandedHeight(details_));
}

void BiographyCell::showExpanded(bool expanded) {
    // No height is recomputed here; only the flag and the button title change.
    isExpand = expanded;
    showReadMoreTitle(expanded);
}

void BiographyCell::onReadMorePressed() {
    onReadMoreClick();
}

void BiographyCell::showDetails(const QString& html) {
    details_ = importedText(html);
    detailsLabel->setHtml(justified(details_));
    // New text changes how much of it fits, so layout has to run again.
    setNeedsLayout();
}

void BiographyCell::showReadMoreTitle(bool expanded) {
    readMoreButton->setTitle(localized(expanded ? ArtistSectionKey::less : ArtistSectionKey::readMore));
}

void BiographyCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    const double width = bounds.width() - 2 * kMargin;
    overlayView->setFrame(bounds);
    titleLabel->setFrame(QRectF(kMargin, kMargin, width, kTitleHeight));
    // The button is pinned 8 points above the bottom, so it stays visible in a collapsed cell.
    readMoreButton->setFrame(QRectF(kMargin, bounds.height() - kButtonHeight - 8, width, kButtonHeight));
    // The whole text, from the top: a collapsed cell shows its first lines.
    const double top = titleLabel->frame().bottom() + 8;
    const double textHeight =
        ui::TextMeasurer::current().measureHtml(justified(details_), detailsLabel->font(), width).height();
    // In a 200-point-tall cell the text starts at y 44 and gets at most 116 points, ending at the
    // button's top at 160. The content view's clipping hides the rest.
    detailsLabel->setFrame(
        QRectF(kMargin, top, width, std::min(textHeight, readMoreButton->frame().top() - top)));
}

}  // namespace varnoli
