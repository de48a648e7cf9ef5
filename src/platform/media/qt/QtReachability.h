#pragma once

#include "platform/media/Reachability.h"

namespace varnoli::platform {

// Reachability from QNetworkInformation. Without a backend for it (no
// network manager, say) the network counts as connected, without a kind.
class QtReachability final : public Reachability {
    Q_OBJECT

public:
    explicit QtReachability(QObject* parent = nullptr);

    Connection connection() const override;
    bool startNotifier() override;
    void stopNotifier() override;

private:
    void post();

    QMetaObject::Connection reachabilityChanged_;
    QMetaObject::Connection mediumChanged_;
};

}  // namespace varnoli::platform
