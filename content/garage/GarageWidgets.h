#pragma once
// The garage screen's widgets: the screens' short calls of content/ui/Widgets.h.
#include "content/ui/Widgets.h"

namespace content::garage {
namespace widgets = content::ui::widgets;
} // namespace content::garage
