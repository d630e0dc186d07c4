#pragma once
// An item of a pooled list view: shows one data entry, and passes its
// clicks and commands back through the box's action lists.
#include <any>
#include <deque>
#include <memory>

#include "platform/events/scene_event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace plat {
class Transform;
}

namespace VeltoEngine::UI {

// A scene event with one object argument: a data entry
// (std::shared_ptr<TData>) for data actions, the item (TItem*, good during
// the call) for item actions.
using ItemEvent = plat::SceneEvent<const std::any&>;
using ItemEvents = std::deque<ItemEvent>;

template <typename T>
class BaseItem : public plat::Component {
 public:
  using DataRef = std::shared_ptr<T>;

  const DataRef& Data() const { return _data; }
  void SetData(DataRef data) { setData(std::move(data)); }

  virtual void setData(DataRef data) { _data = std::move(data); }
  virtual void show(bool imediately) {
    (void)imediately;
    gameObject().SetActive(true);
  }
  virtual void hide() { gameObject().SetActive(false); }
  virtual void executeFirst() { executeIndex(0); }
  void executeSecond() { executeIndex(1); }
  void executeIndex(int index) {
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    if (onDataAction && i < onDataAction->size()) (*onDataAction)[i].Invoke(std::any(_data));
    if (onItemAction && i < onItemAction->size()) (*onItemAction)[i].Invoke(std::any(this));
  }

  DataRef _initData;
  std::shared_ptr<ItemEvents> onDataAction = std::make_shared<ItemEvents>();
  std::shared_ptr<ItemEvents> onItemAction = std::make_shared<ItemEvents>();
  plat::Ref<plat::Transform> parentBox;
  bool Using = false;
  bool Dirty = false;
  int32_t Index = 0;

 protected:
  void Start() override {
    if (_initData) setData(_initData);
  }

  DataRef _data;
};

}  // namespace VeltoEngine::UI
