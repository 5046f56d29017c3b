/*
 * Runs one check over a table of addresses, each with the answer the opener should give. The log
 * is captured around the call, so an accepted address is recognised by its own text there and a
 * turned-down one by an error that says so.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"

namespace {

struct UrlCase {
  const char* name;  // the case's CTest name
  const char* url;
  bool opened;
};

// Carries no state; it only ties the table's rows to the test.
class UrlOpenerTest : public ::testing::TestWithParam<UrlCase> {};

// Tests run without a window, so an accepted address is only logged, never handed to a browser.
TEST_P(UrlOpenerTest, OpensOnlyWebAddresses) {
  const UrlCase& c = GetParam();
  // Has to exist before the call, or the lines written by it would be missed.
  engine::LogCapture log;
  EXPECT_EQ(engine::OpenUrl(c.url), c.opened) << c.url;
  if (c.opened) {
    EXPECT_TRUE(log.Contains(c.url));
    EXPECT_FALSE(log.ContainsError("OpenUrl"));
  } else {
    EXPECT_TRUE(log.ContainsError("refused")) << c.url;
  }
}

// Letter case in the scheme does not matter, but something has to follow it, and a blank or
// newline refuses the address wherever it stands. The lambda names each test after its row, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerTest,
                         ::testing::Values(UrlCase{"HttpsPage", "https://example.com/privacy", true},
                                           UrlCase{"PlainHttp", "http://example.com", true},
                                           UrlCase{"UpperCaseScheme", "HTTPS://Example.com/Terms", true},
                                           UrlCase{"Empty", "", false},
                                           UrlCase{"SchemeOnly", "https://", false},
                                           UrlCase{"FileScheme", "file:///etc/passwd", false},
                                           UrlCase{"ScriptScheme", "javascript:alert(1)", false},
                                           UrlCase{"MailScheme", "mailto:someone@example.com", false},
                                           UrlCase{"NoScheme", "example.com/privacy", false},
                                           UrlCase{"SpaceInside", "https://example.com/a b", false},
                                           UrlCase{"NewlineInside", "https://example.com/\nrm", false},
                                           UrlCase{"LeadingSpace", " https://example.com", false}),
                         [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

}  // namespace
