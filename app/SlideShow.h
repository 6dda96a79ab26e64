#pragma once

#include <array>

#include "ui/core/Controls.h"
#include "ui/core/StateField.h"

// The slide show of the thin-film window. Member 0 is a small empty box over the back button;
// members 1 to 6 are the photographs. slideIndex is the slide last stepped to.
struct SlideShow {
  SlideShow(ui::Visibility& backArrowButton, const std::array<ui::Visibility*, 7>& members)
      : backArrow(backArrowButton), slides(members) {}

  ui::StateField slideIndex{"0"};  // Text14
  // The controls it shows and hides.
  ui::Visibility& backArrow;
  std::array<ui::Visibility*, 7> slides;
};

void stepSlideForward(SlideShow& show);
void stepSlideBack(SlideShow& show);
// Hides the photographs; the empty box and the index stay, so the show goes on where it stood.
void hideSlides(SlideShow& show);
