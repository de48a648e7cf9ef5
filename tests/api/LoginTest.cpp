/*
 * Tests the sign-in call and the operator token call against a stub provider. Each call goes
 * through a helper that starts the asynchronous call and waits for its completion. signIn and
 * tokenFor put the callback's result into an optional and poll until it is filled. If the wait
 * times out they return an empty outcome or a default HttpError, so the test's own checks then
 * fail. The tests share AppData::shared()'s stored login token with the code under test, and seed
 * or read it to see what a sign-in stores and which headers later requests carry.
 */
#include "api/Login.h"
#include "api/ZRToken.h"

#include "core/AppData.h"

#include "LogCapture.h"
#include "ProviderTest.h"
#include "WaitUntil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli {
namespace {

using test::toQString;

// Mirrors the two optional arguments the sign-in completion receives. On success the tests expect
// only token to be set, and on failure only error.
struct SignInOutcome {
    std::optional<QString> token;
    std::optional<QString> error;
};

class LoginTest : public test::ProviderTest {
protected:
    SignInOutcome signIn(const QString& hostToken) {
        // An optional, so the wait can tell a completion that has not run yet from one that
        // delivered two empty optionals.
        std::optional<SignInOutcome> outcome;
        APIServiceCore::Login::logIn(hostToken,
                                     [&](std::optional<QString> token, std::optional<QString> error) {
                                         outcome = SignInOutcome{std::move(token), std::move(error)};
                                     });
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. After a timeout the empty outcome below makes the caller's checks
        // fail instead.
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(SignInOutcome{});
    }
};

TEST_F(LoginTest, SendsTheHostTokenWithItsOwnHeadersAndStoresTheSessionToken) {
    // A stale token is seeded first. The token check below then shows the sign-in replaces it, and
    // the Authorization check shows the host token is sent, not the stored one.
    AppData::shared().setLoginToken(QStringLiteral("older-session"));
    const SignInOutcome outcome = signIn(QStringLiteral("host-token"));

    ASSERT_TRUE(outcome.token.has_value());
    EXPECT_EQ(outcome.error, std::nullopt);
    // The token comes from the stub's default reply for this path, and only its prefix is pinned.
    EXPECT_TRUE(outcome.token->startsWith(QLatin1String("session-")));
    EXPECT_EQ(AppData::shared().loginToken(), outcome.token);

    const auto request = onlyRequestTo("/api/v5/myzr/Login");
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/v5/myzr/Login");
    EXPECT_EQ(request.header("Authorization"), "Bearer host-token");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Accept"), "application/json");
    // Unlike defaultHeaders(), checked in the last login test, the sign-in request sends Client
    // but no clienttype header.
    EXPECT_EQ(request.header("Client"), "2");
    EXPECT_EQ(request.header("clienttype"), std::nullopt);
}

TEST_F(LoginTest, StoresTheTokenEvenWithoutACompletion) {
    // No completion is given, so the wait polls AppData: the token must be stored anyway.
    APIServiceCore::Login::logIn(QStringLiteral("host-token"));
    EXPECT_TRUE(test::waitUntil([] { return AppData::shared().loginToken().has_value(); }));
}

TEST_F(LoginTest, FailuresReachTheCallerAndStoreNothing) {
    struct Case {
        const char* name;
        stub::Reply reply;
        const char* error;
    };
    // Each case scripts its own reply, signs in, and expects no token, exactly the given error
    // text, and no stored token.
    const Case cases[] = {
        // A 401 whose body still decodes is a reply; without a token it is a failed sign-in.
        {"decoded without token",
         stub::Reply::json(401, R"({"status":"401","message":"Invalid user token"})"), "Invalid user token"},
        {"decoded with null data", stub::Reply::json(200, R"({"status":"200","data":null})"),
         "The sign-in reply carried no token."},
        {"token key in lower case", stub::Reply::json(200, R"({"data":{"token":"x"}})"),
         "The sign-in reply carried no token."},
        // A body that does not decode is handed back as it came.
        {"undecodable body", stub::Reply::json(401, R"({"status":401,"data":{"Token":"t"}})"),
         R"({"status":401,"data":{"Token":"t"}})"},
    };
    for (const Case& c : cases) {
        provider.script("GET", "/api/v5/myzr/Login", c.reply, 1);
        const SignInOutcome outcome = signIn(QStringLiteral("host-token"));
        EXPECT_EQ(outcome.token, std::nullopt) << c.name;
        EXPECT_EQ(outcome.error, QString::fromUtf8(c.error)) << c.name;
        // Nothing is seeded in this test, so a value here could only have been stored by a failed
        // sign-in.
        EXPECT_EQ(AppData::shared().loginToken(), std::nullopt) << c.name;
    }
}

TEST_F(LoginTest, TransportFailureGivesTheClientsDescription) {
    // With the stub stopped, the connection fails at the transport level. The error is then the
    // HTTP client's own text, matched only loosely on "refused".
    provider.stop();
    const SignInOutcome outcome = signIn(QStringLiteral("host-token"));
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_TRUE(outcome.error->contains(QLatin1String("refused"), Qt::CaseInsensitive))
        << outcome.error->toStdString();
}

TEST_F(LoginTest, NeitherTokenNorReplyBodyIsEverLogged) {
    test::LogCapture capture;
    signIn(QStringLiteral("host-secret"));
    // The first sign-in above used the default reply, whose token has the session- prefix. This
    // second reply has a numeric Token, so the failure path is logged too. Neither run may put the
    // host token, a session token or a reply field name into the capture.
    provider.script("GET", "/api/v5/myzr/Login",
                    stub::Reply::json(200, R"({"data":{"Token":7,"msisdn":"x"}})"));
    signIn(QStringLiteral("host-secret"));
    const QString everything = capture.lines().join(u'\n');
    EXPECT_FALSE(everything.contains(QLatin1String("host-secret")));
    EXPECT_FALSE(everything.contains(QLatin1String("session-")));
    EXPECT_FALSE(everything.contains(QLatin1String("msisdn")));
}

TEST_F(LoginTest, DefaultHeadersCarryTheTokenStoredWhenEachRequestIsBuilt) {
    // Calls defaultHeaders() afresh each time, so the checks show the header is rebuilt from
    // whatever token is stored at that moment. A missing header reads as empty.
    const auto authorization = [] {
        for (const auto& [name, value] : APIServiceCore::defaultHeaders()) {
            if (name == "Authorization") {
                return value;
            }
        }
        return QByteArray();
    };
    // With no token stored, the header is still sent, with nothing after the "Bearer " prefix.
    EXPECT_EQ(authorization(), "Bearer ");
    AppData::shared().setLoginToken(QStringLiteral("first"));
    EXPECT_EQ(authorization(), "Bearer first");
    AppData::shared().setLoginToken(QStringLiteral("second"));
    // The whole list, in order. It ends with clienttype, which the sign-in request itself leaves
    // out.
    EXPECT_EQ(APIServiceCore::defaultHeaders(), (platform::HeaderList{{"Client", "2"},
                                                                      {"Authorization", "Bearer second"},
                                                                      {"Content-Type", "application/json"},
                                                                      {"clienttype", "iOS"}}));
}

class OperatorTokenTest : public test::ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        // Both client values come from the environment. Every test starts with both set, and
        // MissingCredentialsFailWithoutARequest removes one.
        qputenv("VARNOLI_OPERATOR_CLIENT_ID", "Y2xpZW50LWlkLWZvci10ZXN0");
        qputenv("VARNOLI_OPERATOR_CLIENT_KEY", "Y2xpZW50LWtleS1mb3ItdGVzdA");
    }
    void TearDown() override {
        // Unset so the variables do not carry over into later tests in the same process.
        qunsetenv("VARNOLI_OPERATOR_CLIENT_ID");
        qunsetenv("VARNOLI_OPERATOR_CLIENT_KEY");
        ProviderTest::TearDown();
    }

    // The same capture-and-wait pattern as signIn. A timeout yields a default HttpError, so checks
    // on the value or the error kind then fail.
    std::expected<QString, platform::HttpError> tokenFor(const QString& number) {
        std::optional<std::expected<QString, platform::HttpError>> outcome;
        APIServiceCore::ZRToken::getZRToken(number, [&](auto result) { outcome = std::move(result); });
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(std::unexpected(platform::HttpError{}));
    }
};

