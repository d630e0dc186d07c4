#pragma once
// A row of tabs over a set of pages, one page per tab in the same order.
// Selecting a tab closes the other pages (through their UIElement when they
// carry one), opens the chosen page, redraws the tabs and, with
// pageSwapTween, slides the new page in across the viewport: from the left
// when moving to a lower tab, from the right when moving to a higher one.
//
//   group->GroupTab() = {coinsTab, boostersTab};
//   group->GroupLayer() = {coinsPage, boostersPage};
//   group->AtleastOneTabChoosed = true;   // selects defaultTab before the first frame
#include <cstdint>
#include <vector>

#include "framework/ui/tab_index_event.h"
#include "framework/ui/velto_tab_ngui.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

class VeltoGroupTabNGUI : public plat::Component {
 public:
  static constexpr float kPageSwapSeconds = 0.4f;

  bool pageSwapTween = false;
  plat::Ref<plat::RectTransform> viewPort;
  TabIndexEvent onChooseIndex;
  bool AtleastOneTabChoosed = false;
  bool bringToFrontOnSelect = false;
  int32_t defaultTab = 0;
  bool isLockOnEnable = false;
  bool performOnEnable = true;
  bool refreshPageOnEnable = false;

  std::vector<plat::Ref<VeltoTabNGUI>>& GroupTab() { return groupTab; }
  std::vector<plat::Ref<plat::Transform>>& GroupLayer() { return groupLayer; }
  // Reading or writing selects nothing.
  int32_t CurrentTab() const { return currentTab; }
  void SetCurrentTab(int32_t index) { currentTab = index; }
  bool IsFirst() const { return isFirst; }

  void changeTab(int32_t index, bool performAction);
  void ChangeTab(int32_t index) { changeTab(index, true); }
  // Gives every tab its position in the list and this group as its parent.
  void reloadTabs();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void SlidePages(int32_t index);

  std::vector<plat::Ref<VeltoTabNGUI>> groupTab;
  std::vector<plat::Ref<plat::Transform>> groupLayer;
  int32_t currentTab = 0;
  bool isFirst = true;
  bool firstEnable = false;
  bool warnedNoViewport_ = false;
};
