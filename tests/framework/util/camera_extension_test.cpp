/*
 * Checks that a camera is looked up by the name of its object, taking the first one that is
 * enabled and sits on an active object, or null when none is left.
 */
#include "framework/util/camera_extension.h"

#include <gtest/gtest.h>

#include "platform/world/world.h"

namespace {

TEST(CameraExtension, FindsTheFirstEnabledCameraByItsObjectsName) {
  plat::World world;
  plat::Camera* off = world.CreateGameObject("UI")->AddComponent<plat::Camera>();
  off->SetEnabled(false);
  plat::Camera* ui = world.CreateGameObject("UI")->AddComponent<plat::Camera>();
  plat::Camera* later = world.CreateGameObject("UI")->AddComponent<plat::Camera>();
  world.CreateGameObject("Main")->AddComponent<plat::Camera>();

  EXPECT_EQ(CameraExtension::getCameraByName("UI"), ui);
  EXPECT_EQ(CameraExtension::getCameraByName("Room"), nullptr);
  // The camera itself stays enabled; switching off its object is enough to pass it over.
  ui->gameObject().SetActive(false);
  EXPECT_EQ(CameraExtension::getCameraByName("UI"), later) << "the next enabled one of that name";
  later->SetEnabled(false);
  EXPECT_EQ(CameraExtension::getCameraByName("UI"), nullptr);
}

}  // namespace
