#include "DesktopFixture.h"
#include "MainWindowFixture.h"
#include "DesktopSettingsPage.h"
#include "MainShortCuts.h"
#include "SettingsDialog.h"
#include "ToolbarArea.h"
#include "ZVShortCutList.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace qor::test {
namespace {

// Two desktops of the user's: the first with the refresh key changed.
class DesktopsTest : public ModalDialogTest {
protected:
    void SetUp() override
    {
        ModalDialogTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        StoreDesktop(FrameData()->Settings(), 0, QStringLiteral("Reception"),
                     {{QStringLiteral("tbDesk"), TToolbarArea::kAlwaysTag, {QStringLiteral("act03GetPatient")}}});
        StoreShortCut(FrameData()->Settings(), 0, QStringLiteral("act03Refresh"), QStringLiteral("Ctrl+Shift+R"));
        StoreDesktop(FrameData()->Settings(), 1, QStringLiteral("Ward"),
                     {{QStringLiteral("tbWard"), TToolbarArea::kCasebookTag, {QStringLiteral("act03ClosePatient")}}});
        LogInAgain(QStringLiteral("anna"));
    }

    QMenu& Toolpanel() { return *Control<QMenu>(Window(), "mnuToolpanel"); }

    QStringList Entries()
    {
        QStringList entries;
        for (const QAction* entry : Toolpanel().actions())
            entries.append(entry->text() + (entry->isChecked() ? QStringLiteral(" (checked)") : QString()));
        return entries;
    }

    QAction& Entry(const QString& name)
    {
        for (QAction* entry : Toolpanel().actions()) {
            if (entry->text() == name)
                return *entry;
        }
        ADD_FAILURE() << name.toStdString();
        return *Toolpanel().menuAction();
    }

