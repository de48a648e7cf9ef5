#pragma once

#include "ui/View.h"

#include <functional>
#include <map>
#include <vector>

namespace varnoli::ui {

// A view that turns touches into actions: buttons, switches, sliders. Enabled
// is QWidget's own flag; selected and highlighted are the control's.
class Control : public View {
    Q_OBJECT

public:
    enum class Event { TouchUpInside, ValueChanged };
    // Bits of the control's state; a look can be set for any combination.
    enum State { Normal = 0x0, Highlighted = 0x1, Disabled = 0x2, Selected = 0x4 };

    explicit Control(QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    int state() const;

    void addAction(Event event, std::function<void()> action);
    void sendActions(Event event);

    // Whether a touch at `point`, in the control's coordinates, counts as on
    // the control: where a touch that ends still sends TouchUpInside.
    virtual bool pointInside(const QPointF& point) const { return bounds().contains(point); }

protected:
    // A touch that ended inside the control; by default sends TouchUpInside.
    virtual void touchUpInside() { sendActions(Event::TouchUpInside); }

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool selected_ = false;
    bool highlighted_ = false;
    std::map<Event, std::vector<std::function<void()>>> actions_;
};

// A value for each control state, falling back to the normal state's.
template <class T>
class StateValues {
public:
    void set(int state, T value) { values_[state] = std::move(value); }
    const T* find(int state) const {
        for (int candidate : {state, state & Control::Selected, state & Control::Highlighted,
                              state & Control::Disabled, int(Control::Normal)}) {
            if (const auto it = values_.find(candidate); it != values_.end()) {
                return &it->second;
            }
        }
        return nullptr;
    }
    T value(int state, T fallback = {}) const {
        const T* found = find(state);
        return found != nullptr ? *found : fallback;
    }

private:
    std::map<int, T> values_;
};

}  // namespace varnoli::ui
