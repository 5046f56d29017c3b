/*
 * Runs asynchronous loads on a real engine, one frame at a time, and checks when handles complete,
 * what they hold and what failures report. A test writes its files, calls StartEngine(), registers
 * any builders, starts loads and then calls Step(), since a handle changes state only as frames
 * pass. Results are shared: loads of one address that is still held give the same object. The
 * later tests cover templates made by builders and loads by label.
 */
#include "engine/assets/asset_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/core/template.h"
#include "engine/time/routine.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace {

using asset_test::AssetFixture;
using asset_test::Level;
using asset_test::Sprite;
using engine::AssetHandle;
using engine::AsyncOperationStatus;

class AssetLoadTest : public AssetFixture {};

// Starts a load in its Update and looks at it in the same frame's LateUpdate.
class LoadsInUpdate : public engine::Component {
 public:
  AssetHandle<Level> handle;
  bool doneInItsOwnFrame = false;

 protected:
  // The handle turns valid with the first call, so the load is started once however many frames
  // run.
  void Update() override {
    if (!handle.IsValid()) {
      handle = engine().Get<engine::AssetLoader>().LoadAsync<Level>("Level/1");
      startedInFrame = true;
    }
  }
  // Samples the handle only in the frame that started the load; clearing the flag keeps later
  // frames, where the load is done, from overwriting the answer.
  void LateUpdate() override {
    if (startedInFrame) doneInItsOwnFrame = handle.IsDone();
    startedInFrame = false;
  }

 private:
  bool startedInFrame = false;
};

