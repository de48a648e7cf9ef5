#pragma once

#include "coordinator/ValueDescription.h"
#include "ui/ViewController.h"

#include <memory>

namespace varnoli {

class MainCoordinator;

// Stands in for a library screen that is not built yet: it shows the
// screen's class name and the values its route set, holds the coordinator
// as the screen would, and leaves the way the screen would, by the
// coordinator's pop when pushed or by dismissing itself when presented.
class PlaceholderScreen : public ui::ViewController {
    Q_OBJECT

public:
    PlaceholderScreen(QString className, std::shared_ptr<MainCoordinator> owner);
    ~PlaceholderScreen() override;

    QString className() const { return className_; }
    // The values as shown, one "name: value" line each.
    virtual QStringList valueLines() const = 0;

    std::shared_ptr<MainCoordinator> coordinator;

protected:
    void loadView() override;

private:
    void leave();

    QString className_;
};

// The placeholder of the screen whose route values are `Values`.
template <class Values>
class PlaceholderFor final : public PlaceholderScreen {
public:
    PlaceholderFor(Values routeValues, std::shared_ptr<MainCoordinator> owner)
        : PlaceholderScreen(QString::fromLatin1(Values::className), std::move(owner)),
          values(std::move(routeValues)) {}

    QStringList valueLines() const override { return describeValues(values); }

    const Values values;
};

}  // namespace varnoli
