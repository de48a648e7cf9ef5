#include "screens/web-view/WebPagePolicy.h"

#include <gtest/gtest.h>

namespace varnoli {
namespace {

using Decision = WebPagePolicy::Decision;

struct NavigationCase {
    std::string name;
    QString url;
    bool isMainFrame;
    Decision decision;
};

const NavigationCase kNavigations[] = {
    {"PageItself", "http://127.0.0.1:8080/pwa/home?token=t1", true, Decision::follow},
    {"AnotherPathOfThePage", "http://127.0.0.1:8080/pwa/topchart", true, Decision::follow},
    {"ReturnAddressExactly", "http://127.0.0.1:8080/pwa/close", true, Decision::returnToLibrary},
    {"ReturnAddressWithASlash", "http://127.0.0.1:8080/pwa/close/", true, Decision::follow},
    {"ReturnAddressWithAQuery", "http://127.0.0.1:8080/pwa/close?again=1", true, Decision::follow},
    {"ReturnAddressWithAFragment", "http://127.0.0.1:8080/pwa/close#top", true, Decision::follow},
    {"ReturnAddressInAFrame", "http://127.0.0.1:8080/pwa/close", false, Decision::follow},
    {"AnotherHost", "http://localhost:8080/pwa/home", true, Decision::refuse},
    {"AnotherPort", "http://127.0.0.1:9090/pwa/home", true, Decision::refuse},
    {"AnotherScheme", "https://127.0.0.1:8080/pwa/home", true, Decision::refuse},
    {"AllowedHost", "https://partner.example/offer", true, Decision::follow},
    {"AllowedHostInCapitals", "http://PARTNER.example:81/", true, Decision::follow},
    {"Telephone", "tel:+10000000000", true, Decision::refuse},
    {"Script", "javascript:alert(1)", true, Decision::refuse},
    {"LocalFile", "file:///etc/passwd", true, Decision::refuse},
    {"DataPage", "data:text/html,hi", true, Decision::refuse},
    {"ForeignFrame", "https://ads.example/frame", false, Decision::follow},
    {"DataFrame", "data:text/html,hi", false, Decision::refuse},
};

class WebPagePolicyTest : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(WebPagePolicyTest, Decides) {
    const WebPagePolicy policy(QUrl(QStringLiteral("http://127.0.0.1:8080/pwa/home?token=t1")),
                               QStringLiteral("http://127.0.0.1:8080/pwa/close"),
                               {QStringLiteral(" partner.example"), QString()});
    const NavigationCase& c = GetParam();
    EXPECT_EQ(policy.decide(QUrl(c.url), c.isMainFrame), c.decision);
}

INSTANTIATE_TEST_SUITE_P(Table, WebPagePolicyTest, ::testing::ValuesIn(kNavigations),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(WebPagePolicy, NoReturnAddressNeverReturnsAndAddsNoOrigin) {
    const WebPagePolicy policy(QUrl(QStringLiteral("https://tunes.example/home")), std::nullopt, {});
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("https://tunes.example/close")), true), Decision::follow);
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("https://tunes.example:443/x")), true), Decision::follow);
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("https://done.example/")), true), Decision::refuse);
}

TEST(WebPagePolicy, TheReturnAddressOriginIsAllowedToo) {
    const WebPagePolicy policy(QUrl(QStringLiteral("https://tunes.example/home")),
                               QStringLiteral("https://done.example/back"), {});
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("https://done.example/elsewhere")), true), Decision::follow);
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("https://done.example/back")), true),
              Decision::returnToLibrary);
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("http://done.example/back")), true), Decision::refuse);
}

TEST(WebPagePolicy, AReturnAddressOfTheAppsOwnSchemeClosesThePageToo) {
    const WebPagePolicy policy(QUrl(QStringLiteral("https://tunes.example/home")),
                               QStringLiteral("myapp://close"), {});
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("myapp://close")), true), Decision::returnToLibrary);
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("myapp://close")), false), Decision::refuse);
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("myapp://elsewhere")), true), Decision::refuse);
}

}  // namespace
}  // namespace varnoli
