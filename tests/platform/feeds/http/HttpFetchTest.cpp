#include "platform/feeds/http/FakeTransport.h"
#include "platform/feeds/http/LoadedBodies.h"
#include "platform/foundation/Environment.h"
#include "support/LogCapture.h"
#include "support/TemporaryProfile.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using testing::codeOf;
using testing::load;
using testing::messageOf;
using testing::requestFor;
using testing::textOf;

std::string headerOf(const HttpExchange& exchange, const std::string& name) {
    for (const auto& [key, value] : exchange.headers)
        if (key == name)
            return value;
    return "(none)";
}

/// What is asked of which server.
class HttpFetchTest : public ::testing::Test {
protected:
    HttpFetchTest() {
        request.headers = {{"X-Api-Key", "header-secret"}};
        request.query = {{"code", "query secret"}};
        request.userPassword = "me:basic-secret";
    }
    void redirect(const std::string& location, int status = 302) {
        network->answer(status, {{"location", location}});
    }
    static void expectSecrets(const HttpExchange& exchange) {
        EXPECT_EQ(headerOf(exchange, "X-Api-Key"), "header-secret");
        EXPECT_EQ(headerOf(exchange, "Authorization"), "Basic bWU6YmFzaWMtc2VjcmV0");
    }
    static void expectNoSecrets(const HttpExchange& exchange) {
        EXPECT_EQ(headerOf(exchange, "X-Api-Key"), "(none)");
        EXPECT_EQ(headerOf(exchange, "Authorization"), "(none)");
        EXPECT_EQ(exchange.url.find("secret"), std::string::npos);
    }

    testing::TemporaryFolder folder;
    std::shared_ptr<testing::FakeTransport> network = std::make_shared<testing::FakeTransport>();
    std::shared_ptr<SourceLoader> loader = SourceLoader::make(folder.path(), network);
    SourceRequest request = requestFor("https://example.org/alerts.pb?agency=1");
};

TEST_F(HttpFetchTest, HeadersQueryAndUserAreSent) {
    network->answer(200, {}, "body");
    EXPECT_EQ(textOf(load(*loader, request)), "body");
    const auto asked = network->asked().front();
    EXPECT_EQ(asked.url, "https://example.org/alerts.pb?agency=1&code=query%20secret");
    expectSecrets(asked);
}

TEST_F(HttpFetchTest, UserAndKeysInTheLocationAreSentToo) {
    network->answer(200, {}, "body");
    (void)load(*loader, requestFor("https://me:basic-secret@example.org/a?key=k%2F1&b=2"));
    const auto asked = network->asked().front();
    EXPECT_EQ(asked.url, "https://example.org/a?b=2&key=k%2F1");
    EXPECT_EQ(headerOf(asked, "Authorization"), "Basic bWU6YmFzaWMtc2VjcmV0");
}

TEST_F(HttpFetchTest, AGivenHeaderReplacesOurs) {
    request.headers = {{"accept", "application/x-protobuf"}};
    network->answer(200, {}, "body");
    (void)load(*loader, request);
    EXPECT_EQ(headerOf(network->asked().front(), "Accept"), "(none)");
    EXPECT_EQ(headerOf(network->asked().front(), "accept"), "application/x-protobuf");
}

TEST_F(HttpFetchTest, RedirectsAreFollowedFiveTimes) {
    for (int count = 1; count <= 5; ++count)
        redirect("/step" + std::to_string(count), count % 2 == 0 ? 301 : 307);
    network->answer(200, {}, "body");
    EXPECT_EQ(textOf(load(*loader, request)), "body");
    EXPECT_EQ(network->asked().back().url, "https://example.org/step5");
}

TEST_F(HttpFetchTest, TheSixthRedirectIsAFailure) {
    for (int count = 0; count < 6; ++count)
        redirect("/alerts.pb");
    const auto body = load(*loader, request);
    EXPECT_EQ(codeOf(body), SourceErrorCode::Redirect);
    EXPECT_EQ(messageOf(body),
              "https://example.org/alerts.pb?agency=1 (redirected to "
              "https://example.org/alerts.pb): redirected more than 5 times");
    EXPECT_EQ(network->asked().size(), 6U);
}

TEST_F(HttpFetchTest, NoRedirectLeadsFromHttpsToHttp) {
    redirect("http://example.org/alerts.pb");
    const auto body = load(*loader, request);
    EXPECT_EQ(codeOf(body), SourceErrorCode::Redirect);
    EXPECT_EQ(messageOf(body),
              "https://example.org/alerts.pb?agency=1: redirected from https to http");
    EXPECT_EQ(network->asked().size(), 1U);
}

