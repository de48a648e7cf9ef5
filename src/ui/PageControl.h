#pragma once

#include "ui/View.h"

namespace varnoli::ui {

// A row of dots showing which page of a paged view is in view.
class PageControl : public View {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    // Kept within the pages.
    void setCurrentPage(int page);
    QColor pageIndicatorTintColor() const { return dotColor_; }
    void setPageIndicatorTintColor(const QColor& color);
    QColor currentPageIndicatorTintColor() const { return currentDotColor_; }
    void setCurrentPageIndicatorTintColor(const QColor& color);

    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void draw(QPainter& painter) override;

private:
    int pages_ = 0;
    int current_ = 0;
    QColor dotColor_ = QColor(255, 255, 255, 90);
    QColor currentDotColor_ = Qt::white;
};

}  // namespace varnoli::ui
