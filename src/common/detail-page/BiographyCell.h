#pragma once

#include "ui/CollectionViewCell.h"

#include <QString>

#include <functional>
#include <limits>
#include <optional>

namespace varnoli {

namespace ui {
class Button;
class Label;
class View;
}  // namespace ui

// A long text that arrives as HTML from outside (an artist's biography, an
// episode's description), shown as plain justified text in one font and
// grey, under a title, with a read-more button. The owner keeps the
// expanded state and gives the cell one of its two heights.
class BiographyCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("BiographyCell");

    BiographyCell();
    ~BiographyCell() override;

    // The text an outside HTML fragment reads as; nothing it refers to is loaded.
    static QString importedText(const QString& html);
    // The height that shows all of an imported text at the screen's width,
    // with the cell's margins, never under the collapsed height.
    static double expandedHeight(const QString& text);

    static constexpr double kCollapsedHeight = 165;

    double minimumHeight = kCollapsedHeight;
    double maximumHeight = std::numeric_limits<double>::max();
    ui::View* overlayView;
    ui::Label* titleLabel;
    ui::Label* detailsLabel;
    ui::Button* readMoreButton;
    std::function<void()> onReadMoreClick = [] {};
    bool isExpand = false;

    // The text's height at the screen's width, with the cell's margins,
    // never under `minimumHeight`.
    virtual void updateMaximumHeight();
    virtual void configure(const QString& title, const QString& details, bool expanded);
    // Without a text the cell keeps the one it shows.
    virtual void configure(const std::optional<QString>& biography, bool expanded);

    // Marks the cell expanded or collapsed and titles its button to match.
    void showExpanded(bool expanded);

    void onReadMorePressed();

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;

private:
    void showDetails(const QString& html);
    void showReadMoreTitle(bool expanded);

    // The imported text, before styling.
    QString details_;
};

}  // namespace varnoli
