/*
 * Converts points between world, viewport and screen space, builds the matrices for a renderer and
 * keeps a per-World list of enabled cameras. Screen conversions go through viewport space, and
 * both directions between viewport and world share HalfExtentsAt, which keeps them inverse to each
 * other. The list changes in OnEnable and OnDisable, and main and allCameras search it.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/screen.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Enabled cameras of a World, in enable order.
class CameraRegistry final : public FrameSystem {
 public:
  std::vector<Ref<Camera>> cameras;
};

// The least near distance in perspective, and the gap put after the near plane when the far one is
// set too close.
constexpr float kMinPlaneGap = 1e-5f;

}  // namespace

void Camera::SetFieldOfView(float degrees) {
  // At 179 degrees the half angle is 89.5, where the tangent is still finite; the lower bound
  // keeps the view from shrinking to zero height.
  if (std::isfinite(degrees)) field_of_view_ = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetOrthographicSize(float half_height) {
  if (std::isfinite(half_height)) orthographic_size_ = half_height;
}

void Camera::SetNearClipPlane(float distance) {
  if (std::isfinite(distance)) near_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
  if (std::isfinite(distance)) far_ = distance;
}

void Camera::SetAspect(float aspect) {
  // Zero is kept out because a zero override means "follow the screen".
  if (std::isfinite(aspect) && aspect > 0) aspect_override_ = aspect;
}

int Camera::pixelWidth() const { return Screen::width(); }

int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  if (aspect_override_ > 0) return aspect_override_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// An orthographic view does not divide by depth, so its near plane may be zero or negative.
float Camera::SafeNear() const { return orthographic_ ? near_ : std::max(near_, kMinPlaneGap); }

// With near 0.3 and far 0.1 this gives about 0.30001.
float Camera::SafeFar() const { return std::max(far_, SafeNear() + kMinPlaneGap); }

Vec2 Camera::HalfExtentsAt(float distance) const {
  // In perspective the extent grows with distance: 60 degrees at distance 10 gives a half height
  // of about 5.77, and on a 540 x 960 screen a half width of about 3.25. Orthographic views ignore
  // the distance.
  const float half_height =
      orthographic_ ? orthographic_size_ : distance * std::tan(field_of_view_ * kDeg2Rad * 0.5f);
  return {half_height * aspect(), half_height};
}

Mat4 Camera::worldToCameraMatrix() const {
  return Mat4::TRS(transform().position(), transform().rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
  return orthographic_ ? Mat4::Orthographic(orthographic_size_, aspect(), SafeNear(), SafeFar())
                       : Mat4::Perspective(field_of_view_, aspect(), SafeNear(), SafeFar());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 view = Quat::Inverse(transform().rotation()) * (world - transform().position());
  // A point in the eye plane has no projection; a tiny depth keeps the result finite.
  const float depth = orthographic_ || std::fabs(view.z) >= 1e-7f ? view.z : std::copysign(1e-7f, view.z);
  const Vec2 half = HalfExtentsAt(depth);
  // An orthographic size of 0 makes both extents 0; the point then lands at the viewport's centre
  // instead of dividing by zero.
  const float nx = half.x != 0 ? view.x / half.x : 0;
  const float ny = half.y != 0 ? view.y / half.y : 0;
  // Returns the true depth, not the substituted one. Behind a perspective camera it is negative
  // and x and y come out mirrored, so callers must check z before using them.
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // In perspective a z of 0 gives zero extents, so every such point maps to the camera's own
  // position.
  const Vec2 half = HalfExtentsAt(viewport.z);
  const Vec3 view{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
  return transform().position() + transform().rotation() * view;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
  // The z passed in is ignored; the ray starts on the near plane.
  const Vec3 on_near = ViewportToWorldPoint({viewport.x, viewport.y, SafeNear()});
  if (orthographic_) return Ray(on_near, transform().forward());
  // The near distance is kept above zero in perspective, so the point differs from the eye and
  // gives a direction.
  return Ray(on_near, on_near - transform().position());
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::OnEnable() {
  auto& cameras = gameObject().world().System<CameraRegistry>().cameras;
  cameras.emplace_back(this);
}

void Camera::OnDisable() {
  if (auto* registry = gameObject().world().FindSystem<CameraRegistry>())
    std::erase(registry->cameras, Ref<Camera>(this));
}

Camera* Camera::main() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  auto* registry = world->FindSystem<CameraRegistry>();
  if (!registry) return nullptr;
  // The tag is compared on each call, so a retagged camera counts at once; references that no
  // longer resolve are passed over.
  for (const auto& ref : registry->cameras)
    if (Camera* camera = ref.Get(); camera && camera->gameObject().CompareTag(kMainCameraTag)) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  World* world = World::TryCurrent();
  if (!world) return out;
  if (auto* registry = world->FindSystem<CameraRegistry>())
    for (const auto& ref : registry->cameras)
      if (Camera* camera = ref.Get()) out.push_back(camera);
  return out;
}

}  // namespace plat
