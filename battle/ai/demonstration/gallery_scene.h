#pragma once
// The gallery demonstration: a walled gallery with a front door and a locked back door, four
// pieces of art, an office, a van outside and the patrons' homes; a cop patrolling round it, a
// robber, three patrons and a worker, on a navigation grid, by the clock of the board.
namespace engine {
class Scene;
}

namespace demonstration {

// Builds the whole scene: every object exists before any of their creation steps run.
void BuildGallery(engine::Scene& scene);

}  // namespace demonstration
