#include "platform/feeds/http/SourceRequest.h"

#include "platform/feeds/http/SourceError.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

SourceRequest at(std::string location) {
    SourceRequest request;
    request.location = std::move(location);
    return request;
}

std::string problemOf(const SourceRequest& request) {
    const auto problem = request.problem();
    return problem ? problem->localizedDescription() : "";
}

TEST(SourceRequest, TellsRemoteFromLocal) {
    EXPECT_TRUE(at("http://example.org/a").isRemote());
    EXPECT_TRUE(at("HTTPS://example.org/a").isRemote());
    EXPECT_FALSE(at("file:///tmp/a").isRemote());
    EXPECT_FALSE(at("/tmp/https://").isRemote());
    EXPECT_FALSE(at("https.zip").isRemote());
}

TEST(SourceRequest, LocalPathOfPlainPathsAndFileURLs) {
    EXPECT_EQ(at("/tmp/a b.zip").localPath(), "/tmp/a b.zip");
    EXPECT_EQ(at("feeds/a.zip").localPath(), "feeds/a.zip");
    EXPECT_EQ(at("file:///tmp/a%20b.zip").localPath(), "/tmp/a b.zip");
    EXPECT_EQ(at("FILE://localhost/tmp/a.zip").localPath(), "/tmp/a.zip");
    EXPECT_EQ(at("https://example.org/a.zip").localPath(), std::nullopt);
    EXPECT_EQ(at("file://elsewhere/tmp/a.zip").localPath(), std::nullopt);
    EXPECT_EQ(at("ftp://example.org/a.zip").localPath(), std::nullopt);
}

TEST(SourceRequest, GoodLocationsHaveNoProblem) {
    for (const char* location : {"https://example.org",
                                 "http://127.0.0.1:8080/alerts.pb?agency=1",
                                 "file:///tmp/a.zip",
                                 "a.zip",
                                 "/tmp/ä ö.zip"})
        EXPECT_EQ(problemOf(at(location)), "") << location;
}

TEST(SourceRequest, BadLocationsAreNamedWithTheReason) {
    EXPECT_EQ(problemOf(at("")), "no location is given");
    EXPECT_EQ(problemOf(at("https://")), "https://: this is no valid web address");
    EXPECT_EQ(problemOf(at("http://exa mple.org/")),
              "http://exa mple.org/: this is no valid web address");
    EXPECT_EQ(problemOf(at("ftp://example.org/a")),
              "ftp://example.org/a: only http, https and file are understood");
    EXPECT_EQ(problemOf(at("file://elsewhere/a")),
              "file://elsewhere/a: this names no file on this machine");
    EXPECT_EQ(problemOf(at("https://example.org/\r\nX: y")),
              "https://example.org/??X: y: a location cannot hold control characters");
    EXPECT_EQ(at("").problem()->domain(), SourceErrorDomain);
}

TEST(SourceRequest, APathLongerThanTheSystemPermitsIsToldByItsLength) {
    const auto pathOf = [](std::size_t length) {
        return "/" + std::string(length - 1, 'a');
    };
    EXPECT_EQ(problemOf(at(pathOf(4095))), "");
    EXPECT_EQ(problemOf(at(pathOf(4096))),
              "a path of 4096 bytes is longer than the system permits (4095)");
    EXPECT_EQ(problemOf(at("file://" + pathOf(4095))), "");
    EXPECT_EQ(problemOf(at("file://" + pathOf(6000))),
              "a path of 6000 bytes is longer than the system permits (4095)");
    const auto relative = problemOf(at(pathOf(4095).substr(1)));
    EXPECT_NE(relative.find(" bytes is longer than the system permits"), std::string::npos);
}

TEST(SourceRequest, APathEndsAtNoZeroByte) {
    EXPECT_EQ(problemOf(at("file:///tmp/a.zip%00.txt")), "a path cannot hold a zero byte");
}

TEST(SourceRequest, HeadersCannotSmuggleOthers) {
    auto request = at("https://example.org/");
    request.headers = {{"X-Api-Key", "abc\r\nHost: evil"}};
    EXPECT_EQ(problemOf(request),
              "https://example.org/: the header X-Api-Key holds control characters");
    request.headers = {{"X Api", "abc"}};
    EXPECT_EQ(problemOf(request),
              "https://example.org/: a header's name holds what no name can hold");
    request.headers = {{"if-none-match", "abc"}};
    EXPECT_EQ(problemOf(request),
              "https://example.org/: the header if-none-match is not for others to set");
    request.headers = {{"X-Api-Key", "abc"}};
    EXPECT_EQ(problemOf(request), "");
}

