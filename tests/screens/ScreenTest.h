#pragma once

#include "../coordinator/CoordinatorTest.h"
#include "RecordingToasts.h"

#include "ui/BottomSheet.h"
#include "ui/Toast.h"

#include <QStringList>

#include <memory>

namespace varnoli::test {

// Shows sheets as the presenter's contract says, without a window: one at a
// time, owned until dismissed, each display recorded with its height.
class RecordingSheets : public ui::BottomSheetPresenter {
public:
    struct Shown {
        QString className;
        double height;
    };

    void display(ui::ViewController* content, const ui::BottomSheetAttributes& attributes) override {
        shown.append({QString::fromLatin1(content->metaObject()->className()), attributes.height});
        sheet_.reset(content);
        content->view();
        content->viewDidLayoutSubviews();
    }
    void dismiss(std::function<void()> completion) override {
        sheet_.reset();
        if (completion) {
            completion();
        }
    }
    ui::ViewController* displayed() const override { return sheet_.get(); }

    QList<Shown> shown;

private:
    std::unique_ptr<ui::ViewController> sheet_;
};

// A screen's test: the coordinator's host with toasts and sheets recorded.
class ScreenTest : public CoordinatorTest {
protected:
    static RecordingToasts& toasts() { return static_cast<RecordingToasts&>(ui::ToastPresenter::current()); }
    static RecordingSheets& sheets() {
        return static_cast<RecordingSheets&>(ui::BottomSheetPresenter::current());
    }

    ScopedService<ui::ToastPresenter> toastSlot{std::make_unique<RecordingToasts>()};
    ScopedService<ui::BottomSheetPresenter> sheetSlot{std::make_unique<RecordingSheets>()};
};

}  // namespace varnoli::test
