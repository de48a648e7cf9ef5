#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <memory>

namespace varnoli {

class MainCoordinator;

namespace ui {
class Button;
class CollectionView;
class Label;
}  // namespace ui

// The frame every discovery list shares: a title bar with back and search
// over one collection view on the page colour; failures show as a toast.
// Lists size their items from the library window's width, never from the
// collection's own. Its view model holds it through the screen's presenter
// protocol, which derives from the same two bases, weakly.
class DiscoveryListVC : public ui::ViewController,
                        public virtual SuccessErrorProtocol,
                        public virtual WeakTarget {
    Q_OBJECT

public:
    // How back leaves the screen.
    enum class Back {
        popOrDismiss,  // through the coordinator inside a navigation stack, else dismissed
        pop,           // through the coordinator only: nothing without one
        dismiss,       // dismissed, whatever shows it
    };

    QPointer<ui::View> navBar;
    QPointer<ui::Button> backButton;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Button> searchButton;
    QPointer<ui::CollectionView> collectionView;

    void onBackPressed();
    void onSearchPressed();

    void onSuccess(const std::any& /*data*/) override {}
    void onFailed(const QString& error) override;

protected:
    explicit DiscoveryListVC(Back back);

    // The coordinator, while something keeps it.
    virtual std::shared_ptr<MainCoordinator> liveCoordinator() const = 0;
    // Places what lies under the title bar; by default the collection fills it.
    virtual void layoutContent(const QRectF& area);
    // The list under the title bar: a plain collection unless the screen lists rows of a table.
    virtual ui::CollectionView* makeList() const;

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    Back back_;
};

}  // namespace varnoli