TEST_F(AssetLoadTest, CompletesOnALaterFrameNeverInsideTheCallOrItsOwnFrame) {
  Write("catalog.json", R"({"assets": [{"address": "Level/1", "file": "levels/1.txt"}]})");
  Write("levels/1.txt", "1 Meadow");
  auto& assets = StartEngine();

  auto handle = assets.LoadAsync<Level>("Level/1");
  std::vector<std::string> calls;
  // Records the name only if the handle is done and has its result, so "Meadow" below proves both
  // are in place before callbacks run.
  handle.Completed().Subscribe([&](const AssetHandle<Level>& h) {
    calls.push_back(h.IsDone() && h.Result() ? h.Result()->name : "not ready");
  });
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
  EXPECT_EQ(handle.PercentComplete(), 0.0f);
  EXPECT_EQ(handle.Result(), nullptr);
  // Checked before any frame has run: neither LoadAsync nor Subscribe may call back from inside
  // itself.
  EXPECT_TRUE(calls.empty());

  Step();
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  ASSERT_NE(handle.Result(), nullptr);
  EXPECT_EQ(handle.Result()->number, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Meadow"}));
  EXPECT_TRUE(handle.OperationException().empty());

  // A load started mid-frame is not done by that frame's end.
  auto& starter = engine->scene().CreateObject("starter").AddComponent<LoadsInUpdate>();
  // This frame runs Update, which starts the load, and then LateUpdate, which samples it. Level/1
  // is already loaded by now, and the handle must still wait for the next frame.
  Step();
  ASSERT_TRUE(starter.handle.IsValid());
  EXPECT_FALSE(starter.doneInItsOwnFrame);
  EXPECT_FALSE(starter.handle.IsDone());
  Step();
  EXPECT_TRUE(starter.handle.IsDone());

  // Loaded already: still not synchronous, and the same shared result; also for two loads at once.
  auto again = assets.LoadAsync<Level>("Level/1");
  auto alongside = assets.LoadAsync<Level>("Level/1");
  EXPECT_FALSE(again.IsDone());
  Step();
  // Compares addresses, not contents: a second decode of the same file would give an equal Level
  // in another object.
  EXPECT_EQ(again.Result().get(), handle.Result().get());
  EXPECT_EQ(alongside.Result().get(), handle.Result().get());
  EXPECT_EQ(starter.handle.Result().get(), handle.Result().get());

  // A callback added to a done handle runs on the next frame, once.
  int late = 0;
  // The sum tells the faults apart: one good call gives 1, two give 2, and a call on an unfinished
  // handle adds 100.
  handle.Completed().Subscribe([&](const AssetHandle<Level>& h) { late += h.IsDone() ? 1 : 100; });
  EXPECT_EQ(late, 0);
  Step();
  EXPECT_EQ(late, 1);
  Step(3);
  EXPECT_EQ(late, 1);
  // Adding a late callback must not run the earlier one again.
  EXPECT_EQ(calls.size(), 1u);

  // An unsubscribed callback does not run.
  auto dropped = assets.LoadAsync<Level>("Level/1");
  bool droppedRan = false;
  auto token = dropped.Completed().Subscribe([&](const AssetHandle<Level>&) { droppedRan = true; });
  // The token picks out which callback to remove; this has to happen before the step that would
  // deliver it.
  dropped.Completed().Unsubscribe(token);
  Step();
  EXPECT_TRUE(dropped.IsDone());
  EXPECT_FALSE(droppedRan);
}

struct Waiter : engine::Component {};

// With "frames" at 4, each step adds a quarter: 0.25, 0.5, 0.75, then 1.0 together with done.
// Quarters are exact in binary, so the floats can be compared with plain equality.
TEST_F(AssetLoadTest, PacedLoadRisesFrameByFrameToOneAndAWaitingRoutineResumesWhenDone) {
  Write("catalog.json", R"({"assets": [{"address": "Big", "file": "big.txt", "frames": 4}]})");
  Write("big.txt", "7 Castle");
  auto& assets = StartEngine();

  auto handle = assets.LoadAsync<Level>("Big");
  std::vector<std::string> trace;
  // The coroutine reaches trace through this closure, which is not copied into the coroutine's
  // frame, so wait must stay alive as long as a routine made from it runs. The handle is a
  // by-value parameter and is copied into the frame.
  auto wait = [&](AssetHandle<Level> h) -> engine::Routine {
    co_await engine::WaitFor(h);
    trace.push_back(h.Result() ? h.Result()->name : "none");
  };
  engine->scene().CreateObject("waiter").AddComponent<Waiter>().StartRoutine(wait(handle));

  std::vector<float> progress;
  std::vector<bool> done;
  for (int frame = 0; frame < 4; ++frame) {
    // Checked ahead of each step, so a routine that resumed during frames one to three is caught
    // in the next pass.
    EXPECT_TRUE(trace.empty()) << "resumed before the load was done, frame " << frame;
    Step();
    progress.push_back(handle.PercentComplete());
    done.push_back(handle.IsDone());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(done, (std::vector<bool>{false, false, false, true}));
  // The routine has resumed within the same step that finished the load; no extra frame is needed.
  EXPECT_EQ(trace, (std::vector<std::string>{"Castle"}));

  // Loaded once, it is not paced again.
  auto again = assets.LoadAsync<Level>("Big");
  Step();
  EXPECT_TRUE(again.IsDone());

  // An invalid handle does not hold a routine forever.
  engine->scene().Find("waiter")->GetComponent<Waiter>()->StartRoutine(wait(AssetHandle<Level>()));
  Step();
  // A default-made handle has no result, so the routine writes "none" after passing straight
  // through the wait.
  EXPECT_EQ(trace, (std::vector<std::string>{"Castle", "none"}));
}

// Has no decoder, which the "Plain" case needs to get its failure.
struct Unregistered {};

// Walks one address per kind of failure and expects the same outward result from each: done,
// Failed, no result, one callback, and the reason both in the log and on the handle.
TEST_F(AssetLoadTest, FailuresCompleteWithFailedStatusAndAnErrorLogNamingTheAddress) {
  Write("catalog.json", R"({"assets": [
    {"address": "NoFile", "file": "levels/missing.txt"},
    {"address": "Garbled", "file": "levels/garbled.txt"},
    {"address": "Empty", "file": "levels/empty.txt"},
    {"address": "Picture", "file": "sprites/tree.txt", "type": "Sprite"},
    {"address": "Screen", "builder": "Screen"},
    {"address": "Ghost", "builder": "NeverRegistered"},
    {"address": "Throws", "builder": "Throwing"},
    {"address": "Plain", "file": "levels/garbled.txt"}
  ]})");
  // The two files fail in different ways: on "x" the test decoder throws "no level number", while
  // on empty text it returns null, reported as "gave nothing".
  Write("levels/garbled.txt", "x");
  Write("levels/empty.txt", "");
  Write("sprites/tree.txt", "circle");
  auto& assets = StartEngine();
  // The null build function is never called, because the type check refuses a Template where a
  // Level is asked for.
  assets.RegisterTemplate("Screen", engine::Template{"Screen", nullptr});
  assets.RegisterBuilder<Level>("Throwing", []() -> std::shared_ptr<Level> { throw std::runtime_error("boom"); });

  struct Case {
    std::string address;
    std::string why;
    // The asset type is a template argument, fixed at compile time, so this flag selects between
    // two written-out calls in the loop.
    bool asUnregisteredType = false;
  };
  // "Plain" names the garbled file, yet the expected reason is the missing decoder, so that must
  // be found before any decoding.
  const std::vector<Case> cases = {
      {"Nowhere", "no catalogue entry has this address"},
      {"NoFile", "levels/missing.txt' does not exist"},
      {"Garbled", "the Level decoder on 'levels/garbled.txt' failed: no level number"},
      {"Empty", "the Level decoder on 'levels/empty.txt' gave nothing"},
      {"Picture", "it holds a Sprite, not the Level asked for"},
      {"Screen", "builder 'Screen' makes a Template, not the Level asked for"},
      {"Ghost", "no builder named 'NeverRegistered' is registered"},
      {"Throws", "builder 'Throwing' failed: boom"},
      {"Plain", "no decoder is registered for Unregistered", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // A fresh capture for each case, so an error logged by an earlier one cannot satisfy this
    // one's checks.
    engine::LogCapture capture;
    int callbacks = 0;
    AsyncOperationStatus seen = AsyncOperationStatus::None;
    // Both start at the opposite of what is expected, so the checks fail unless observe() has run.
    bool done = false, hasResult = true;
    float percent = 0.0f;
    std::string error;
    // Generic because the two branches hold handles of different types; it copies their state into
    // plain variables that one set of checks can read.
    auto observe = [&](const auto& h) {
      done = h.IsDone();
      seen = h.Status();
      hasResult = h.Result() != nullptr;
      percent = h.PercentComplete();
      error = h.OperationException();
    };
    if (c.asUnregisteredType) {
      auto h = assets.LoadAsync<Unregistered>(c.address);
      h.Completed().Subscribe([&](const AssetHandle<Unregistered>&) { ++callbacks; });
      Step();
      observe(h);
    } else {
      auto h = assets.LoadAsync<Level>(c.address);
      h.Completed().Subscribe([&](const AssetHandle<Level>&) { ++callbacks; });
      Step();
      observe(h);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, AsyncOperationStatus::Failed);
    EXPECT_FALSE(hasResult);
    // A failed load counts as complete, so a progress bar bound to this value still fills.
    EXPECT_EQ(percent, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(capture.ContainsError("Asset '" + c.address + "' failed to load: ")) << error;
    EXPECT_TRUE(capture.ContainsError(c.why)) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }

  // A failure is not kept: once the file is there, the next load succeeds.
  Write("levels/missing.txt", "3 Found");
  // The same engine already failed on NoFile in the loop above, so a remembered failure would show
  // up here.
  auto retry = assets.LoadAsync<Level>("NoFile");
  Step();
  ASSERT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(retry.Result()->name, "Found");
}

// A template that builds a root with `children` children.
engine::Template RowTemplate(const std::string& name, int children) {
  // Name and count are captured by copy, since the template is used long after this function has
  // returned. The cells hang under the new root, so the caller gets the whole tree through the one
  // reference.
  return engine::Template{name, [name, children](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            engine::GameObject& root = scene.CreateObject(name, parent);
                            for (int i = 0; i < children; ++i) scene.CreateObject("Cell", &root.transform());
                            return root;
                          }};
}

// Covers both builder forms: a registered template needs no file, while Row is handed the text of
// the file named in its entry. Row's text "3" goes through stoi and gives three cells.
TEST_F(AssetLoadTest, TemplateBuildersByAddressGiveTemplatesThatInstantiate) {
  Write("catalog.json", R"({"assets": [
    {"address": "BoardGameManager", "builder": "BoardGame"},
    {"address": "Row3", "builder": "Row", "file": "rows/three.txt"}
  ]})");
  Write("rows/three.txt", "3");
  auto& assets = StartEngine();
  assets.RegisterTemplate("BoardGame", RowTemplate("BoardGame", 1));
  assets.RegisterBuilder<engine::Template>("Row", [](const std::string& text, const std::string& path) {
    // Looks for the tail of the path only, as the front is the temporary data root.
    EXPECT_NE(path.find("rows/three.txt"), std::string::npos);
    return std::make_shared<engine::Template>(RowTemplate("Row", std::stoi(text)));
  });

  auto manager = assets.LoadAsync<engine::Template>("BoardGameManager");
  auto row = assets.LoadAsync<engine::Template>("Row3");
  Step();
  ASSERT_EQ(manager.Status(), AsyncOperationStatus::Succeeded);
  ASSERT_EQ(row.Status(), AsyncOperationStatus::Succeeded);

  engine::GameObject& game = engine::Instantiate(engine->scene(), *manager.Result());
  EXPECT_EQ(game.name(), "BoardGame(Clone)");
  EXPECT_EQ(game.transform().children().size(), 1u);
  engine::GameObject& cells = engine::Instantiate(engine->scene(), *row.Result());
  EXPECT_EQ(cells.name(), "Row(Clone)");
  EXPECT_EQ(cells.transform().children().size(), 3u);
  // The held template makes a fresh copy each time.
  engine::GameObject& second = engine::Instantiate(engine->scene(), *manager.Result());
  // Two objects from one template must differ, or changing one copy in play would change the
  // other.
  EXPECT_NE(&second, &game);
}