    QStringList Toolbars()
    {
        QStringList names;
        for (const TAreaToolbar* toolbar : Control<TToolbarArea>(Window(), "ControlBar_Top")->Toolbars())
            names.append(toolbar->objectName());
        return names;
    }
};

// At login the first desktop is active: its tool bars, its keys, its entry checked.
TEST_F(DesktopsTest, TheActiveDesktopBuildsTheToolBarsAndGivesTheKeys)
{
    EXPECT_EQ(Entries(), (QStringList{"Reception (checked)", "Ward"}));
    EXPECT_EQ(Toolbars(), QStringList{"tbDesk"});
    auto* getPatient = Window().findChild<QToolButton*>(QStringLiteral("btnact03GetPatient"));
    ASSERT_NE(getPatient, nullptr);
    EXPECT_EQ(getPatient->defaultAction(), &Action("act03GetPatient"));
    EXPECT_TRUE(Control<QWidget>(Window(), "pnlControlBar")->isVisible());
    EXPECT_EQ(Action("act03Refresh").shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
}

// Another desktop rebuilds the tool bars and takes its keys back to the program's own; the
// checked entry changes nothing. The choice outlives the session.
TEST_F(DesktopsTest, ChoosingADesktopUnderToolpanelSwitchesToIt)
{
    const QKeySequence refreshDefault;
    Entry(QStringLiteral("Reception")).trigger();
    EXPECT_EQ(Toolbars(), QStringList{"tbDesk"});

    Entry(QStringLiteral("Ward")).trigger();
    EXPECT_EQ(Entries(), (QStringList{"Reception", "Ward (checked)"}));
    EXPECT_EQ(Toolbars(), QStringList{"tbWard"});
    EXPECT_FALSE(Control<QWidget>(Window(), "pnlControlBar")->isVisible()) << "a casebook tool bar in My work";
    EXPECT_EQ(Action("act03Refresh").shortcut(), refreshDefault);

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_TRUE(Control<QWidget>(Window(), "pnlControlBar")->isVisible());
    LogInAgain(QStringLiteral("anna"));
    EXPECT_EQ(Toolbars(), QStringList{"tbWard"});
}

// The desktop chosen on the settings page is built as soon as the dialog closes with OK.
TEST_F(DesktopsTest, TheSettingsPageChoosesTheDesktop)
{
    OnNextModal<TfrmSettings>([](TfrmSettings& dialog) {
        auto* page = dialog.findChild<TfrmDesktopSettings*>();
        ASSERT_NE(page, nullptr);
        page->ActivatePage();
        Control<QListWidget>(*page, "lstDesktops")->setCurrentRow(1);
        dialog.accept();
    });
    Trigger("act00ModulSettings");
    EXPECT_EQ(Toolbars(), QStringList{"tbWard"});
    EXPECT_EQ(Entries(), (QStringList{"Reception", "Ward (checked)"}));
}

// A tool bar added on the settings page, and one removed there, show in the window as soon as the
// dialog closes with OK.
TEST_F(DesktopsTest, ToolBarsAddedAndRemovedOnTheSettingsPageAreBuiltAtOnce)
{
    OnNextModal<TfrmSettings>([](TfrmSettings& dialog) {
        auto* page = dialog.findChild<TfrmDesktopSettings*>();
        ASSERT_NE(page, nullptr);
        page->ActivatePage();
        auto* grid = Control<QTableWidget>(*page, "grdToolbars");
        grid->setCurrentCell(0, 2);
        Control<QPushButton>(*page, "btnRemoveToolbar")->click();
        Control<QLineEdit>(*page, "edtToolbarName")->setText(QStringLiteral("tbHelp"));
        Control<QPushButton>(*page, "btnAddToolbar")->click();
        ASSERT_EQ(grid->rowCount(), 1);
        grid->item(0, 2)->setText(QStringLiteral("act00Help"));
        dialog.accept();
    });
    Trigger("act00ModulSettings");

    EXPECT_EQ(Toolbars(), QStringList{"tbHelp"});
    auto* help = Window().findChild<QToolButton*>(QStringLiteral("btnact00Help"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->defaultAction(), &Action("act00Help"));
    EXPECT_EQ(Window().findChild<QToolButton*>(QStringLiteral("btnact03GetPatient")), nullptr);
    LogInAgain(QStringLiteral("anna"));
    EXPECT_EQ(Toolbars(), QStringList{"tbHelp"}) << "stored";
}

// The short-cut grid offers the module actions too; a key given to one there works in the shown
// casebook as soon as the dialog closes with OK.
TEST_F(DesktopsTest, AModuleActionGetsItsShortCutOnTheSettingsPage)
{
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    QAction* labOrder = TestModuleOf(*Window().ActiveContainer()).ModuleActions().FindAction(QStringLiteral("act44LabOrder"));
    ASSERT_NE(labOrder, nullptr);
    OnNextModal<TfrmSettings>([](TfrmSettings& dialog) {
        auto* page = dialog.findChild<TfrmDesktopSettings*>();
        ASSERT_NE(page, nullptr);
        page->ActivatePage();
        auto* grid = Control<QTableWidget>(*page, "grdShortCuts");
        const QList<QTableWidgetItem*> found = grid->findItems(QStringLiteral("act44LabOrder"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << "the module action is offered";
        grid->item(found.front()->row(), 1)->setText(QStringLiteral("Ctrl+Shift+L"));
        dialog.accept();
    });
    Trigger("act00ModulSettings");
    EXPECT_EQ(labOrder->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    EXPECT_TRUE(labOrder->isEnabled());

    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_TRUE(labOrder->shortcut().isEmpty()) << "a casebook not shown takes no keys";
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(labOrder->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
}

// The main window lends its frameset short cuts (the main actions) to those who list them.
TEST_F(DesktopsTest, TheWindowLendsItsShortCutLists)
{
    const IMainShortCuts* lent = InstalledMainShortCuts();
    ASSERT_NE(lent, nullptr);
    QStringList names;
    for (int index = 0; index < lent->FramesetShortCuts().Count(); ++index)
        names.append(lent->FramesetShortCuts().GetItem(index).Name());
    EXPECT_TRUE(names.contains(QStringLiteral("act03Refresh"))) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("act03GetPatient")));
}

} // namespace
} // namespace qor::test
