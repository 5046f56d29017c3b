#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"

namespace {

struct UrlCase {
  const char* url;
  bool opened;
};

class UrlOpenerTest : public ::testing::TestWithParam<UrlCase> {};

// Tests run without a window, so an accepted address is only logged, never handed to a browser.
TEST_P(UrlOpenerTest, OpensOnlyWebAddresses) {
  const UrlCase& c = GetParam();
  engine::LogCapture log;
  EXPECT_EQ(engine::OpenUrl(c.url), c.opened) << c.url;
  if (c.opened) {
    EXPECT_TRUE(log.Contains(c.url));
    EXPECT_FALSE(log.ContainsError("OpenUrl"));
  } else {
    EXPECT_TRUE(log.ContainsError("refused")) << c.url;
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerTest,
                         ::testing::Values(UrlCase{"https://example.com/privacy", true},
                                           UrlCase{"http://example.com", true},
                                           UrlCase{"HTTPS://Example.com/Terms", true},
                                           UrlCase{"", false},
                                           UrlCase{"https://", false},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"mailto:someone@example.com", false},
                                           UrlCase{"example.com/privacy", false},
                                           UrlCase{"https://example.com/a b", false},
                                           UrlCase{"https://example.com/\nrm", false},
                                           UrlCase{" https://example.com", false}));

}  // namespace
