#pragma once

#include "api/APIServiceCore.h"
#include "models/feature/PatchResponse.h"

namespace varnoli {

// One home section by its code.
class APIServiceCore::PatchDetails {
public:
    // Hands on the section alone, without the reply's envelope.
    static void getPatchDetails(const QString& patchCode, ResultCompletion<Patch> complete,
                                const QObject* context = nullptr);
};

}  // namespace varnoli
