/*
 * Builds the whole gallery demonstration in one pass: navigation grid, canvas and floor plan,
 * blackboard, building, things to visit, patrol points and then the agents. The order matters,
 * because later steps use what earlier ones made: walls, doors and things are added to the view,
 * and agents are handed references to the doors, art and places. Positions lie on the floor's x
 * and z, with y at 0, and a two-number size means x by z.
 */
#include "battle/ai/demonstration/gallery_scene.h"

#include <string>
#include <vector>

#include "battle/ai/demonstration/blackboard.h"
#include "battle/ai/demonstration/cop.h"
#include "battle/ai/demonstration/gallery_view.h"
#include "battle/ai/demonstration/lock.h"
#include "battle/ai/demonstration/patron_behaviour.h"
#include "battle/ai/demonstration/robber_behaviour.h"
#include "battle/ai/demonstration/worker.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace demonstration {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

// The floor: 24 x 36 units, in cells of half a unit. The gallery stands in its middle.
constexpr float kCell = 0.5f;
const Vector2 kFloor{24.0f, 36.0f};
constexpr float kWallThickness = 0.5f;
// The clock's first step adds an hour, so the label begins at 17:00. With closing time at 20, the
// fourth step empties the patron queue.
constexpr float kHourAtStart = 16.0f;

GameObject& Place(Scene& scene, const std::string& name, Vector3 at, GameObject* parent = nullptr) {
  GameObject& go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
  // The position is a place on the floor even for a child: the walls hang under a building at (12,
  // 0, 21), yet are given their own floor coordinates, not offsets from it.
  go.transform().SetPosition(at);
  return go;
}

// A wall blocks sight (its collider) and the way (its obstacle).
GameObject& Wall(Scene& scene, GameObject& parent, GalleryView& view, const std::string& name, Vector3 centre, Vector2 size) {
  GameObject& wall = Place(scene, name, centre, &parent);
  wall.SetTag("Wall");
  // The second number of size becomes the depth in z; the height is fixed here, 2 for the collider
  // and 1 for the obstacle.
  wall.AddComponent<engine::physics3d::BoxCollider>().size = {size.x, 2.0f, size.y};
  wall.AddComponent<engine::navigation::NavObstacle>().size = {size.x, 1.0f, size.y};
  view.AddWall(wall, size);
  return wall;
}

// A door only bars the way, until an agent that may pass opens it.
GameObject& Door(Scene& scene, GameObject& parent, GalleryView& view, const std::string& name, Vector3 at, bool locked) {
  GameObject& door = Place(scene, name, at, &parent);
  // GoToDoor depends on both components: it asks the Lock first, then switches this obstacle off.
  // With no collider added, the door gives a sight ray nothing to hit.
  door.AddComponent<engine::navigation::NavObstacle>().size = {2.0f, 1.0f, kWallThickness};
  door.AddComponent<Lock>().isLocked = locked;
  view.AddDoor(door, {2.0f, kWallThickness});
  return door;
}

template <typename Agent>
Agent& MakeAgent(Scene& scene, const std::string& name, const std::string& tag, Vector3 at, float speed) {
  GameObject& go = Place(scene, name, at);
  // CanSee compares this tag with the one it is asked for, so the robber's has to stay "Robber",
  // the text the cop looks for. The capsule below is what the sight ray can hit.
  go.SetTag(tag);
  auto& body = go.AddComponent<engine::physics3d::CapsuleCollider>();
  body.radius = 0.4f;
  body.height = 2.0f;
  // The NavAgent has to be on the same object as the agent, because BTAgent::Start looks for it
  // there.
  go.AddComponent<engine::navigation::NavAgent>().speed = speed;
  return go.AddComponent<Agent>();
}

}  // namespace

