#pragma once

#include "ui/ViewController.h"

#include <functional>

namespace varnoli::ui {
class Label;
}

// A screen of the host's own: a title, a line of status and one button per
// entry (the first screen's entries open the library).
class HostScreen : public varnoli::ui::ViewController {
    Q_OBJECT

public:
    struct Entry {
        QString title;
        std::function<void()> open;
    };

    HostScreen(const QString& title, QList<Entry> entries);

    void showStatus(const QString& text);

protected:
    void loadView() override;

private:
    QList<Entry> entries_;
    varnoli::ui::Label* status_ = nullptr;
};
