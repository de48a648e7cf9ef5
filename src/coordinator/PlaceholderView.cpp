/*
 * Lays out a placeholder's content in a single column: a leave button pinned at the top left, then
 * the title, a fixed note, and one wrapping label per value line. Each of these is sized to its
 * text at the view's width minus the side margins. setLines may be called again: it deletes the
 * previous labels before adding new ones and asks for a fresh layout.
 */
#include "coordinator/PlaceholderView.h"

#include "ui/Button.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr double kMargin = 20;
constexpr double kLineSpacing = 8;
const QColor kAccent(255, 87, 87);
}  // namespace

PlaceholderView::PlaceholderView(const QString& className, const QString& leaveTitle,
                                 std::function<void()> leave)
    : leave_(new ui::Button), title_(new ui::Label), note_(new ui::Label) {
    setBackgroundColor(Qt::white);
    leave_->setTitle(leaveTitle);
    leave_->setTitleColor(kAccent);
    leave_->onTap(std::move(leave));
    title_->setText(className);
    title_->setFont(ui::Font::system(24, ui::Font::Weight::Bold));
    title_->setAdjustsFontSizeToFitWidth(true);
    title_->setMinimumScaleFactor(0.5);
    note_->setText(QStringLiteral("Placeholder: this screen is not built yet."));
    note_->setFont(ui::Font::system(13));
    note_->setTextColor(QColor(117, 117, 117));
    note_->setNumberOfLines(0);
    addSubview(leave_);
    addSubview(title_);
    addSubview(note_);
}

void PlaceholderView::setLines(const QStringList& lines) {
    // Old labels are deleted first so repeated calls do not leave stale lines under the new ones.
    qDeleteAll(lines_);
    lines_.clear();
    for (const QString& line : lines) {
        auto* label = new ui::Label;
        label->setText(line);
        label->setFont(ui::Font::system(15));
        label->setNumberOfLines(0);
        addSubview(label);
        lines_ << label;
    }
    setNeedsLayout();
}

QStringList PlaceholderView::lines() const {
    QStringList texts;
    for (const ui::Label* label : lines_) {
        texts << label->text();
    }
    return texts;
}

void PlaceholderView::layoutSubviews() {
    const double width = bounds().width() - 2 * kMargin;
    leave_->setFrame(QRectF(kMargin - 8, 8, 96, 36));
    // Content starts below the 36-high button placed at y 8, leaving a 12-point gap (8 + 36 + 12 =
    // 56).
    double y = 56;
    for (ui::View* view : QList<ui::View*>{title_, note_} + QList<ui::View*>(lines_.begin(), lines_.end())) {
        // A very tall bound lets each label report its full wrapped height, which then advances y
        // for the next one.
        const double height = view->sizeThatFits(QSizeF(width, 1e6)).height();
        view->setFrame(QRectF(kMargin, y, width, height));
        y += height + kLineSpacing;
    }
}

}  // namespace varnoli
