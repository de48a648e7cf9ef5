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

// Main-frame navigations against return addresses of other shapes.
struct ReturnCase {
    std::string name;
    std::optional<QString> returnAddress;
    QString url;
    Decision decision;
};

const ReturnCase kReturns[] = {
    {"AppsOwnScheme", "myapp://close", "myapp://close", Decision::returnToLibrary},
    {"AppsOwnSchemeElsewhere", "myapp://close", "myapp://elsewhere", Decision::refuse},
    {"EmptyAddressAndAnInvalidUrl", "", "http://[broken", Decision::refuse},
    {"EmptyAddressAndAnEmptyUrl", "", "", Decision::refuse},
    {"BrokenAddressAndTheSameText", "http://[broken", "http://[broken", Decision::refuse},
    {"EmptyAddressAndThePage", "", "https://tunes.example/home", Decision::follow},
};

class ReturnAddressTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnAddressTest, Decides) {
    const ReturnCase& c = GetParam();
    const WebPagePolicy policy(QUrl(QStringLiteral("https://tunes.example/home")), c.returnAddress, {});
    EXPECT_EQ(policy.decide(QUrl(c.url), true), c.decision);
}

INSTANTIATE_TEST_SUITE_P(Table, ReturnAddressTest, ::testing::ValuesIn(kReturns),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(WebPagePolicy, TheAppsOwnSchemeNeverLoadsInAFrame) {
    const WebPagePolicy policy(QUrl(QStringLiteral("https://tunes.example/home")),
                               QStringLiteral("myapp://close"), {});
    EXPECT_EQ(policy.decide(QUrl(QStringLiteral("myapp://close")), false), Decision::refuse);
}

}  // namespace
}  // namespace varnoli
