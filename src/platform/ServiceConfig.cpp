/*
 * Builds a ServiceConfig from one table that ties each field, through a pointer to member, to its
 * settings key, environment variable and built-in default. configuredValue is asked for each field
 * in turn. A fresh host settings handle is opened on every call to current().
 */
#include "platform/ServiceConfig.h"

#include "platform/HostSettings.h"

#include <array>

namespace varnoli::platform {

namespace {

// Only plain pointers, so the whole table can be constexpr.
struct Setting {
    QString ServiceConfig::*member;
    const char* key;
    const char* environmentVariable;
    const char* defaultValue;
};

// Each ServiceConfig field needs a row here; a field without one is left as an empty QString by
// current().
constexpr std::array kSettings{
    Setting{&ServiceConfig::apiBaseUrl, "apiBaseUrl", "VARNOLI_API_BASE_URL",
            "https://api.varnoli.example/api/v5"},
    Setting{&ServiceConfig::rbtBaseUrl, "rbtBaseUrl", "VARNOLI_RBT_BASE_URL", "http://192.0.2.10/rbt/api"},
    Setting{&ServiceConfig::artistInfoBaseUrl, "artistInfoBaseUrl", "VARNOLI_ARTIST_INFO_BASE_URL",
            "http://artistinfo.varnoli.example/2.0/"},
    Setting{&ServiceConfig::operatorClientId, "operatorClientId", "VARNOLI_OPERATOR_CLIENT_ID", ""},
    Setting{&ServiceConfig::operatorClientKey, "operatorClientKey", "VARNOLI_OPERATOR_CLIENT_KEY", ""},
    Setting{&ServiceConfig::fallbackSignInToken, "fallbackSignInToken", "VARNOLI_FALLBACK_SIGN_IN_TOKEN", ""},
    Setting{&ServiceConfig::artistInfoApiKey, "artistInfoApiKey", "VARNOLI_ARTIST_INFO_API_KEY",
            "3e8c17b4d2f60a95c3e7b1d48f2a06c5"},
    Setting{&ServiceConfig::webPageHosts, "webPageHosts", "VARNOLI_WEB_PAGE_HOSTS", ""},
};

}  // namespace

ServiceConfig ServiceConfig::current() {
    const auto settings = openHostSettings();
    ServiceConfig config;
    for (const Setting& s : kSettings) {
        // The member pointer writes into this config's own field; the default text is converted
        // from UTF-8 anew on each call.
        config.*s.member =
            configuredValue(*settings, s.key, s.environmentVariable, QString::fromUtf8(s.defaultValue));
    }
    return config;
}

}  // namespace varnoli::platform
