#include "app/SlideShow.h"

#include <cstddef>

namespace {
ui::Visibility& member(SlideShow& show, double n) {
  return *show.slides[static_cast<std::size_t>(n)];
}
}  // namespace

void stepSlideForward(SlideShow& show) {
  double n = show.slideIndex.Read();
  if (n == 0) show.backArrow.SetVisible(true);
  if (n >= 6) return;
  n = n + 1;
  show.slideIndex.Write(n);
  member(show, n).SetVisible(true);
  member(show, n - 1).SetVisible(false);
}

void stepSlideBack(SlideShow& show) {
  double n = show.slideIndex.Read();
  if (n < 1) return;
  n = n - 1;
  show.slideIndex.Write(n);
  member(show, n + 1).SetVisible(false);
  member(show, n).SetVisible(true);
}

void hideSlides(SlideShow& show) {
  for (std::size_t i = 1; i <= 6; ++i) show.slides[i]->SetVisible(false);
}
