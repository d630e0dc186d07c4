#pragma once
// A pooled list view: binds a list of shared data entries (compared by
// identity; an empty entry is a null one) to items made from one template.
// Setting the source repaints: with `findExistData` items keep the entry they
// show, other entries take free items or new instances of the template under
// `attachMent`, leftover items hide, and the container's layout groups lay
// out again. The pool only grows.
#include <memory>
#include <vector>

#include "framework/ui/base_item.h"
#include "framework/ui/layout_group.h"
#include "platform/log/log.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace VeltoEngine::UI {

template <typename TItem, typename TData>
class BaseBox : public plat::Component {
 public:
  using DataRef = std::shared_ptr<TData>;
  using DataList = std::vector<DataRef>;

  plat::Ref<plat::GameObject> attachMent;
  plat::TemplateRef templateItem;
  bool findExistData = false;
  std::shared_ptr<ItemEvents> onDataAction = std::make_shared<ItemEvents>();
  std::shared_ptr<ItemEvents> onItemClick = std::make_shared<ItemEvents>();

  // The caller's list is kept: later changes show at the next repaint. A null
  // list is an empty one.
  virtual void SetDataSource(std::shared_ptr<DataList> value) {
    if (!_infos || _infos->empty()) HideActive();
    _infos = std::move(value);
    repaint();
  }
  virtual const std::shared_ptr<DataList>& DataSource() const { return _infos; }

  // Handles of the pool, in pool order; dead ones (destroyed from outside) test false.
  std::vector<plat::Ref<TItem>>& Items() { return items; }
  std::vector<TItem*> GetItemsActive() const {
    std::vector<TItem*> active;
    for (const plat::Ref<TItem>& item : items)
      if (item && item->gameObject().activeSelf()) active.push_back(item.Get());
    return active;
  }

  // Linear in the pool and the source: free items are taken in pool order
  // by one cursor, as items only become used during a repaint.
  void repaint() {
    for (TItem* item : Live()) {
      item->Dirty = !item->Using;
      item->Using = false;
    }
    const DataList source = _infos ? *_infos : DataList{};
    if (findExistData) {
      for (size_t i = source.size(); i-- > 0;)
        if (source[i]) FindExisting(source[i]);
    }
    size_t free_cursor = 0;
    bool ran_out = false;
    for (size_t i = 0; i < source.size(); ++i) {
      TItem* item = nullptr;
      if (source[i] && findExistData) {
        item = FindExisting(source[i]);
        if (item) {
          item->Index = static_cast<int32_t>(i);
          setDataItem(source[i], *item);
          Hand(*item);
        }
      }
      if (!item) item = TakeNew(source[i], static_cast<int32_t>(i), free_cursor);
      if (!item) {
        if (!ran_out) {
          plat::Log::Warning("BaseBox " + gameObject().name() + ": no free item and no attachMent for a new one; " +
                             std::to_string(i) + " of " + std::to_string(source.size()) + " entries shown");
        }
        ran_out = true;
        continue;
      }
      item->show(!isItemEffect());
      item->Using = true;
    }
    for (TItem* item : Live())
      if (!item->Using) item->hide();
    if (attachMent) resortItem();
  }

  virtual void setDataItem(const DataRef& data, TItem& item) {
    item.parentBox = &transform();
    item.SetData(data);
  }
  virtual void showNewItem(TItem& item) { (void)item; }
  virtual bool isItemEffect() const { return false; }
  virtual void resortItem() {
    if (!attachMent) return;
    for (plat::Component* component : attachMent->template GetComponents<plat::Component>())
      if (auto* layout = dynamic_cast<ILayoutGroup*>(component)) layout->Reposition();
  }

 protected:
  void Awake() override {
    if (!_infos || _infos->empty()) HideActive();
  }

  std::shared_ptr<DataList> _infos;
  std::vector<plat::Ref<TItem>> items;

 private:
  std::vector<TItem*> Live() const {
    std::vector<TItem*> live;
    for (const plat::Ref<TItem>& item : items)
      if (item) live.push_back(item.Get());
    return live;
  }
  void HideActive() {
    for (TItem* item : Live())
      if (item->gameObject().activeSelf()) item->gameObject().SetActive(false);
  }
  void Hand(TItem& item) {
    item.onDataAction = onDataAction;
    item.onItemAction = onItemClick;
  }
  TItem* FindExisting(const DataRef& data) {
    for (const plat::Ref<TItem>& ref : items) {
      TItem* item = ref.Get();
      if (!item || item->Data() != data) continue;
      item->Using = true;
      if (item->Dirty) showNewItem(*item);
      return item;
    }
    return nullptr;
  }
  // The first free item from `cursor` on, else a new one; by index, as a new
  // item joins the pool meanwhile.
  TItem* TakeNew(const DataRef& data, int32_t index, size_t& cursor) {
    for (; cursor < items.size(); ++cursor) {
      TItem* item = items[cursor].Get();
      if (!item || item->Using) continue;
      ++cursor;
      Bind(*item, data, index);
      return item;
    }
    if (!attachMent || !templateItem) return nullptr;
    plat::GameObject* made = plat::Instantiate(templateItem, &attachMent->transform());
    TItem* item = made ? made->GetComponentInChildren<TItem>(true) : nullptr;
    if (!item) {
      plat::Log::Warning("BaseBox " + gameObject().name() + ": template " + templateItem->name() + " has no item");
      return nullptr;
    }
    items.emplace_back(item);
    cursor = items.size();
    Bind(*item, data, index);
    return item;
  }
  void Bind(TItem& item, const DataRef& data, int32_t index) {
    item.Index = index;
    item.Dirty = true;
    setDataItem(data, item);
    Hand(item);
    showNewItem(item);
  }
};

}  // namespace VeltoEngine::UI