TEST_F(OperatorTokenTest, PostsTheNumberWithTheClientPairAndNoSessionHeaders) {
    // A session token is seeded so the header checks below show this call does not send it.
    AppData::shared().setLoginToken(QStringLiteral("session"));
    // The spaces are kept on purpose: the returned token and the msisdn field both show the number
    // passes through untrimmed.
    const auto token = tokenFor(QStringLiteral(" 01700 "));
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(*token, "operator- 01700 ");

    const auto request = onlyRequestTo("/api/v5/myzr/gettoken");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    // Client and ClientKey carry the two environment values from SetUp exactly as set.
    EXPECT_EQ(request.header("Client"), "Y2xpZW50LWlkLWZvci10ZXN0");
    EXPECT_EQ(request.header("ClientKey"), "Y2xpZW50LWtleS1mb3ItdGVzdA");
    EXPECT_EQ(request.header("RequestType"), "TokenRetrieval");
    EXPECT_EQ(request.header("Authorization"), std::nullopt);
    EXPECT_EQ(request.header("clienttype"), std::nullopt);
    // Every field other than msisdn is sent as an empty string.
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    EXPECT_EQ(body, (QJsonObject{{"msisdn", " 01700 "},
                                 {"userFullName", ""},
                                 {"imageURL", ""},
                                 {"gender", ""},
                                 {"deviceToken", ""}}));
}

