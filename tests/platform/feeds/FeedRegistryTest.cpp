#include "platform/feeds/FeedRegistry.h"

#include "platform/feeds/http/SourceError.h"
#include "support/LogCapture.h"
#include "support/TemporaryProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvo {
namespace {

FeedConfiguration feedNamed(std::string name) {
    FeedConfiguration feed;
    feed.name = std::move(name);
    feed.schedule.location = "https://example.org/gtfs.zip";
    feed.alerts.push_back({"https://example.org/alerts.pb", {}, {}, {}});
    return feed;
}

FeedConfiguration feedWithSecrets() {
    auto feed = feedNamed("city");
    feed.schedule.userPassword = "me:basic-secret";
    feed.alerts[0].headers = {{"X-Api-Key", "header-secret"}};
    feed.alerts.push_back({"https://example.org/more.pb", {}, {{"key", "query-secret"}}, {}});
    return feed;
}

std::vector<std::string> names(const FeedRegistry& registry) {
    std::vector<std::string> found;
    for (const auto& feed : registry.feeds())
        found.push_back(feed.name);
    return found;
}

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void expectCode(const std::shared_ptr<NSError>& error, FeedErrorCode code) {
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), FeedErrorDomain);
    EXPECT_EQ(error->code(), static_cast<std::int64_t>(code));
}

class FeedRegistryTest : public ::testing::Test {
protected:
    std::filesystem::path data() const { return Environment::profile().get().data; }
    std::filesystem::path feedsFile() const { return data() / "feeds.plist"; }
    std::filesystem::path secretsFile() const { return data() / "feeds-secrets.plist"; }

    testing::TemporaryProfile profile;
    std::shared_ptr<FeedRegistry> registry = FeedRegistry::open();
};

TEST_F(FeedRegistryTest, WithoutAFileThereAreNoFeeds) {
    auto error = NSError::errorWithMessage("earlier", 1, "earlier");
    EXPECT_TRUE(registry->feeds(&error).empty());
    EXPECT_EQ(error, nullptr);
    EXPECT_FALSE(std::filesystem::exists(data()));
}

TEST_F(FeedRegistryTest, WhatIsAddedIsReadByAnother) {
    const auto feed = feedWithSecrets();
    ASSERT_FALSE(registry->add(feed));
    EXPECT_EQ(FeedRegistry::open()->feed("city"), feed);
    EXPECT_EQ(FeedRegistry::open()->feed("town"), std::nullopt);
}

TEST_F(FeedRegistryTest, FeedsStandInTheOrderOfTheirAdding) {
    for (const char* name : {"zoo", "city", "airport"})
        ASSERT_FALSE(registry->add(feedNamed(name)));
    EXPECT_EQ(names(*registry), (std::vector<std::string>{"zoo", "city", "airport"}));
    ASSERT_FALSE(registry->replace(feedNamed("city")));
    ASSERT_FALSE(registry->remove("zoo"));
    EXPECT_EQ(names(*registry), (std::vector<std::string>{"city", "airport"}));
}

TEST_F(FeedRegistryTest, ANameIsTakenOnce) {
    ASSERT_FALSE(registry->add(feedNamed("city")));
    const auto error = registry->add(feedNamed("city"));
    expectCode(error, FeedErrorCode::NameTaken);
    EXPECT_EQ(error->localizedDescription(), "there is a feed \"city\" already");
    EXPECT_EQ(names(*registry).size(), 1U);
}

TEST_F(FeedRegistryTest, UnknownFeedsCannotBeChanged) {
    expectCode(registry->replace(feedNamed("city")), FeedErrorCode::UnknownFeed);
    expectCode(registry->remove("city"), FeedErrorCode::UnknownFeed);
    expectCode(registry->setLastScheduleCheck("city", 1), FeedErrorCode::UnknownFeed);
}

