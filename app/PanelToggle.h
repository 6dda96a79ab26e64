#pragma once

#include "ui/core/Controls.h"
#include "ui/core/StateField.h"

// A theory or photo page over a canvas, shown after every odd click on its button.
inline void togglePanel(ui::StateField& panelClickCount, ui::Visibility& panel) {
  const double count = panelClickCount.Read() + 1;
  panelClickCount.Write(count);
  panel.SetVisible(static_cast<long long>(count) % 2 == 1);
}
