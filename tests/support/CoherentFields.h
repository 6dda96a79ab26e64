#pragma once

#include "coherent/CoherentWaves.h"
#include "ui/core/StateField.h"

namespace support {

// The laboratory window's coherent-wave fields with the texts the window starts with, named after
// its hidden text boxes, and the state record over them. `Display` stands in for the visible
// path-difference box.
template <typename Display>
struct CoherentFields {
  CoherentFields() = default;
  CoherentFields(const CoherentFields&) = delete;  // the state refers to this object's own fields
  CoherentFields& operator=(const CoherentFields&) = delete;

  ui::StateField text1{"1"}, text2{"0"}, text3{"0"}, text4{"0"};
  ui::StateField text6{"0"}, text7{"250"}, text8{"0"};
  ui::StateField text11{"0"}, text12{"0"}, text13{"2"}, text14{"-1"};
  ui::StateField text15{"1"}, text16{"0"}, text17{"0"}, text18{"0"};
  ui::StateField text20{"0"}, text21{"250"}, text22{"0"};
  ui::StateField text24{"0"};
  Display text23;
  coherent::CoherentWaveState state{
      .wave1 = {text1, text2, text12, text13, {text6, text7, text8}, text3, text4},
      .wave2 = {text15, text16, text11, text14, {text20, text21, text22}, text17, text18},
      .waveClickCount = text24,
      .pathDifference = text23};
};

}  // namespace support
