#include "widgets/DialogFrame.h"

namespace fw {

Qt::WindowFlags DialogFrame::Flags(CloseBox closeBox) {
    // CustomizeWindowHint: only the hints named here, not the platform's defaults.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace fw
