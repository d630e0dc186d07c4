#pragma once
// An inspector grouping with a colour. It has no effect at run time; tools
// that list a component's fields may read it.
#include <algorithm>
#include <string>

struct ColoredFoldoutGroupAttribute {
  std::string path;
  float R = 0, G = 0, B = 0, A = 0;

  explicit ColoredFoldoutGroupAttribute(std::string path_) : path(std::move(path_)) {}
  ColoredFoldoutGroupAttribute(std::string path_, float r, float g, float b, float a = 1)
      : path(std::move(path_)), R(r), G(g), B(b), A(a) {}

  // Per channel the larger of the two.
  void CombineValuesWith(const ColoredFoldoutGroupAttribute& other) {
    R = std::max(R, other.R);
    G = std::max(G, other.G);
    B = std::max(B, other.B);
    A = std::max(A, other.A);
  }
};
