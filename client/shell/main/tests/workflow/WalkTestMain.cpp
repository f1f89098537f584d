// main() of the walk: the program's guarded application and crash handler, so that an exception
// escaping an event handler is logged and shown as in the program, and the walk sees it.
#include "CrashHandler.h"
#include "GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The web browser's engine shares its GL contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qor::TGuardedApplication app(argc, argv);
    qor::InstallCrashHandler();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
