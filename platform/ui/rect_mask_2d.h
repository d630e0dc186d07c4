#pragma once
// Clips everything below it to its own rect: the backend draws only inside
// it, and pointer hits outside it do not reach its children (a scroll view's
// viewport).
#include "platform/scene/component.h"

namespace plat {

class RectMask2D final : public Component {};

}  // namespace plat
