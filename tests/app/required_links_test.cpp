// Every template the game registers, built, and each link its builder always sets emptied in
// turn: the check finds exactly that link and names its object. The game's own scene, booted,
// has every link set. The check itself on a small component of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

class Linked : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> optionalBadge;  // may be empty: not listed
  void RequiredLinks(engine::LinkList& links) override { links.Add("panel", panel); }
};

TEST(RequiredLinks, AnEmptyLinkIsReportedWithItsObjectAndNameWhenTheBuildEnds) {
  test_support::GameDriver driver;
  engine::Scene& scene = driver.scene();
  engine::GameObject& root = scene.CreateObject("Window");
  engine::GameObject& child = scene.CreateObject("Body", &root.transform());
  auto& linked = child.AddComponent<Linked>();
  EXPECT_EQ(engine::MissingLinksUnder(root), (std::vector<std::string>{"Window/Body: Linked.panel is not set"}));
  linked.panel = root.ref();
  EXPECT_TRUE(engine::MissingLinksUnder(root).empty()) << "the optional link is not asked for";

  // Emptied and put back, as the test below does for every template.
  std::vector<engine::RequiredLink> links = engine::RequiredLinksUnder(root);
  ASSERT_EQ(links.size(), 1u);
  auto putBack = links[0].slot.clear();
  EXPECT_FALSE(linked.panel);
  putBack();
  EXPECT_EQ(linked.panel.Get(), &root);

#ifdef NDEBUG
  // The end of a build logs the link it finds empty (a Debug build stops there instead).
  engine::LogCapture log;
  {
    engine::BuildScope build(scene);
    scene.CreateObject("Bare").AddComponent<Linked>();
  }
  EXPECT_TRUE(log.ContainsError("Bare: Linked.panel is not set"));
#endif
}

TEST(RequiredLinks, EveryRegisteredTemplateSetsItsLinksAndEachEmptiedOneIsNamed) {
  test_support::GameDriver driver;
  ASSERT_TRUE(test_support::BootGame(driver));
  driver.Step(2);
  // The game as it runs: every object of the home scene.
  for (engine::Transform* root : driver.scene().RootOrder())
    for (const std::string& missing : engine::MissingLinksUnder(root->gameObject())) ADD_FAILURE() << missing;

  engine::AssetLoader& loader = driver.engine().Get<engine::AssetLoader>();
  const std::vector<engine::Template> templates = loader.RegisteredTemplates();
  ASSERT_FALSE(templates.empty());
  int checked = 0;
  for (const engine::Template& tmpl : templates) {
    SCOPED_TRACE(tmpl.name);
    // Some templates are parts of a larger one and are built under a parent.
    engine::GameObject& scratch = driver.scene().CreateObject("Scratch");
    scratch.AddComponent<engine::ui::RectTransform>();
    engine::GameObject& copy = engine::Instantiate(driver.scene(), tmpl, &scratch.transform());
    std::vector<engine::RequiredLink> links = engine::RequiredLinksUnder(copy);
    EXPECT_TRUE(engine::MissingLinks(links).empty()) << engine::MissingLinks(links).front();
    for (engine::RequiredLink& link : links) {
      auto putBack = link.slot.clear();
      const std::vector<std::string> missing = engine::MissingLinks(links);
      ASSERT_EQ(missing.size(), 1u) << link.object << " " << link.slot.name;
      EXPECT_EQ(missing[0], link.object + ": " + link.type + "." + link.slot.name + " is not set");
      EXPECT_NE(missing[0].find(copy.name()), std::string::npos) << "the object is named from the template's root";
      putBack();
      ++checked;
    }
    driver.scene().Destroy(scratch);
    driver.Step();
  }
  EXPECT_GT(checked, 0);
  RecordProperty("links_emptied", checked);
}

}  // namespace
