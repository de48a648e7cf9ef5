#pragma once

#include "base/ServiceContext.h"
#include "ui/Animator.h"

#include <QString>

#include <memory>

namespace varnoli::ui {

class View;

// A short text shown over a view for a while.
struct Toast {
    enum class Position { Top, Center, Bottom };
    static constexpr Animator::Duration kDefaultDuration{3000};

    QString text;
    Animator::Duration duration = kDefaultDuration;
    Position position = Position::Bottom;
};

// Shows toasts; replaceable so screen tests can record them.
class ToastPresenter {
public:
    virtual ~ToastPresenter() = default;

    // Shows the toast over `view`, replacing any toast already on it.
    virtual void show(View& view, const Toast& toast) = 0;
    void show(View& view, const QString& text) { show(view, Toast{text}); }

    static ToastPresenter& current() { return service<ToastPresenter>(); }
    static std::unique_ptr<ToastPresenter> makeDefault();
};

}  // namespace varnoli::ui
