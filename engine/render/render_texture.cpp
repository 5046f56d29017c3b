/*
 * Limits both sides of a render texture to 1..4096: 0 becomes 1 and 5000 becomes 4096.
 */
#include "engine/render/render_texture.h"

#include "engine/math/mathf.h"

namespace engine::render {
namespace {
constexpr int kMaxSide = 4096;
}

RenderTexture::RenderTexture(int width, int height)
    : width_(mathf::Clamp(width, 1, kMaxSide)), height_(mathf::Clamp(height, 1, kMaxSide)) {}

}  // namespace engine::render
