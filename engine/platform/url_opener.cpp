/*
 * Checks that an address is a plain http or https one and hands it to the system browser through
 * SDL. OpenUrl always asks IsOpenableUrl first, so a refused address fails even when there is no
 * window.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <cctype>

#include "engine/log/log.h"

namespace engine {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
  size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://")) schemeLength = 8;
  else if (StartsWithNoCase(url, "http://")) schemeLength = 7;
  else return false;
  if (url.size() == schemeLength) return false;  // no host
  for (char c : url) {
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, are not negative and pass the test below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool OpenUrl(std::string url) {
  if (!IsOpenableUrl(url)) {
    LogError("OpenUrl: refused '" + url + "': only http and https addresses are opened");
    return false;
  }
  // The window host is what starts SDL's video; without it there is no browser to hand over to.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    LogInfo("OpenUrl (headless): " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("OpenUrl: the system could not open '" + url + "': " + SDL_GetError());
    return false;
  }
  LogInfo("OpenUrl: " + url);
  return true;
}

}  // namespace engine
