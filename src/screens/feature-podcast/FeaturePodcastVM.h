#pragma once

#include "base/WeakRef.h"
#include "core/SuccessErrorProtocol.h"

#include <QObject>

namespace varnoli {

// What the featured list's view model reports to: a loaded list as a
// FeaturePodcastResponse.
class FeaturePodcastVMProtocol : public virtual SuccessErrorProtocol, public virtual WeakTarget {};

// Loads the featured podcasts for the featured list, while the screen lives.
class FeaturePodcastVM : public QObject {
    Q_OBJECT

public:
    explicit FeaturePodcastVM(FeaturePodcastVMProtocol* screen);

    void fetchFeaturePodcasts();

    WeakRef<FeaturePodcastVMProtocol> presenter;
};

}  // namespace varnoli
