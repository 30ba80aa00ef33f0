#include "platform/feeds/FeedConfiguration.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(FeedConfiguration, NamesAreShortAndPlain) {
    for (const char* name : {"a", "mbta", "City-2.old_x", "9"})
        EXPECT_TRUE(isFeedName(name)) << name;
    EXPECT_TRUE(isFeedName(std::string(64, 'a')));
    for (const char* name : {"", "my city", "a/b", "..", ".a", "-a", "_a", "a:b", "ä", "a\n"})
        EXPECT_FALSE(isFeedName(name)) << name;
    EXPECT_FALSE(isFeedName(std::string(65, 'a')));
}

TEST(FeedConfiguration, AProblemNamesItsSource) {
    FeedConfiguration feed;
    feed.name = "city";
    feed.schedule.location = "/tmp/gtfs.zip";
    EXPECT_EQ(feed.problem(), nullptr);
    feed.alerts.push_back({"ftp://me:hidden@example.org/a", {}, {}, {}});
    EXPECT_EQ(feed.problem()->localizedDescription(),
              "alerts: ftp://example.org/a: only http, https and file are understood");
    feed.schedule.location = "";
    EXPECT_EQ(feed.problem()->localizedDescription(), "schedule: no location is given");
}

} // namespace
} // namespace orvo
