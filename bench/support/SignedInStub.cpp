/*
 * On first call, starts one process-wide stub provider, points the library's three service base
 * URLs at it through environment variables, and stores a login token.
 */
#include "SignedInStub.h"

#include "StubProvider.h"
#include "core/AppData.h"

#include <QtGlobal>

namespace varnoli::bench {

stub::StubProvider* signedInStub() {
    static stub::StubProvider stub;
    // The lambda runs only once. A failed start is remembered, so every later call returns null
    // without retrying.
    static const bool started = [] {
        if (!stub.start()) {
            return false;
        }
        qputenv("VARNOLI_API_BASE_URL", stub.apiBaseUrl().c_str());
        qputenv("VARNOLI_RBT_BASE_URL", stub.rbtBaseUrl().c_str());
        qputenv("VARNOLI_ARTIST_INFO_BASE_URL", stub.artistInfoBaseUrl().c_str());
        AppData::shared().setLoginToken(QStringLiteral("bench-session"));
        return true;
    }();
    return started ? &stub : nullptr;
}

}  // namespace varnoli::bench
