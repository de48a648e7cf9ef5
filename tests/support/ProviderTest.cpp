/*
 * Points the library's service base URLs at the running stub through environment variables, and
 * wipes both settings stores before and after each test so no settings carry over between tests.
 */
#include "ProviderTest.h"

#include "platform/HostSettings.h"
#include "platform/LibrarySettings.h"
#include "platform/http/HttpClient.h"

namespace varnoli::test {

void clearSettings() {
    const std::unique_ptr<QSettings> stores[] = {platform::openHostSettings(),
                                                 platform::openLibrarySettings()};
    for (const auto& settings : stores) {
        settings->clear();
        settings->sync();
    }
}

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

void ProviderTest::SetUp() {
    ASSERT_TRUE(provider.start());
    qputenv("VARNOLI_API_BASE_URL", provider.apiBaseUrl().c_str());
    qputenv("VARNOLI_RBT_BASE_URL", provider.rbtBaseUrl().c_str());
    qputenv("VARNOLI_ARTIST_INFO_BASE_URL", provider.artistInfoBaseUrl().c_str());
    clearSettings();
}

void ProviderTest::TearDown() {
    provider.stop();
    // Puts the shared client's timeout back to 60 seconds, because the client outlives the test
    // and a test may have changed it.
    platform::HttpClient::shared().setTimeout(std::chrono::seconds(60));
    clearSettings();
}

stub::RecordedRequest ProviderTest::onlyRequestTo(const std::string& path) const {
    const auto requests = provider.requestsTo(path);
    EXPECT_EQ(requests.size(), 1u) << "requests to " << path;
    // With no request it returns an empty one so the caller can go on; the EXPECT_EQ has already
    // failed the test.
    return requests.empty() ? stub::RecordedRequest{} : requests.front();
}

}  // namespace varnoli::test