TEST(SourceRequest, SecretsAreForWebAddressesOnly) {
    auto request = at("/tmp/a.pb");
    request.userPassword = "me:hidden";
    EXPECT_EQ(problemOf(request), "/tmp/a.pb: headers, query and user are for web addresses only");
}

TEST(SourceRequest, DisplayLeavesOutUserAndKeys) {
    EXPECT_EQ(displayLocation("https://me:hidden@example.org/a?agency=1&api_key=S3CR&x=2"),
              "https://example.org/a?agency=1&x=2&api_key=…");
    EXPECT_EQ(displayLocation("https://example.org/a?ApiKey=S3CR#part"),
              "https://example.org/a?ApiKey=…#part");
    EXPECT_EQ(displayLocation("https://example.org/a?access%5Ftoken=S3CR"),
              "https://example.org/a?access_token=…");
    EXPECT_EQ(displayLocation("https://me@example.org"), "https://example.org");
    EXPECT_EQ(displayLocation("https://example.org/a@b?c=d@e"), "https://example.org/a@b?c=d@e");
    EXPECT_EQ(displayLocation("ftp://me:hidden@example.org/"), "ftp://example.org/");
    EXPECT_EQ(displayLocation("/tmp/a?key=1"), "/tmp/a?key=1");
}

TEST(SourceRequest, SecretsApartStillAskForTheSame) {
    auto request =
        at("https://me:hid%40den@example.org/a?agency=1&key=S%203&format=pb").withSecretsApart();
    EXPECT_EQ(request.location, "https://example.org/a?agency=1&format=pb");
    EXPECT_EQ(request.query, (SourceRequest::Pairs{{"key", "S 3"}}));
    EXPECT_EQ(request.userPassword, "me:hid@den");
    EXPECT_EQ(request.withSecretsApart(), request);
    EXPECT_FALSE(at("https://example.org/a?agency=1").withSecretsApart().hasSecrets());
    EXPECT_EQ(at("/tmp/a?key=1").withSecretsApart(), at("/tmp/a?key=1"));
}

TEST(SourceRequest, GivenUserGoesBeforeThatOfTheLocation) {
    auto request = at("https://me:old@example.org/");
    request.userPassword = "me:new";
    EXPECT_EQ(request.withSecretsApart().userPassword, "me:new");
}

TEST(SourceRequest, TextIsCleanedOfEverySecret) {
    auto request = at("https://you:user-pass@example.org/?token=to ken");
    request.headers = {{"Authorization", "Bearer header-secret"}};
    request.query = {{"q", "query secret"}};
    request.userPassword = "me:basic-secret";
    const auto cleaned = request.withoutSecrets(
        "1 user-pass 2 to ken 3 to%20ken 4 header-secret 5 query%20secret 6 query secret "
        "7 bWU6YmFzaWMtc2VjcmV0 8 basic-secret 9 200");
    EXPECT_EQ(cleaned, "1 … 2 … 3 … 4 … 5 … 6 … 7 … 8 … 9 200");
}

TEST(SourceRequest, CleaningEndsThoughTheMaskHoldsTheSecret) {
    auto request = at("https://example.org/");
    request.query = {{"q", "……"}};
    EXPECT_EQ(request.withoutSecrets("a …… b"), "a … b");
}

TEST(SourceRequest, KeyTellsWhoAsksApart) {
    const auto plain = at("https://example.org/");
    auto other = plain;
    EXPECT_EQ(plain.key(), other.key());
    EXPECT_EQ(plain.key().size(), 64U);
    other.headers = {{"a", "b"}};
    EXPECT_NE(plain.key(), other.key());
    auto swapped = plain;
    swapped.query = {{"a", "b"}};
    EXPECT_NE(other.key(), swapped.key());
    auto joined = plain;
    joined.headers = {{"ab", ""}};
    EXPECT_NE(other.key(), joined.key());
    auto user = plain;
    user.userPassword = "";
    EXPECT_NE(plain.key(), user.key());
}

} // namespace
} // namespace orvo
