#pragma once
#include "shell/Clipboard.h"

namespace fw {

// The desktop's clipboard. The text goes on it exactly, CR LF line ends included.
class QtClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override;
};

}  // namespace fw
