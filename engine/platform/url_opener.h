#pragma once
// Opens a web page in the system browser. Addresses come from data files, so only http and https
// addresses are opened; anything else is refused with an error log. In the window the page is
// opened through SDL; without a window (headless runs, tests) the request is only logged.
#include <string>

namespace engine {

// True for an address starting with "http://" or "https://" (scheme in any case) and carrying
// no control characters or spaces.
bool IsOpenableUrl(const std::string& url);

// True when the page was handed to the browser (or, headless, logged as opened).
bool OpenUrl(std::string url);

}  // namespace engine
