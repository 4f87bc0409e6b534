#pragma once
#include <QtCore/qnamespace.h>

namespace fw {

// The frame every dialog and message box asks of the window manager: a title bar and,
// unless the dialog refuses to be closed that way, a close box; never a minimise or
// maximise button. Dialogs also keep a fixed size and their owner as parent, so a
// window manager that draws those buttons regardless (openbox does) still offers no
// maximising and treats the window as the owner's dialog.
class DialogFrame {
public:
    enum class CloseBox { Shown, Hidden };

    static Qt::WindowFlags Flags(CloseBox closeBox = CloseBox::Shown);
};

}  // namespace fw