void BuildGallery(Scene& scene) {
  engine::BuildScope build(scene);
  // The grid is counted in cells: 24 / 0.5 gives 48 in x, and 36 / 0.5 gives 72 in z.
  scene.engine().Get<engine::navigation::NavigationWorld>().Bake(
      {0, 0, 0}, static_cast<int>(kFloor.x / kCell), static_cast<int>(kFloor.y / kCell), kCell);

  // The picture first, so the things below can be shown on it as they are made.
  GameObject& canvas = scene.CreateObject("Gallery View");
  canvas.AddComponent<engine::ui::RectTransform>();
  canvas.AddComponent<engine::ui::Canvas>();
  canvas.AddComponent<engine::ui::CanvasScaler>().SetScaleWithScreenSize({540.0f, 960.0f}, 0.5f);
  widgets::Stretched(scene, canvas.transform(), "Background")
      .AddComponent<engine::ui::Image>()
      .SetColor(engine::Color::FromBytes(0x8F, 0xB3, 0x7A));
  GameObject& viewObject = widgets::Stretched(scene, canvas.transform(), "Floor Plan");
  GalleryView& view = viewObject.AddComponent<GalleryView>();
  view.floorSize = kFloor;
  // The gallery's floor inside its walls.
  widgets::Element(scene, viewObject.transform(), "Gallery Floor", {0.5f, 0.5f}, view.CanvasPoint({12, 0, 21}),
                   Vector2{18.0f, 18.0f} * view.pixelsPerUnit)
      .AddComponent<engine::ui::Image>()
      .SetColor(engine::Color::FromBytes(0xEF, 0xE6, 0xD2));

  GameObject& board = scene.CreateObject("Board");
  // As the only Blackboard in the scene, this is the one Instance finds. Without it, Instance
  // would make a board with no clock label and the hour at 0.
  Blackboard& blackboard = board.AddComponent<Blackboard>();
  blackboard.timeOfDay = kHourAtStart;
  auto& clock = widgets::Label(scene, canvas.transform(), "Clock", {0.5f, 1.0f}, {0.0f, -60.0f}, {240.0f, 70.0f}, "", 48.0f, true);
  clock.SetColor(engine::Color::FromBytes(0x1C, 0x27, 0x33));
  blackboard.clock = clock.RefAs<engine::ui::Text>();

  // The gallery: walls from (3, 12) to (21, 30), a door in the middle of the south and north walls.
  GameObject& building = Place(scene, "Gallery", {12, 0, 21});
  // Each half is 8 long: centred on x 7 and 17, they cover 3 to 11 and 13 to 21. That leaves a gap
  // of 2 around x 12, which the door fills exactly; the north side works the same way.
  Wall(scene, building, view, "South Wall West", {7, 0, 12}, {8, kWallThickness});
  Wall(scene, building, view, "South Wall East", {17, 0, 12}, {8, kWallThickness});
  Wall(scene, building, view, "North Wall West", {7, 0, 30}, {8, kWallThickness});
  Wall(scene, building, view, "North Wall East", {17, 0, 30}, {8, kWallThickness});
  // The added wall thickness takes each side wall from z 11.75 to 30.25, flush with the outer
  // faces of the south and north walls, so the corners are closed.
  Wall(scene, building, view, "West Wall", {3, 0, 21}, {kWallThickness, 18 + kWallThickness});
  Wall(scene, building, view, "East Wall", {21, 0, 21}, {kWallThickness, 18 + kWallThickness});
  GameObject& frontdoor = Door(scene, building, view, "Frontdoor", {12, 0, 12}, false);
  // Locked from the start, so GoToDoor fails here on arrival, while the front door lets its
  // visitor through.
  GameObject& backdoor = Door(scene, building, view, "Backdoor", {12, 0, 30}, true);

  GameObject& diamond = Place(scene, "Diamond", {6.5f, 0, 26.5f}, &building);
  GameObject& painting = Place(scene, "Painting", {17.5f, 0, 26.5f}, &building);
  GameObject& vase = Place(scene, "Vase", {6.5f, 0, 17});
  GameObject& statue = Place(scene, "Statue", {12, 0, 23});
  const std::vector<Ref<GameObject>> art{diamond.ref(), painting.ref(), vase.ref(), statue.ref()};
  view.AddThing(diamond, "demo_diamond", "Diamond");
  view.AddThing(painting, "demo_painting", "Painting");
  view.AddThing(vase, "demo_vase", "Vase");
  view.AddThing(statue, "demo_statue", "Statue");

  GameObject& office = Place(scene, "Office", {18.5f, 0, 16});
  GameObject& van = Place(scene, "Van", {2.5f, 0, 4});
  view.AddThing(office, "demo_office", "Office");
  view.AddThing(van, "demo_van", "Van");

  std::vector<Ref<GameObject>> patrolPoints;
  // The order of this list is the cop's route. The points ring the building from outside: x 1.5
  // and 22.5 against walls at 3 and 21, z 8.5 and 33.5 against walls at 12 and 30.
  for (auto [name, at] : {std::pair{"P1", Vector3{1.5f, 0, 33.5f}}, std::pair{"P2", Vector3{22.5f, 0, 33.5f}},
                          std::pair{"P3", Vector3{22.5f, 0, 8.5f}}, std::pair{"P4", Vector3{1.5f, 0, 8.5f}}}) {
    GameObject& point = Place(scene, name, at);
    view.AddThing(point, "demo_patrol_point", "");
    patrolPoints.push_back(point.ref());
  }

  // The cop starts on P1, so its first patrol leaf has no distance to cover. Its speed of 4
  // against 3.5 lets it gain on the robber.
  Cop& cop = MakeAgent<Cop>(scene, "Cop", "Cop", {1.5f, 0, 33.5f}, 4.0f);
  RobberBehaviour& robber = MakeAgent<RobberBehaviour>(scene, "Robber", "Robber", {4.5f, 0, 4.5f}, 3.5f);
  // This has to be filled before Cop::Start runs, which makes one leaf for each point and does not
  // read the list again.
  cop.patrolPoints = patrolPoints;
  // Cop and robber refer to each other, so both are made before either is given its references.
  cop.robber = robber.gameObject().ref();
  robber.diamond = diamond.ref();
  robber.painting = painting.ref();
  robber.van = van.ref();
  robber.backdoor = backdoor.ref();
  robber.frontdoor = frontdoor.ref();
  robber.cop = cop.gameObject().ref();
  robber.art = art;
  view.AddAgent(robber, "demo_robber");
  view.AddAgent(cop, "demo_cop");

  for (int i = 1; i <= 3; ++i) {
    const std::string number = std::to_string(i);
    // Puts the homes at x 16.5, 19.5 and 22.5, in a row south of the gallery and within the
    // floor's width of 24. Each patron starts at its own home.
    const Vector3 homeAt{13.5f + 3.0f * static_cast<float>(i), 0, 3};
    GameObject& home = Place(scene, "Home " + number, homeAt);
    view.AddThing(home, "demo_home", "Home " + number);
    PatronBehaviour& patron = MakeAgent<PatronBehaviour>(scene, "Patron " + number, "Patron", homeAt, 3.5f);
    patron.art = art;
    patron.frontdoor = frontdoor.ref();
    patron.homeBase = home.ref();
    view.AddAgent(patron, "demo_patron");
  }

  // The worker starts at the same spot as the office it is given.
  Worker& worker = MakeAgent<Worker>(scene, "Worker", "Worker", {18.5f, 0, 16}, 3.5f);
  worker.office = office.ref();
  view.AddAgent(worker, "demo_worker");
}

}  // namespace demonstration
