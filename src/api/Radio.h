/*
 * Declares the radio request, a single static method that completes with a RadioResponse.
 */
#pragma once

#include "api/APIServiceCore.h"
#include "models/feature/RadioResponse.h"

namespace varnoli {

// The radio stations.
class APIServiceCore::Radio {
public:
    static void getRadioData(ResultCompletion<RadioResponse> complete, const QObject* context = nullptr);
};

}  // namespace varnoli
