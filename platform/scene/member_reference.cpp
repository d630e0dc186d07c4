/*
 * Holds the table of animatable members, keyed by component type, that MemberReference searches by
 * name. The first use of the table fills in the engine's own types; DeclareMembers adds to it
 * through MembersToDeclare, and Resolve reads it through DeclaredMembers. Each entry pairs a name
 * with a type-erased getter and setter, whose value type comes from the getter's return type.
 */
#include "platform/scene/member_reference.h"

#include <unordered_map>

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace plat::detail {
namespace {

using Registry = std::unordered_map<std::type_index, std::vector<MemberInfo>>;

void DeclareTransformMembers(auto& m) {
  // Each call returns the table itself, which is what lets the next parenthesis declare another
  // member.
  m("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)(
      "localScale", &Transform::localScale, &Transform::SetLocalScale)(
      "localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)(
      "position", &Transform::position, &Transform::SetPosition)(
      "rotation", &Transform::rotation, &Transform::SetRotation)(
      "localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
}

void DeclareEngineMembers(Registry& registry) {
  // The type_identity argument carries only the type, so T is deduced and picks both the registry
  // key and the MemberTable.
  const auto declare = [&registry]<typename T>(std::type_identity<T>, auto fill) {
    MemberTable<T> table(registry[std::type_index(typeid(T))]);
    fill(table);
  };
  declare(std::type_identity<Transform>{}, [](auto& m) { DeclareTransformMembers(m); });
  declare(std::type_identity<RectTransform>{}, [](auto& m) {
    m("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)(
        "sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)(
        "pivot", &RectTransform::pivot, &RectTransform::SetPivot);
  });
  declare(std::type_identity<Image>{}, [](auto& m) {
    m("color", &Image::color, &Image::SetColor)("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  });
  declare(std::type_identity<Text>{}, [](auto& m) {
    m("color", &Text::color, &Text::SetColor)("fontSize", &Text::fontSize, &Text::SetFontSize);
  });
  declare(std::type_identity<CanvasGroup>{}, [](auto& m) { m("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha); });
  declare(std::type_identity<AudioSource>{}, [](auto& m) {
    m("volume", &AudioSource::volume, &AudioSource::SetVolume)("pitch", &AudioSource::pitch, &AudioSource::SetPitch);
  });
}

Registry& Members() {
  // Built on first call, so a declaration made during static initialisation elsewhere finds the
  // engine's types already in place.
  static Registry registry = [] {
    Registry built;
    DeclareEngineMembers(built);
    return built;
  }();
  return registry;
}

}  // namespace

// Uses find, so asking about an undeclared type adds no empty entry. The pointer survives later
// insertions, as an unordered_map does not move its elements.
const std::vector<MemberInfo>* DeclaredMembers(std::type_index type) {
  const Registry& registry = Members();
  const auto it = registry.find(type);
  return it == registry.end() ? nullptr : &it->second;
}

std::vector<MemberInfo>& MembersToDeclare(std::type_index type) { return Members()[type]; }

// Resolve marks the reference as resolved before it gets here, so a bad name is logged once per
// Set, not every frame.
void LogUnresolvedMember(const Component& target, std::string_view member, std::string_view why) {
  Log::Error("MemberReference: \"" + std::string(member) + "\" of " + target.gameObject().name() + " " +
             std::string(why) + "; the track acts as if it had no target");
}

}  // namespace plat::detail