TEST_F(AssetLoadTest, LabelsListAndLoadInCatalogueOrderAcrossFiles) {
  Write("catalog.json", R"({"assets": [
    {"address": "A", "file": "a.txt", "labels": ["Levels"]},
    {"address": "B", "file": "b.txt"},
    {"address": "C", "file": "c.txt", "labels": ["Extra", "Levels"], "frames": 3},
    {"address": "Lost", "file": "lost.txt", "labels": ["Broken"]}
  ]})");
  // Written in the reverse of their name order on purpose: a_game.json must still come before
  // b_game.json, which puts E ahead of D.
  Write("catalog/b_game.json", R"({"assets": [{"address": "D", "file": "d.txt", "labels": ["Levels"]}]})");
  Write("catalog/a_game.json", R"({"assets": [{"address": "E", "file": "e.txt", "labels": ["Levels"]}]})");
  for (auto [name, n] : std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}})
    Write(name + ".txt", std::to_string(n));
  auto& assets = StartEngine();

  auto locations = assets.LoadResourceLocations("Levels");
  auto none = assets.LoadResourceLocations("NoSuchLabel");
  EXPECT_FALSE(locations.IsDone());
  Step();
  ASSERT_EQ(locations.Status(), AsyncOperationStatus::Succeeded);
  // catalog.json comes first with A and C, then the files under catalog/ by name. B has no label
  // and is left out.
  EXPECT_EQ(*locations.Result(), (std::vector<std::string>{"A", "C", "E", "D"}));
  ASSERT_EQ(none.Status(), AsyncOperationStatus::Succeeded);
  // Listing an unknown label succeeds with an empty list, whereas loading the assets of one,
  // further down, is a failure.
  EXPECT_TRUE(none.Result()->empty());

  auto all = assets.LoadAssetsAsync<Level>("Levels");
  // C takes three frames and holds back the whole group, though the others need just one.
  Step(2);
  EXPECT_FALSE(all.IsDone()) << "paced by its slowest entry";
  EXPECT_GT(all.PercentComplete(), 0.0f);
  Step();
  ASSERT_EQ(all.Status(), AsyncOperationStatus::Succeeded);
  std::vector<int> numbers;
  for (const auto& level : *all.Result()) numbers.push_back(level->number);
  // The results keep catalogue order, not the order of finishing: C ends last and still stands
  // second.
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5, 4}));
  auto single = assets.LoadAsync<Level>("C");
  Step();
  // Index 1 is C. It took three frames in the group, but is already loaded and so needs a single
  // step here.
  EXPECT_EQ(single.Result().get(), all.Result()->at(1).get()) << "one shared result per address";

  engine::LogCapture capture;
  auto unknown = assets.LoadAssetsAsync<Level>("NoSuchLabel");
  auto broken = assets.LoadAssetsAsync<Level>("Broken");
  Step();
  EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(capture.ContainsError("Assets with label 'NoSuchLabel' failed to load: no catalogue entry has this label"));
  // The group's error names the member that failed; lost.txt is not written.
  EXPECT_TRUE(capture.ContainsError("Assets with label 'Broken' failed to load: asset 'Lost': "));
}

}  // namespace
