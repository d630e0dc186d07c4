/*
 * Keeps at most one message per World in a frame system, stamped with real time; it expires only
 * when current() is asked.
 */
#include "platform/ui/toast.h"

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {
namespace {

struct ToastState final : FrameSystem {
  std::optional<ToastMessage> message;
};

}  // namespace

void Toast::Show(std::string text, float duration) {
  World& world = World::Current();
  Log::Info("Toast: " + text);
  world.System<ToastState>().message = ToastMessage{std::move(text), duration > 0 ? duration : 0.0f, world.time().realtime};
}

std::optional<ToastMessage> Toast::current() {
  World& world = World::Current();
  auto& message = world.System<ToastState>().message;
  // Shown at 10 s for 2 s, a message is dropped from 12 s on.
  if (message && world.time().realtime - message->shownAt >= message->duration) message.reset();
  return message;
}

}  // namespace plat