TEST_F(HttpFetchTest, ARedirectToNowhereIsAFailure) {
    redirect("file:///etc/passwd", 308);
    EXPECT_EQ(messageOf(load(*loader, request)),
              "https://example.org/alerts.pb?agency=1: 308 Permanent Redirect, but not to a web "
              "address");
    network->answer(302);
    EXPECT_EQ(codeOf(load(*loader, request)), SourceErrorCode::Redirect);
}

TEST_F(HttpFetchTest, SecretsStayWithTheirServer) {
    redirect("/elsewhere");
    redirect("https://other.example/");
    redirect("https://example.org/back");
    network->answer(200, {}, "body");
    EXPECT_EQ(textOf(load(*loader, request)), "body");
    const auto asked = network->asked();
    expectSecrets(asked[0]);
    expectSecrets(asked[1]);
    expectNoSecrets(asked[2]);
    expectNoSecrets(asked[3]);
}

TEST_F(HttpFetchTest, SecretsFollowTheWayToTLS) {
    request.location = "http://example.org/alerts.pb";
    redirect("https://example.org/alerts.pb");
    network->answer(200, {}, "body");
    (void)load(*loader, request);
    expectSecrets(network->asked()[1]);
}

TEST_F(HttpFetchTest, ValidatorsGoWhereverTheRedirectLeads) {
    network->answer(200, {{"etag", "\"1\""}}, "first");
    (void)load(*loader, request);
    redirect("https://other.example/");
    network->answer(304);
    EXPECT_EQ(textOf(load(*loader, request)), "first");
    EXPECT_EQ(headerOf(network->asked().back(), "If-None-Match"), "\"1\"");
}

TEST_F(HttpFetchTest, AllHopsShareOneDeadline) {
    redirect("/a");
    network->answer(200, {}, "body");
    (void)load(*loader, request);
    const auto asked = network->asked();
    EXPECT_EQ(asked[0].deadline, asked[1].deadline);
}

TEST_F(HttpFetchTest, NoErrorHoldsASecret) {
    const testing::LogCapture log;
    std::vector<std::string> messages;
    const auto fail = [&](HttpAnswer::Failure failure) {
        HttpAnswer answer;
        answer.failure = failure;
        answer.reason = "failed at code=query%20secret with header-secret and basic-secret";
        network->answer(answer);
        messages.push_back(messageOf(load(*loader, request)));
    };
    fail(HttpAnswer::Failure::Unreachable);
    fail(HttpAnswer::Failure::Untrusted);
    fail(HttpAnswer::Failure::Incomplete);
    redirect("/x?echoed=query%20secret&key=some&other=header-secret");
    network->answer(401);
    messages.push_back(messageOf(load(*loader, request)));
    network->answer(503, {{"retry-after", "10"}});
    messages.push_back(messageOf(load(*loader, request)));
    messages.push_back(messageOf(load(*loader, request)));
    for (const auto& message : log.messages())
        messages.push_back(message);
    for (const auto& message : messages) {
        EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        EXPECT_NE(message.find("https://example.org/alerts.pb"), std::string::npos) << message;
    }
    EXPECT_EQ(messages[3],
              "https://example.org/alerts.pb?agency=1 (redirected to "
              "https://example.org/x?echoed=…&other=…&key=…): 401 Unauthorized");
}

TEST_F(HttpFetchTest, NoFileNameHoldsASecret) {
    network->answer(200, {}, "body");
    (void)load(*loader, request);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        const auto name = file.path().filename().string();
        EXPECT_EQ(name.find("secret"), std::string::npos) << name;
        EXPECT_EQ(name.find("example"), std::string::npos) << name;
    }
}

TEST_F(HttpFetchTest, AFullDiskIsSaidInTheLogAndTheBodyStands) {
    const testing::LogCapture log;
    loader = SourceLoader::make("/dev/null/none", network);
    network->answer(200, {}, "body");
    EXPECT_EQ(textOf(load(*loader, request)), "body");
    ASSERT_EQ(log.messages().size(), 1U);
    EXPECT_EQ(log.messages().front().find("https://example.org/alerts.pb?agency=1 is not kept"),
              0U);
    EXPECT_EQ(textOf(loader->lastGoodBody(request)), "body");
}

} // namespace
} // namespace orvo
