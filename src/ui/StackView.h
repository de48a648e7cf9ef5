#pragma once

#include "ui/View.h"

#include <QPointer>

namespace varnoli::ui {

// Lines up its arranged subviews along an axis, skipping hidden ones. Each
// view's length along the axis comes from its sizeThatFits unless the
// distribution decides it; its cross size follows the alignment.
class StackView : public View {
    Q_OBJECT

public:
    enum class Axis { Horizontal, Vertical };
    enum class Alignment { Fill, Leading, Center, Trailing };
    // Fill: natural lengths, the last view takes up the slack.
    enum class Distribution { Fill, FillEqually, FillProportionally, EqualSpacing };

    explicit StackView(QWidget* parent = nullptr);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);

    QList<View*> arrangedSubviews() const;
    void addArrangedSubview(View* view);
    void removeArrangedSubview(View* view);

    // The natural size: the visible views' lengths and spacings, and the largest cross size.
    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<View*> visibleArranged() const;

    Axis axis_ = Axis::Horizontal;
    Alignment alignment_ = Alignment::Fill;
    Distribution distribution_ = Distribution::Fill;
    double spacing_ = 0;
    QList<QPointer<View>> arranged_;
};

}  // namespace varnoli::ui
