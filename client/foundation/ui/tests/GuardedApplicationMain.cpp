// main() of the program that runs its tests inside the guarded application object.
#include "GuardedApplication.h"
#include "ModalDialogs.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qor::TGuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    qor::test::InstallModalWaitCheck();
    return RUN_ALL_TESTS();
}
