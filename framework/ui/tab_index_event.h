#pragma once
// The scene event a tab group raises with a tab's index.
#include <cstdint>

#include "platform/events/scene_event.h"

class TabIndexEvent : public plat::SceneEvent<int32_t> {};
