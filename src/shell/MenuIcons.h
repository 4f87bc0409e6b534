#pragma once
#include <QIcon>

namespace fw {

// The sixteen small pictures of the menu items, numbered 0 to 15, drawn in code.
class MenuIcons {
public:
    static constexpr int kCount = 16;
    // The picture of that number; a null icon outside 0 to 15.
    static QIcon Picture(int number);
};

}  // namespace fw
