#include "api/Radio.h"

namespace varnoli {

void APIServiceCore::Radio::getRadioData(ResultCompletion<RadioResponse> complete) {
    sendResult<RadioResponse>({.urlText = baseURL() + QStringLiteral("/myzr/getradiosdataall")},
                              std::move(complete));
}

}  // namespace varnoli