TEST_F(FeedRegistryTest, BadFeedsAreRefused) {
    expectCode(registry->add(feedNamed("my city")), FeedErrorCode::InvalidName);
    auto feed = feedNamed("city");
    feed.alerts[0].location = "https://";
    const auto error = registry->add(feed);
    expectCode(error, FeedErrorCode::InvalidSource);
    EXPECT_EQ(error->localizedDescription(), "alerts: https://: this is no valid web address");
    EXPECT_TRUE(registry->feeds().empty());
}

TEST_F(FeedRegistryTest, TheLastCheckIsKeptByFeed) {
    ASSERT_FALSE(registry->add(feedNamed("city")));
    ASSERT_FALSE(registry->add(feedNamed("town")));
    ASSERT_FALSE(registry->setLastScheduleCheck("town", 1750000000));
    EXPECT_EQ(FeedRegistry::open()->feed("city")->lastScheduleCheck, std::nullopt);
    EXPECT_EQ(FeedRegistry::open()->feed("town")->lastScheduleCheck, 1750000000);
}

TEST_F(FeedRegistryTest, SecretsLieApart) {
    ASSERT_FALSE(registry->add(feedWithSecrets()));
    EXPECT_EQ(contentOf(feedsFile()).find("secret"), std::string::npos);
    for (const char* secret : {"basic-secret", "header-secret", "query-secret"})
        EXPECT_NE(contentOf(secretsFile()).find(secret), std::string::npos) << secret;
}

TEST_F(FeedRegistryTest, SecretsInALocationGoAmongTheOthers) {
    auto feed = feedNamed("city");
    feed.schedule.location = "https://me:basic-secret@example.org/a?key=query-secret&b=1";
    ASSERT_FALSE(registry->add(feed));
    const auto schedule = registry->feed("city")->schedule;
    EXPECT_EQ(schedule.location, "https://example.org/a?b=1");
    EXPECT_EQ(schedule.userPassword, "me:basic-secret");
    EXPECT_EQ(schedule.query, (SourceRequest::Pairs{{"key", "query-secret"}}));
    EXPECT_EQ(contentOf(feedsFile()).find("secret"), std::string::npos);
}

TEST_F(FeedRegistryTest, FilesAreForTheirOwnerOnly) {
    const auto earlier = umask(0);
    ASSERT_FALSE(registry->add(feedWithSecrets()));
    umask(earlier);
    using std::filesystem::perms;
    for (const auto& path : {feedsFile(), secretsFile()})
        EXPECT_EQ(std::filesystem::status(path).permissions(),
                  perms::owner_read | perms::owner_write)
            << path;
}

TEST_F(FeedRegistryTest, RemovedSecretsAreGone) {
    ASSERT_FALSE(registry->add(feedWithSecrets()));
    ASSERT_FALSE(registry->replace(feedNamed("city")));
    EXPECT_EQ(contentOf(secretsFile()).find("secret-"), std::string::npos);
    EXPECT_EQ(contentOf(secretsFile()).find("-secret"), std::string::npos);
    EXPECT_FALSE(registry->feed("city")->schedule.hasSecrets());
}

TEST_F(FeedRegistryTest, WithoutItsSecretsAFeedIsStillThere) {
    ASSERT_FALSE(registry->add(feedWithSecrets()));
    std::filesystem::remove(secretsFile());
    std::shared_ptr<NSError> error;
    const auto feeds = registry->feeds(&error);
    ASSERT_EQ(feeds.size(), 1U);
    EXPECT_FALSE(feeds[0].schedule.hasSecrets());
    EXPECT_EQ(error, nullptr);
}

TEST_F(FeedRegistryTest, RelativePathsBecomeAbsolute) {
    auto feed = feedNamed("city");
    feed.schedule.location = "feeds/../city.zip";
    feed.alerts[0].location = "file:///tmp/alerts.pb";
    ASSERT_FALSE(registry->add(feed));
    EXPECT_EQ(registry->feed("city")->schedule.location,
              (std::filesystem::current_path() / "city.zip").string());
    EXPECT_EQ(registry->feed("city")->alerts[0].location, "file:///tmp/alerts.pb");
}

