#pragma once

// An anti-reflection coating: a film 8 units thick (x from 98 to 106) in front of glass (106 to
// the right edge, 134). Every wave is y = A sin(k x + phase) + centre with A = 5 and k = 0.2, so a
// wave is 2 pi / 0.2, about 31.4 units, long and the film a quarter of a wave thick (pi is taken as
// 3.14). A wave reflected at the film's back surface loses half a wave; the same wave half a period
// later is reflected in the same way, and the two reflected waves meet left of the film in
// opposite phase and cancel. The energy goes into the wave that passes into the glass.
//
// Incident waves are red, reflected ones green and drawn below them, so that they can be told
// apart; waves are erased in light grey, which leaves faint traces on the background.

#include <functional>

#include "ui/core/Canvas.h"
#include "ui/core/Controls.h"
#include "ui/core/StateField.h"

namespace films {

struct CoatingModel {
  ui::StateField& filmClickCount;
  ui::Canvas& canvas;
  ui::MessageBox& messageBox;
  // The three explanation boxes, shown one after another while a run lasts.
  ui::Visibility& text18;
  ui::Visibility& text19;
  ui::Visibility& text20;
  // Called at the end of each of the ten frames, so that the climb of the reflected wave can be
  // followed by eye; may be empty.
  std::function<void()> framePause;
  // Asked after each message box and each frame: true once the program is ending, and the run
  // then stops at once, drawing nothing more. May be empty.
  std::function<bool()> stopRequested = {};
};

// The whole scripted model, paced by five message boxes; returns after the last one, or as soon
// as a stop is requested.
void CoatingModelAnimation(CoatingModel& model);

}  // namespace films
