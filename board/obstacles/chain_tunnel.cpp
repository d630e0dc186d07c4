/*
 * Keeps a set of boxes circulating along a chain until they are collected. Init spawns the boxes
 * inactive into cacheBox, and the EnterBoxes routine lets one idle box in per turn through Enter,
 * which records its progress in movingBox. Update scrolls the chain and advances the entered
 * boxes, hiding each at the end, which makes it idle again. An inactive box in cacheBox is
 * therefore the signal between Advance and EnterBoxes. A collect event takes the box out of both
 * lists. The records and the extra data should be set before Init and Start use them.
 */
#include "board/obstacles/chain_tunnel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/obstacles/held_box.h"
#include "board/elements/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_mesh.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle {
namespace {

// The chain's path runs from its first point (at the start piece) to its second.
constexpr int kStartPoint = 0;
constexpr int kEndPoint = 1;

}  // namespace

// Collect events are heard only while the component is enabled; OnDisable ends the subscription.
void ChainTunnel::OnEnable() { collectBox_ = plat::EventBus::Listen<LevelManager::CollectBoxEvent>(*this); }

void ChainTunnel::OnDisable() { collectBox_.Cancel(); }

void ChainTunnel::AddBoxes(const std::vector<BoxInfo>& records) {
  boxes.insert(boxes.end(), records.begin(), records.end());
}

// Spawns a box for every record held at this moment, so a second call would spawn them all again.
// Records whose box cannot be spawned are left out of cacheBox.
void ChainTunnel::Init() {
  LevelManager* board = LevelManager::Instance();
  if (!board) {
    plat::Log::Error("ChainTunnel " + std::to_string(id) + ": no board to spawn its boxes for");
    return;
  }
  for (const BoxInfo& record : boxes)
    if (BoxCoffeeBehavior* box = SpawnHeldBox(*board, record, transform())) cacheBox.emplace_back(box);
}

// ---- Pieces and path

std::shared_ptr<IExtraData> ChainTunnel::ExtraData() {
  // The data object is made once and then refreshed in place, so holders of an earlier result see
  // the new values too. A missing piece or path leaves its values untouched.
  if (!_data) _data = std::make_shared<ChainTunnelData>();
  if (plat::GameObject* piece = start.Get()) {
    _data->startPos = piece->transform().localPosition();
    _data->scaleStart = piece->transform().localScale();
  }
  if (plat::GameObject* piece = end.Get()) {
    _data->endPos = piece->transform().localPosition();
    _data->scaleEnd = piece->transform().localScale();
  }
  if (plat::SplineComponent* path = spline ? spline->spline() : nullptr) {
    _data->startPoint = path->Point(kStartPoint);
    _data->endPoint = path->Point(kEndPoint);
  }
  return _data;
}

// Keeps the caller's object rather than a copy, so a later ExtraData call writes into that same
// object. Null or another data type makes the cast give null.
void ChainTunnel::SetExtraData(std::shared_ptr<IExtraData> data) {
  _data = std::dynamic_pointer_cast<ChainTunnelData>(data);
  if (!_data) {
    plat::Log::Error("ChainTunnel " + std::to_string(id) + ": no chain data; its pieces and path stay as built");
    return;
  }
  if (plat::GameObject* piece = start.Get()) {
    piece->transform().SetLocalPosition(_data->startPos);
    piece->transform().SetLocalScale(_data->scaleStart);
  }
  if (plat::GameObject* piece = end.Get()) {
    piece->transform().SetLocalPosition(_data->endPos);
    piece->transform().SetLocalScale(_data->scaleEnd);
  }
  if (plat::SplineComponent* path = spline ? spline->spline() : nullptr) {
    path->SetPoint(kStartPoint, _data->startPoint);
    path->SetPoint(kEndPoint, _data->endPoint);
  }
}

// ---- Circulation

void ChainTunnel::Start() {
  // SetExtraData may have moved the path's points since the chain was built, so the path is
  // refreshed first and the mesh is then rebuilt from it.
  if (plat::SplineMesh* chain = spline.Get()) {
    if (plat::SplineComponent* path = chain->spline()) path->Refresh();
    chain->Rebuild();
  }
  StartRoutine(EnterBoxes());
}