TEST_F(OperatorTokenTest, FailuresReachTheCaller) {
    struct Case {
        const char* name;
        stub::Reply reply;
        platform::HttpError::Kind kind;
        const char* description;
    };
    // A non-JSON body with status 502 gives HttpStatus, and the other replies give Decoding. That
    // includes a text expire value where the decoder evidently expects a number.
    const Case cases[] = {
        {"no token in the reply", stub::Reply::json(200, R"({"Message":"Unknown subscriber","data":{}})"),
         platform::HttpError::Kind::Decoding, "Unknown subscriber"},
        {"no data and no message", stub::Reply::json(200, "{}"), platform::HttpError::Kind::Decoding,
         "The token reply carried no token."},
        {"expire as text", stub::Reply::json(200, R"({"data":{"accessToken":"a","expire":"60"}})"),
         platform::HttpError::Kind::Decoding, nullptr},
        {"not JSON", stub::Reply::json(502, "Bad gateway"), platform::HttpError::Kind::HttpStatus, nullptr},
    };
    for (const Case& c : cases) {
        provider.script("POST", "/api/v5/myzr/gettoken", c.reply, 1);
        const auto token = tokenFor(QStringLiteral("01700"));
        ASSERT_FALSE(token.has_value()) << c.name;
        EXPECT_EQ(token.error().kind, c.kind) << c.name;
        // A null description means the case pins only the error kind, not its text.
        if (c.description) {
            EXPECT_EQ(token.error().description, QString::fromUtf8(c.description)) << c.name;
        }
    }
}

TEST_F(OperatorTokenTest, MissingCredentialsFailWithoutARequest) {
    // With the key missing, the call fails with Configuration before anything reaches the stub.
    qunsetenv("VARNOLI_OPERATOR_CLIENT_KEY");
    const auto token = tokenFor(QStringLiteral("01700"));
    ASSERT_FALSE(token.has_value());
    EXPECT_EQ(token.error().kind, platform::HttpError::Kind::Configuration);
    EXPECT_TRUE(provider.requests().empty());
}

}  // namespace
}  // namespace varnoli
