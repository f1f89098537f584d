#include "AdminServerWorld.h"
#include "AdminViewControl.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "RegisterViewNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A view control that records how it was started and refreshed.
class RecordingView final : public QWidget, public IAdminViewControl {
public:
    QWidget* Widget() override { return this; }
    void SetAxBorderStyle(int style) override { borderStyle = style; }
    void InitForm(const QString& ticket, const QString& facadeServer) override
    {
        initTicket = ticket;
        initServer = facadeServer;
    }
    void DoRefresh() override { ++refreshes; }

    int borderStyle = -1;
    QString initTicket;
    QString initServer;
    int refreshes = 0;
};

struct RegisterCase {
    const char* caption;
    const char* classId;
    QStringList menu;
    const char* element;     // in the exported file
    const char* exported;    // a text the demo register puts in the file
    const char* addRow;      // a row the import is to remove again
    const char* countRows;
};

const RegisterCase kCases[] = {
    {"Zip code register", "{358582E9-9800-4529-81A4-272CEDFD3882}", {"Export", "Import"}, "<RegZipCode>", "<ZipCodeItem>",
     "INSERT INTO zip_codes (zip_code, city, district, state, city_code, district_code, state_code) "
     "VALUES ('99999', 'Nowhere', '', '', '', '', '')",
     "SELECT COUNT(*) FROM zip_codes"},
    {"ATC code register", "{5FB331B9-4A52-42E0-B545-C2449A30BF96}", {"Import", "Export"}, "<RegAtcCode>", "<AtcCodeItem>",
     "INSERT INTO atc_codes (atc_code, description) VALUES ('Z99ZZ99', 'Made up')", "SELECT COUNT(*) FROM atc_codes"},
};

TEST(RegisterViewNodesTest, AViewRegisterIsExportedAndAnImportReplacesItAndRefreshesTheView)
{
    for (const RegisterCase& c : kCases) {
        SCOPED_TRACE(c.caption);
        test::TAdminServerWorld world;
        test::ScriptedDialogs dialogs;
        auto& registers = static_cast<TZVScopeItem&>(*world.LoggedInServer().FindChild("Registers"));
        registers.Populate();
        registers.SetExpanded(true);
        auto* node = dynamic_cast<TZVRegisterViewItem*>(registers.FindChild(c.caption));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->ViewTypeObject, c.classId);
        EXPECT_FALSE(node->HasChildren());
        QStringList menu;
        for (const QAction* action : node->ContextMenu->actions())
            menu << action->text();
        EXPECT_EQ(menu, c.menu);

        QTemporaryDir folder;
        const QString file = folder.filePath("register.xml");
        dialogs.AnswerFiles({file});
        node->ActionExport()->trigger();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        EXPECT_TRUE(content.contains(c.element));
        EXPECT_TRUE(content.contains(c.exported));

        const int stored = SqlQuery(world.Db(), QLatin1String(c.countRows)).ExecScalar().toInt();
        ASSERT_GT(stored, 0);
        const auto importFile = [&] {
            dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
            test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
                dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
            });
            node->ActionImport()->trigger();
        };
        SqlQuery(world.Db(), QLatin1String(c.addRow)).Exec();
        importFile();
        EXPECT_EQ(SqlQuery(world.Db(), QLatin1String(c.countRows)).ExecScalar().toInt(), stored)
            << "imported before any view: the register is the file's";

        RecordingView view;
        node->OnInitOCX(view);
        EXPECT_EQ(view.borderStyle, 0);
        EXPECT_EQ(view.initTicket, world.LoggedInServer().GetSessionTicket());
        EXPECT_EQ(view.initServer, "embedded");
        importFile();
        EXPECT_EQ(SqlQuery(world.Db(), QLatin1String(c.countRows)).ExecScalar().toInt(), stored) << "no duplicates";
        EXPECT_EQ(view.refreshes, 1);
    }
}

} // namespace
} // namespace qor
