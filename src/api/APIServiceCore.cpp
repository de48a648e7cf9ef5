#include "api/APIServiceCore.h"

#include "core/AppData.h"
#include "platform/ServiceConfig.h"

namespace varnoli {

QString APIServiceCore::baseURL() {
    return platform::ServiceConfig::current().apiBaseUrl;
}

QString APIServiceCore::rbtBaseURL() {
    return platform::ServiceConfig::current().rbtBaseUrl;
}

platform::HeaderList APIServiceCore::defaultHeaders() {
    // Built per request: a token stored by a later sign-in is sent from then on.
    const QString token = AppData::shared().loginToken().value_or(QString());
    return {
        {"Client", "2"},
        {"Authorization", "Bearer " + token.toUtf8()},
        {"Content-Type", "application/json"},
        {"clienttype", "iOS"},
    };
}

}  // namespace varnoli
