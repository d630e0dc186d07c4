/*
 * Turns the tunnel's box records into held boxes and lets them out one at a time. Init fills
 * cacheBox from boxes, so records have to be added before it runs. Update's ray test then triggers
 * the first Spawn through SetIsActive, and later ones follow from the collect event of the box in
 * currentBox_, through a delayed call.
 */
#include "board/obstacles/tunnel.h"

#include <string>

#include "board/obstacles/held_box.h"
#include "board/elements/box_coffee_behavior.h"
#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_graph.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

void Tunnel::Awake() {
  // The name must match the one OnBusEvent passes to Invoke.
  DefineOperation("Spawn", [this] { Spawn(); });
}

void Tunnel::OnEnable() { collectBox_ = plat::EventBus::Listen<LevelManager::CollectBoxEvent>(*this); }

void Tunnel::OnDisable() { collectBox_.Cancel(); }

void Tunnel::AddBoxes(const std::vector<BoxInfo>& records) { boxes.insert(boxes.end(), records.begin(), records.end()); }

void Tunnel::Init() {
  LevelManager* board = LevelManager::Instance();
  plat::Transform* parent = attachmentBox ? &attachmentBox->transform() : &transform();
  if (!board) {
    plat::Log::Error("Tunnel " + std::to_string(id) + ": no board to spawn its boxes for");
  } else {
    for (const BoxInfo& record : boxes)
      if (BoxCoffeeBehavior* box = SpawnHeldBox(*board, record, *parent)) cacheBox.emplace_back(box);
  }
  ShowCount(boxes.size());
}

BoxCoffeeBehavior* Tunnel::CurrentBox() const { return currentBox_.Get(); }

void Tunnel::Update() {
  if (LevelManager::IsEndGame() || _active) return;
  if (ExitIsClear()) SetIsActive(true);
}

bool Tunnel::ExitIsClear() {
  const plat::Transform& exit = textCount ? textCount->transform() : transform();
  // A world scale x of 2 gives a ray of 3 units.
  const float length = transform().lossyScale().x * kExitRayLengthPerScale;
  // One slot in hits_ is enough, since the test is just whether anything was hit.
  return plat::Physics::RaycastNonAlloc(plat::Ray(exit.position(), exit.forward()), hits_, length, maskBox,
                                        plat::QueryTriggers::Collide) == 0;
}

void Tunnel::SetIsActive(bool value) {
  if (value != _active && !currentBox_) Spawn();
  _active = value;
}

void Tunnel::Spawn() {
  // Boxes destroyed from outside are passed over.
  while (!cacheBox.empty() && !cacheBox.front()) cacheBox.erase(cacheBox.begin());
  if (cacheBox.empty()) return;
  if (plat::FeedbackPlayer* player = spawnPlayer.Get()) player->PlayFeedbacks();
  BoxCoffeeBehavior* box = cacheBox.front().Get();
  // The pointer is taken first, because after the erase front() is the next box or nothing.
  cacheBox.erase(cacheBox.begin());
  LetOutHeldBox(*box);
  ShowCount(cacheBox.size());
  currentBox_ = box;
}

void Tunnel::OnBusEvent(const LevelManager::CollectBoxEvent& event) {
  BoxCoffeeBehavior* box = event.box.Get();
  // Collecting any other box on the board must not advance this queue.
  if (!box || box != currentBox_.Get()) return;
  // Detached from the tunnel with its world pose kept, so the box does not shift on screen.
  box->transform().SetParent(nullptr, /*world_position_stays=*/true);
  Invoke("Spawn", kNextReleaseDelay);
}

void Tunnel::ShowCount(size_t count) {
  const std::string text = std::to_string(count);
  if (plat::Text* label = textCount.Get()) label->SetText(text);
  if (plat::Text* label = textCount1.Get()) label->SetText(text);
}

}  // namespace Qorv::Tazzle
