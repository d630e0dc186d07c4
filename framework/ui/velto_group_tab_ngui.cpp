/*
 * Moves a group from one tab to another in a fixed order: listeners are told, the slide starts,
 * the index is stored, the other pages close, the chosen one opens and the tabs are redrawn.
 * OnEnable and Start first give the tabs their index and this group, because a tab's click comes
 * back through changeTab with that index.
 */
#include "framework/ui/velto_group_tab_ngui.h"

#include <cmath>
#include <string>

#include "framework/ui/ui_element.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"

void VeltoGroupTabNGUI::changeTab(int32_t index, bool performAction) {
  if (index < 0) {
    plat::Log::Warning("Tab group " + name() + ": no tab " + std::to_string(index) + " to select");
    return;
  }
  // Choosing the current tab again does nothing, except once after an enable, when firstEnable
  // lets it through so that pages and tabs are brought back in line.
  if (currentTab == index && !firstEnable) return;
  firstEnable = false;
  if (performAction) onChooseIndex.Invoke(index);
  // SlidePages reads currentTab as the outgoing page, so it has to run before the new index is
  // stored. Listeners invoked above also still see the old index.
  if (pageSwapTween && currentTab != index) SlidePages(index);
  currentTab = index;

  const auto pages = static_cast<int32_t>(groupLayer.size());
  for (int32_t i = 0; i < pages; ++i) {
    if (i == index) continue;
    plat::Transform* page = groupLayer[static_cast<size_t>(i)].Get();
    if (!page) continue;
    auto* element = page->GetComponent<VeltoEngine::UI::UIElement>();
    if (page->gameObject().activeSelf() && element)
      element->Close();
    else
      page->gameObject().SetActive(false);
  }
  // An index past the last page is accepted: the loop above has then closed the pages, none opens,
  // and a tab with that index is still pressed.
  if (index < pages) {
    if (plat::Transform* page = groupLayer[static_cast<size_t>(index)].Get()) {
      if (auto* element = page->GetComponent<VeltoEngine::UI::UIElement>())
        element->Show();
      else
        page->gameObject().SetActive(true);
    }
  }
  for (size_t i = 0; i < groupTab.size(); ++i) {
    VeltoTabNGUI* tab = groupTab[i].Get();
    if (!tab) continue;
    const bool selected = static_cast<int32_t>(i) == index;
    tab->SetPressed(selected);
    if (selected && bringToFrontOnSelect) tab->transform().SetAsLastSibling();
  }
}

void VeltoGroupTabNGUI::SlidePages(int32_t index) {
  plat::RectTransform* port = viewPort.Get();
  if (!port) {
    if (!warnedNoViewport_) plat::Log::Warning("Tab group " + name() + " slides its pages but has no viewport");
    warnedNoViewport_ = true;
    return;
  }
  const auto corners = port->GetWorldCorners();
  const float width = std::fabs(corners[0].x - corners[3].x);
  const float dir = currentTab > index ? 1.0f : -1.0f;
  const plat::Vec3 rest = port->transform().position();
  // Going from tab 0 to tab 2 gives dir -1. With a width of 10 the offset is -10, so the new page
  // starts at rest + 10 and the old one leaves for rest - 10.
  const plat::Vec3 offset{width * dir, 0, 0};
  const auto pages = static_cast<int32_t>(groupLayer.size());
  if (index < pages) {
    if (plat::Transform* page = groupLayer[static_cast<size_t>(index)].Get()) {
      page->SetPosition(rest - offset);
      plat::Tweens::Move(*page, rest, kPageSwapSeconds).SetEase(plat::Ease::OutExpo);
    }
  }
  if (currentTab >= 0 && currentTab < pages) {
    if (plat::Transform* page = groupLayer[static_cast<size_t>(currentTab)].Get())
      plat::Tweens::Move(*page, rest + offset, kPageSwapSeconds).SetEase(plat::Ease::OutExpo);
  }
}

void VeltoGroupTabNGUI::reloadTabs() {
  for (size_t i = 0; i < groupTab.size(); ++i) {
    if (VeltoTabNGUI* tab = groupTab[i].Get()) {
      tab->SetIndex(static_cast<int32_t>(i));
      tab->SetParentTab(this);
    }
  }
}

void VeltoGroupTabNGUI::OnEnable() {
  firstEnable = true;
  reloadTabs();
  if (AtleastOneTabChoosed) {
    // isFirst holds until Start has run, so the first selection is left to Start and its
    // defaultTab.
    if (isFirst || isLockOnEnable) return;
    if (currentTab == 0 || refreshPageOnEnable) changeTab(0, performOnEnable);
  } else if (refreshPageOnEnable) {
    for (auto& ref : groupTab)
      if (VeltoTabNGUI* tab = ref.Get()) tab->SetPressed(false);
  }
}

void VeltoGroupTabNGUI::Start() {
  isFirst = false;
  reloadTabs();
  // A non-zero index stored through SetCurrentTab before this point keeps the default from being
  // applied. When defaultTab is 0 it equals currentTab, and only the firstEnable flag set by
  // OnEnable gets it past the early return.
  if (currentTab == 0 && AtleastOneTabChoosed) changeTab(defaultTab, performOnEnable);
}