// Each turn searches cacheBox afresh from the front, so no iterator outlives the wait, during
// which a collected box may leave the list. A box that is idle again goes before later ones still
// waiting for their first entry. A turn that finds none still waits the full spacing.
plat::Routine ChainTunnel::EnterBoxes() {
  while (true) {
    auto idle = std::find_if(cacheBox.begin(), cacheBox.end(), [](const plat::Ref<BoxCoffeeBehavior>& box) {
      return box && !box->gameObject().activeSelf();
    });
    if (idle != cacheBox.end()) Enter(**idle);
    co_await plat::WaitForSeconds{spacingTime};
  }
}

void ChainTunnel::Enter(BoxCoffeeBehavior& box) {
  auto record = std::find_if(movingBox.begin(), movingBox.end(),
                             [&box](const MovingBox& entry) { return entry.box.Get() == &box; });
  if (record == movingBox.end()) {
    LetOutHeldBox(box);
    // Inserting may move the vector's storage, so `record` is taken anew from the result.
    record = movingBox.insert(movingBox.end(), MovingBox{&box, 0});
  } else {
    // Back from the chain's end: its demand has followed its cover test
    // since its first entry, and a box hidden while covered is still covered.
    box.gameObject().SetActive(true);
  }
  box.transform().SetPosition(kOffChain);
  record->moving = 0;
}

void ChainTunnel::Update() {
  const float deltaTime = plat::Time::deltaTime();
  ScrollChain(deltaTime);
  Advance(deltaTime);
}

void ChainTunnel::ScrollChain(float deltaTime) {
  plat::SplineMesh* chain = spline.Get();
  if (!chain) return;
  plat::Vec2 offset = chain->textureOffset();
  // At a speed of 0.25 the offset falls by 25 x 0.25 = 6.25 per second and starts over after about
  // 160 seconds.
  offset.x -= kChainScroll * speed * deltaTime;
  // The offset runs down for a forward chain: start over once it is far off
  // either way, before the float loses the texture's fine steps.
  if (std::fabs(offset.x) > kChainScrollWrap) offset = plat::Vec2{0, 0};
  chain->SetTextureOffset(offset);
}

void ChainTunnel::Advance(float deltaTime) {
  plat::SplineComponent* path = spline ? spline->spline() : nullptr;
  if (!path) return;
  for (MovingBox& entry : movingBox) {
    BoxCoffeeBehavior* box = entry.box.Get();
    if (!box) continue;
    // At 0.25 per second and 0.02 seconds per frame a box gains 0.005, so the path takes 200
    // frames, or 4 seconds. A hidden box stays in the list, held at 1, until Enter sets it back to
    // 0.
    entry.moving += deltaTime * speed;
    if (entry.moving >= 1) {
      entry.moving = 1;
      box->gameObject().SetActive(false);
    }
    // Each box rides with its far edge one unit behind the chain's line.
    const plat::Collider* collider = box->GetComponent<plat::Collider>();
    // A half depth of 0.8 gives an offset of 0.2, which puts the far edge at 0.2 + 0.8 = 1.
    const float halfDepth = collider ? collider->bounds().extents.z : 0.0f;
    box->transform().SetPosition(path->Evaluate(entry.moving) + plat::Vec3{0, 0, 1 - halfDepth});
  }
}

// The event may concern a box this tunnel does not hold; that one is ignored. Leaving cacheBox
// keeps a taken box from entering again, and leaving movingBox stops Advance from moving or hiding
// it.
void ChainTunnel::OnBusEvent(const LevelManager::CollectBoxEvent& event) {
  const BoxCoffeeBehavior* box = event.box.Get();
  if (!box) return;
  auto held = std::find_if(cacheBox.begin(), cacheBox.end(),
                           [box](const plat::Ref<BoxCoffeeBehavior>& entry) { return entry.Get() == box; });
  if (held == cacheBox.end()) return;
  cacheBox.erase(held);
  std::erase_if(movingBox, [box](const MovingBox& entry) { return entry.box.Get() == box; });
}

}  // namespace Qorv::Tazzle
