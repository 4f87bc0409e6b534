#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// Window tests need one QApplication for the whole program. They run headless with a
// silent audio device unless the caller chose otherwise.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("QTEST_FUNCTION_TIMEOUT", "60000", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
