/*
 * Fetches the radio data with one GET on baseURL() and decodes it through sendResult.
 */
#include "api/Radio.h"

namespace varnoli {

void APIServiceCore::Radio::getRadioData(ResultCompletion<RadioResponse> complete, const QObject* context) {
    sendResult<RadioResponse>({.urlText = baseURL() + QStringLiteral("/myzr/getradiosdataall")},
                              std::move(complete), context);
}

}  // namespace varnoli
