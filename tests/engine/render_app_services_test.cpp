/*
 * Checks which web links are let through and how a quit request is kept. Each link in the table
 * goes to both isWebLink and openWebLink while a recorder takes the place of the usual opener, so
 * the recorded list must equal the accepted links in table order.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/app_services.hpp"

TEST(RenderAppServices, OnlyPlainHttpAndHttpsLinksAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com", true},
        {"http://example.com/games/burst?id=3&lang=zh#top", true},
        {"HTTPS://Example.COM:8443/a%20b", true},
        {"https://example.com:0/", false},
        {"https://example.com:99999/", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://user@example.com/", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/'quote'", false},
        {"https://example.com/\n", false},
        {"https://example..com", false},
        {"https://example.com/%zz", false},
        {"https://例子.com", false},
        {"", false},
    };
    std::vector<std::string> opened;
    engine::LinkOpener prev = engine::setLinkOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    engine::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(engine::isWebLink(c.url), c.ok) << c.url;
        EXPECT_EQ(engine::openWebLink(c.url), c.ok) << c.url;
    }
    // The recorder refers to a local vector, so the earlier opener goes back before that vector is
    // gone.
    engine::setLinkOpener(std::move(prev));
    std::vector<std::string> expected;
    for (const auto& c : cases) if (c.ok) expected.push_back(c.url);
    EXPECT_EQ(opened, expected);
    // One warning for each of the 16 refused links; the three accepted ones add none.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 16);
    // Apart from its length this link is plain, so length alone must refuse it.
    EXPECT_FALSE(engine::isWebLink("https://example.com/" + std::string(2100, 'a')));
}

TEST(RenderAppServices, QuitIsARequestTheFrontEndReads) {
    // The request outlives a test, so it is cleared before and after.
    engine::clearQuitRequest();
    EXPECT_FALSE(engine::quitRequested());
    engine::requestQuit();
    EXPECT_TRUE(engine::quitRequested());
    engine::clearQuitRequest();
}
