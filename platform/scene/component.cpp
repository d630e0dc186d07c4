/*
 * Carries a component's requests to the World of its game object: enabling to the reconcile step,
 * routines to the routine scheduler, named delayed calls to the delayed-call store. Named
 * operations stay in the component's own map. The rest goes through game_object_, which is null
 * until GameObject::Attach sets it, so a constructor can define operations but not start routines
 * or delayed calls.
 */
#include "platform/scene/component.h"

#include "platform/log/log.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/transform.h"
#include "platform/world/delayed_calls.h"
#include "platform/world/world.h"

namespace plat {

Component::~Component() = default;

Transform& Component::transform() const { return game_object_->transform(); }

const std::string& Component::name() const { return game_object_->name(); }

void Component::SetEnabled(bool enabled) {
  // Setting the value it already has stops here, so the World reconciles only on a real change.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  game_object_->world().ReconcileComponent(*this);
}

void Component::DefineOperation(std::string name, std::function<void()> operation) {
  // A second definition under the same name replaces the first.
  operations_[std::move(name)] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const { return operations_.find(name) != operations_.end(); }

bool Component::CallOperation(std::string_view name) {
  auto it = operations_.find(name);
  if (it == operations_.end() || !it->second) return false;
  auto operation = it->second;  // the operation may redefine itself
  operation();
  return true;
}

// destroying_ is tested as well, since a component on its way out can sit on an object that is
// still active.
RoutineHandle Component::StartRoutine(Routine routine) {
  // A routine cannot start on an inactive object.
  if (!game_object_->activeInHierarchy() || destroying_) {
    Log::Warning("Routine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return game_object_->world().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { game_object_->world().routines().Stop(handle); }

void Component::StopAllRoutines() { game_object_->world().routines().StopAll(this); }

void Component::Invoke(std::string_view operation, float delay, float repeat) {
  game_object_->world().delayedCalls().Schedule(this, operation, delay, repeat);
}

void Component::CancelInvoke(std::string_view operation) {
  game_object_->world().delayedCalls().Cancel(this, operation);
}

void Component::CancelInvoke() { game_object_->world().delayedCalls().CancelAll(this); }

bool Component::IsInvoking(std::string_view operation) const {
  return game_object_->world().delayedCalls().IsPending(this, operation);
}

}  // namespace plat