TEST_F(FeedRegistryTest, ADamagedFileIsAnErrorForReaders) {
    ASSERT_FALSE(registry->add(feedNamed("city")));
    write(feedsFile(), "no list");
    std::shared_ptr<NSError> error;
    EXPECT_TRUE(registry->feeds(&error).empty());
    expectCode(error, FeedErrorCode::Damaged);
    EXPECT_EQ(error->localizedDescription().find(feedsFile().string() + " is damaged: "), 0U);
    EXPECT_EQ(contentOf(feedsFile()), "no list");
}

TEST_F(FeedRegistryTest, TheNextChangeSetsADamagedFileAside) {
    const testing::LogCapture log;
    ASSERT_FALSE(registry->add(feedNamed("city")));
    write(feedsFile(), "no list");
    ASSERT_FALSE(registry->add(feedNamed("town")));
    EXPECT_EQ(names(*registry), (std::vector<std::string>{"town"}));
    EXPECT_EQ(contentOf(feedsFile().string() + ".damaged-1"), "no list");
    EXPECT_EQ(log.messages().size(), 1U);
}

TEST_F(FeedRegistryTest, DamagedSecretsLeaveTheFeeds) {
    ASSERT_FALSE(registry->add(feedWithSecrets()));
    write(secretsFile(), "no list");
    std::shared_ptr<NSError> error;
    EXPECT_EQ(registry->feeds(&error).size(), 1U);
    expectCode(error, FeedErrorCode::Damaged);
}

TEST_F(FeedRegistryTest, AFeedsFileCutAnywhereIsAnError) {
    ASSERT_FALSE(registry->add(feedNamed("city")));
    const auto whole = contentOf(feedsFile());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        write(feedsFile(), whole.substr(0, length));
        std::shared_ptr<NSError> error;
        EXPECT_TRUE(registry->feeds(&error).empty()) << length;
        EXPECT_TRUE(error) << length;
    }
}

TEST_F(FeedRegistryTest, AFolderThatCannotBeMadeIsAnError) {
    write(profile.path() / "data", "in the way");
    const auto error = registry->add(feedNamed("city"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), NSPOSIXErrorDomain);
}

TEST_F(FeedRegistryTest, InMemoryNothingReachesTheDisk) {
    ASSERT_FALSE(registry->add(feedNamed("city")));
    const auto before = contentOf(feedsFile());
    {
        const auto inMemory = Environment::keepsWritesInMemory().overrideWith(true);
        ASSERT_FALSE(registry->add(feedNamed("town")));
        ASSERT_FALSE(registry->setLastScheduleCheck("city", 5));
        EXPECT_EQ(names(*FeedRegistry::open()), (std::vector<std::string>{"city", "town"}));
        EXPECT_EQ(contentOf(feedsFile()), before);
    }
    EXPECT_EQ(names(*registry), (std::vector<std::string>{"city"}));
}

TEST_F(FeedRegistryTest, ThreadsLoseNoChange) {
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([thread] {
            for (int count = 0; count < 5; ++count)
                EXPECT_FALSE(FeedRegistry::open()->add(
                    feedNamed("f" + std::to_string(thread) + "." + std::to_string(count))));
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(names(*registry).size(), 20U);
}

TEST_F(FeedRegistryTest, ProcessesLoseNoChange) {
    std::vector<pid_t> children;
    for (int child = 0; child < 3; ++child) {
        children.push_back(fork());
        if (children.back() == 0) {
            bool failed = false;
            for (int count = 0; count < 5; ++count)
                failed |= FeedRegistry::open()->add(feedNamed("f" + std::to_string(child) + "." +
                                                              std::to_string(count))) != nullptr;
            _exit(failed ? 1 : 0);
        }
    }
    for (const auto child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(names(*registry).size(), 15U);
}

} // namespace
} // namespace orvo
