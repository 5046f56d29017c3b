#pragma once
// The two web pages the settings window links to; configuration (data/config/links.json).
#include <string>

namespace engine {
class AssetLoader;
}

struct SettingsLinks {
  static constexpr const char* kResourcePath = "Home/SettingsLinks";
  std::string policyUrl;
  std::string termsUrl;
};

// The configured links; empty addresses (with an error logged) when the file is missing or bad.
SettingsLinks LoadSettingsLinks(engine::AssetLoader& loader);
