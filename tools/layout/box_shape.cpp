/*
 * Checks an object for a box, a collider and cup places in that order and stops at the first one
 * lacking, so a call logs at most one line.
 */
#include "tools/layout/box_shape.h"

#include <string>

#include "board/elements/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"

std::optional<BoxShape> ReadBoxShape(plat::GameObject* object, std::string_view command) {
  // A null object has no name to report, so it is passed over without a log line.
  if (!object) return std::nullopt;
  const auto skip = [&](std::string_view what) {
    plat::Log::Warning(std::string(command) + ": skipped " + object->name() + ": " + std::string(what));
    return std::nullopt;
  };
  auto* box = object->GetComponent<Qorv::Tazzle::BoxCoffeeBehavior>();
  if (!box) return skip("no box");
  auto* collider = object->GetComponent<plat::BoxCollider>();
  if (!collider) return skip("no box collider");
  if (box->slots.empty()) return skip("no cup places");
  return BoxShape{box, collider, collider->size(), static_cast<int>(box->slots.size())};
}
