#pragma once

#include "ui/Control.h"

namespace varnoli::ui {

class ActivityIndicator;

// Pull-to-refresh: a spinner over the top of a scroll view. A user's pull
// starts refreshing and sends ValueChanged; the owner ends it when done.
class RefreshControl : public Control {
    Q_OBJECT

public:
    explicit RefreshControl(QWidget* parent = nullptr);

    bool isRefreshing() const { return refreshing_; }
    // Shows the spinner without sending an action.
    void beginRefreshing();
    void endRefreshing();
    // What a pull past the threshold does.
    void beginRefreshingFromUser();

    QColor tintColor() const;
    void setTintColor(const QColor& color);

    static constexpr double kPullThreshold = 60;
    static constexpr double kHeight = 44;

protected:
    void layoutSubviews() override;

private:
    bool refreshing_ = false;
    ActivityIndicator* spinner_;
};

}  // namespace varnoli::ui
