#pragma once
// The popup catalogue: which template address each popup class opens from.
#include <string>
#include <vector>

struct PopupAsset {
  std::string key;   // the popup's class name
  std::string path;  // its template's address
};

class UIPopupData {
 public:
  UIPopupData() = default;
  explicit UIPopupData(std::vector<PopupAsset> assets) : popupAssets(std::move(assets)) {}

  // The first entry with that key, or null.
  const PopupAsset* GetItem(const std::string& name) const;
  void Clear() { popupAssets.clear(); }
  void Add(PopupAsset asset) { popupAssets.push_back(std::move(asset)); }
  const std::vector<PopupAsset>& assets() const { return popupAssets; }

 private:
  std::vector<PopupAsset> popupAssets;
};
