#include "AdminViewLoader.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

const QString kTestPlugin = QStringLiteral(QOR_TEST_VIEWS_PLUGIN);

TEST(AdminViewLoaderTest, AViewIsMadeByItsClassIdInAnyLetterCase)
{
    TAdminViewLoader loader(kTestPlugin);
    QWidget pane;
    auto created = loader.Create("{216aadd0-d492-4abc-86e6-a351b92519d0}", &pane);
    ASSERT_TRUE(std::holds_alternative<IAdminViewControl*>(created)) << std::get<QString>(created).toStdString();
    IAdminViewControl* view = std::get<IAdminViewControl*>(created);
    EXPECT_EQ(view->Widget()->parentWidget(), &pane);
    view->InitForm("ticket", "embedded");
    EXPECT_EQ(qobject_cast<QLabel*>(view->Widget())->text(), "ticket@embedded");
}

TEST(AdminViewLoaderTest, AMissingClassOrPlugInGivesTheTextThePaneShows)
{
    TAdminViewLoader loader(kTestPlugin);
    auto unknown = loader.Create("{EB87BF3E-F2CE-47AE-8A27-8A75F49191ED}", nullptr);
    ASSERT_TRUE(std::holds_alternative<QString>(unknown));
    EXPECT_EQ(std::get<QString>(unknown), "This view is not installed.\nThe views library has no view of class "
                                          "{EB87BF3E-F2CE-47AE-8A27-8A75F49191ED}.");

    QTemporaryDir folder;
    const QString missing = folder.filePath("libqoradminx.so");
    auto absent = TAdminViewLoader(missing).Create("{216AADD0-D492-4ABC-86E6-A351B92519D0}", nullptr);
    ASSERT_TRUE(std::holds_alternative<QString>(absent));
    EXPECT_EQ(std::get<QString>(absent), "This view is not installed.\nThe views library " + missing + " was not found.");

    const QString broken = folder.filePath("broken.so");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    auto unloadable = TAdminViewLoader(broken).Create("{216AADD0-D492-4ABC-86E6-A351B92519D0}", nullptr);
    ASSERT_TRUE(std::holds_alternative<QString>(unloadable));
    EXPECT_TRUE(std::get<QString>(unloadable).contains("could not be loaded"));
}

} // namespace
} // namespace qor
