#pragma once
// A view into the scene: perspective (vertical field of view) or orthographic
// (half the view height in world units), looking along its transform's
// forward axis (left-handed, y up). It fills the screen; screen points are
// pixels from the bottom-left corner, viewport points the same in 0..1, and
// the z of a screen or viewport point is the distance in front of the camera
// in world units.
//
// Camera::main() is the first enabled camera tagged "MainCamera", in the
// order cameras were enabled.
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/vector.h"
#include "platform/physics/ray.h"
#include "platform/scene/component.h"

namespace plat {

class Camera final : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Non-finite values are ignored; the field of view is kept within 0.00001..179 degrees.
  float fieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees);
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float half_height);
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance);
  // Rendering order among cameras: lower draws first.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // Width over height: the screen's unless set; ResetAspect follows the screen again.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspect_override_ = 0; }
  int pixelWidth() const;
  int pixelHeight() const;

  // For a renderer: world to view (no scale, z forward) and view to OpenGL clip space.
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // From the near plane through the point: away from the eye in perspective,
  // along the view axis when orthographic.
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ViewportPointToRay(Vec3 viewport) const;

  // Nothing when no World runs or no enabled camera is tagged "MainCamera".
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Near and far planes safe to divide by.
  float SafeNear() const;
  float SafeFar() const;
  // Half the view's width and height at a distance in front of the camera.
  Vec2 HalfExtentsAt(float distance) const;

  float field_of_view_ = 60;
  bool orthographic_ = false;
  float orthographic_size_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  float depth_ = 0;
  float aspect_override_ = 0;  // 0: the screen's
};

}  // namespace plat
