/*
 * Runs the base screen setup and then stores a login token, so each video test starts signed in;
 * requestsTo counts the recorded stub requests whose path matches exactly.
 */
#include "VideoFixture.h"

#include "core/AppData.h"

#include <algorithm>

namespace varnoli::test {

void VideoScreenTest::SetUp() {
    ScreenTest::SetUp();
    AppData::shared().setLoginToken(QStringLiteral("session-token"));
}

int VideoScreenTest::requestsTo(const std::string& path) const {
    const auto requests = provider.requests();
    return int(std::count_if(requests.begin(), requests.end(),
                             [&](const stub::RecordedRequest& request) { return request.path == path; }));
}

}  // namespace varnoli::test
