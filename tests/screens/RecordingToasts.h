#pragma once

#include "ui/Toast.h"

#include <QList>
#include <QStringList>

namespace varnoli::test {

// Keeps the toasts screens show: their texts, and each toast with the view
// it was shown over.
class RecordingToasts : public ui::ToastPresenter {
public:
    struct Shown {
        ui::View* view;
        ui::Toast toast;
    };

    void show(ui::View& view, const ui::Toast& toast) override {
        shown << Shown{&view, toast};
        texts << toast.text;
    }

    QList<Shown> shown;
    QStringList texts;
};

}  // namespace varnoli::test
