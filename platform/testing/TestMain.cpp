// main() of the test programs: a Qt application object (event loop, widgets) where the program
// asks for one, and the part of a grouped program that --test_sources names.
#include "TestSelection.h"

#if defined(QOR_TEST_MAIN_WIDGETS)
#include "ModalDialogs.h"
#endif

#include <gtest/gtest.h>

#if defined(QOR_TEST_MAIN_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(QOR_TEST_MAIN_CORE)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
#if defined(QOR_TEST_MAIN_WIDGETS) || defined(QOR_TEST_MAIN_CORE)
    TestApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (!qor::test::SelectTestsOfSources(argc, argv))
        return 1;
#if defined(QOR_TEST_MAIN_WIDGETS)
    qor::test::InstallModalWaitCheck();
#endif
    return RUN_ALL_TESTS();
}
