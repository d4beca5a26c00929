#pragma once
// The overlay's labels as a screenshot shows them: the row each scrolls in
// and its colour.
#include <iterator>

#include "e2e_fixture.h"
#include "screenshot.h"

namespace e2e {

struct Label {
  int number;
  int top;  // in the overlay's client area; every label is 48 pixels high
  Rgb colour;
};

// Label 8 is black and so cannot be told from this black desktop.
inline constexpr Label kLabels[] = {
    {1, 8, {255, 0, 0}},    {2, 80, {255, 255, 0}},  {3, 128, {255, 168, 255}},
    {4, 16, {0, 224, 128}}, {5, 80, {88, 48, 224}},  {6, 176, {255, 0, 255}},
    {7, 152, {0, 0, 255}},  {9, 216, {0, 255, 255}}, {10, 104, {0, 128, 128}},
};
inline constexpr int kLabelHeight = 48;

inline const Label& LabelNumber(int number) {
  for (const Label& label : kLabels)
    if (label.number == number) return label;
  return kLabels[0];
}

}  // namespace e2e
