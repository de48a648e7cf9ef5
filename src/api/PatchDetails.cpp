/*
 * Fetches one home section by its code. The caller gets only the reply's data member, or the
 * request's error unchanged.
 */
#include "api/PatchDetails.h"

namespace varnoli {

// The code is percent-encoded into the query.
void APIServiceCore::PatchDetails::getPatchDetails(const QString& patchCode, ResultCompletion<Patch> complete,
                                                   const QObject* context) {
    // The service's path really starts with two slashes.
    send<PatchResponse>(
        {.urlText = baseURL() + QStringLiteral("//patch/getpatchdata?patchCode=") +
                    platform::percentEncodedQueryValue(patchCode)},
        [complete = std::move(complete)](platform::DataResponse<PatchResponse> response) {
            if (response.result) {
                complete(std::move(response.result->data));
            } else {
                // The error is moved on as it came, with nothing logged here.
                complete(std::unexpected(std::move(response.result.error())));
            }
        },
        context);
}

}  // namespace varnoli
