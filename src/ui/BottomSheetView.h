#pragma once

#include "ui/BottomSheet.h"
#include "ui/View.h"

#include <functional>
#include <optional>

namespace varnoli::ui {

// The dimmed screen and the sheet on it. A tap on the dim area, or a swipe
// down on the sheet, asks for dismissal when the attributes allow it.
class BottomSheetView : public View {
    Q_OBJECT

public:
    BottomSheetView(const BottomSheetAttributes& attributes, std::function<void()> dismissRequest);

    View* sheet() const { return sheet_; }
    const BottomSheetAttributes& attributes() const { return attributes_; }
    // The sheet's frame at rest and off screen below.
    QRectF restingFrame() const;
    QRectF hiddenFrame() const;

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BottomSheetAttributes attributes_;
    std::function<void()> dismissRequest_;
    View* sheet_;
    std::optional<QPointF> swipeStart_;
    bool pressedOutside_ = false;
};

}  // namespace varnoli::ui
