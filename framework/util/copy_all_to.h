#pragma once
#include <type_traits>

namespace objExtend {

// Copies every member of `source` onto `target`. In C++ that is the type's own
// copy assignment, so a type with a member that cannot be set does not compile.
template <typename T>
  requires std::is_copy_assignable_v<T>
void CopyAllTo(const T& source, T& target) {
  target = source;
}

}  // namespace objExtend
