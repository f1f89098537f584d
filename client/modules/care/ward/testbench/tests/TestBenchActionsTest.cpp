/*
 * Checks the bench's action listings against a real module, session rights and a main window built
 * in the test, once for each database backend. Most tests follow one path: fill the page, directly
 * or by clicking a bench button found by object name, then compare whole columns of the list and
 * the colours of single cells. The two hex digits after "act" in an action name are context flags,
 * and many expectations rest on whether they hold the listing's context. Rights and short-cut
 * lists are installed as process-wide pointers, so each must be taken back before its object dies.
 */
#include "MSGTest_ActionsPage.h"
#include "ActionCategory.h"
#include "SessionRights.h"
#include "SqlQuery.h"
#include "TestBenchFixture.h"
#include "UserRights.h"
#include "ZVActionManager.h"
#include "ZVShortCutList.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace qor {
namespace {

using Column = TMSGTestActionsPage::Column;

// The actions page with the session's module rights installed.
class TestBenchActionsTest : public test::TestBenchTest {
protected:
    void SetUp() override
    {
        TestBenchTest::SetUp();
        // A skip in the base SetUp only returns to this point, so it has to be asked for before
        // the session values are used.
        if (IsSkipped())
            return;
        m_rights = std::make_unique<TZVUserRights>(FacadeSession{kEmbeddedServerName, m_anna, m_norrby}, QString());
        InstallSessionUserRights(m_rights.get());
    }
    void TearDown() override
    {
        // The rights are uninstalled while m_rights still lives and before the base class takes
        // down what they were built on.
        InstallSessionUserRights(nullptr);
        TestBenchTest::TearDown();
    }

    // The function has the same name as the enum alias above. Column::colName still finds the
    // enum, because a name before :: is looked up only among types and namespaces.
    static QStringList Column(const QTreeWidget& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts << list.topLevelItem(row)->text(column);
        return texts;
    }

    // Owns the rights; InstallSessionUserRights() is given only the bare pointer.
    std::unique_ptr<TZVUserRights> m_rights;
};

TEST_P(TestBenchActionsTest, TheContainerListingShowsThePermittedActionsWithTheirContext)
{
    TMSGTestActionsPage page;
    // SetUp has installed the rights already, so they are removed to get the empty case first and
    // put back below.
    InstallSessionUserRights(nullptr);
    page.ListContainerActions({m_module.get()}, ContainerType::ctUser);
    EXPECT_EQ(page.List().topLevelItemCount(), 0) << "without rights no action is permitted";

    InstallSessionUserRights(m_rights.get());
    page.ListContainerActions({m_module.get()}, ContainerType::ctUser);
    const QTreeWidget& list = page.List();
    // Both names hold the user flag 08: 0F is 08+04+02+01 and 4C is 40+08+04.
    EXPECT_EQ(Column(list, Column::colName),
              (QStringList{QStringLiteral("act0FViewMSGTest"), QStringLiteral("act4CSendTo_MsgTest")}));
    EXPECT_EQ(Column(list, Column::colCategory), (QStringList{QStringLiteral("catOverView"), QStringLiteral("catSendTo")}));
    EXPECT_EQ(Column(list, Column::colContext), (QStringList{QStringLiteral("acUser"), QStringLiteral("acUser")}));
    EXPECT_EQ(Column(list, Column::colEnabled), (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    EXPECT_EQ(list.topLevelItem(0)->text(Column::colModuleID), QStringLiteral("miTest"));
    EXPECT_EQ(list.topLevelItem(0)->text(Column::colModuleType), QStringLiteral("User, Casebook, PatientAdm, Mini, Settings, "));
    // The name is compared with the caption of the same row rather than with a fixed colour, so
    // the check holds under any palette.
    EXPECT_EQ(list.topLevelItem(0)->foreground(Column::colName).color(),
              list.topLevelItem(0)->foreground(Column::colCaption).color())
        << "a name whose flags hold the context is not marked";

    // Row 1 is the 4C action, and the memo splits its flags into one line for each: 04, 08 and 40.
    page.ShowContexts(*list.topLevelItem(1));
    EXPECT_EQ(page.Memo().toPlainText(), QStringLiteral("act4CSendTo_MsgTest\n\n04:acPatient\n08:acUser\n40:acSendTo"));
}

TEST_P(TestBenchActionsTest, TheContainerListingsTakeTheActionListsLinkedToTheManagerAfterItsOwn)
{
    // The two linked lists differ in their flag: 08 fits the user context listed below, 04
    // doesn't.
    TZVActionManager common;
    common.AddAction(QStringLiteral("act08CommonReception"), QStringLiteral("Reception"));
    TZVActionManager more;
    more.AddAction(QStringLiteral("act04CommonLetters"), QStringLiteral("Letters"));
    TZVActionManager* manager = m_module->GetPermittedActionManager(ContainerType::ctUser);
    ASSERT_NE(manager, nullptr);
    manager->LinkActionList(common);
    manager->LinkActionList(more);

    TMSGTestActionsPage page;
    page.ListContainerActions({m_module.get()}, ContainerType::ctUser);
    const QTreeWidget& list = page.List();
    // The module's own actions come first, then the linked lists in the order they were linked.
    EXPECT_EQ(Column(list, Column::colName),
              (QStringList{"act0FViewMSGTest", "act4CSendTo_MsgTest", "act08CommonReception", "act04CommonLetters"}));
    EXPECT_EQ(list.topLevelItem(2)->text(Column::colModuleID), QStringLiteral("miTest")) << "listed as the module's";
    // A name outside the context is still listed, only with a grey background.
    EXPECT_EQ(list.topLevelItem(3)->background(Column::colName).color(), QColor(Qt::lightGray))
        << "a linked name outside the user context is marked as any other";
    EXPECT_NE(list.topLevelItem(2)->background(Column::colName).color(), QColor(Qt::lightGray));

    page.ListDoubleParty({m_module.get()});
    // Contains is enough here, since this listing goes through the actions once for each of two
    // contexts.
    EXPECT_TRUE(Column(list, Column::colName).contains(QStringLiteral("act08CommonReception")));
}

TEST_P(TestBenchActionsTest, ThePopupExecutesTheRowsActionAndTurnsItOff)
{
    TMSGTestActionsPage page;
    page.ListDoubleParty({m_module.get()});
    QTreeWidget& list = page.List();
    // Two actions in two contexts give four rows, the user rows before the patient rows.
    ASSERT_EQ(Column(list, Column::colContext), (QStringList{QStringLiteral("acUser"), QStringLiteral("acUser"),
                                                             QStringLiteral("acPatient"), QStringLiteral("acPatient")}));
    // Execute and toggle both work on the current row, so it has to be set first.
    list.setCurrentItem(list.topLevelItem(0));
    page.ExecuteCurrent();
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("miTest;mcOverView;-1:")});
    page.ToggleCurrentEnabled();
    // The toggle reaches the module's own QAction, not just the text in the row.
    EXPECT_FALSE(m_module->ViewAction()->isEnabled());
    EXPECT_EQ(list.topLevelItem(0)->text(Column::colEnabled), QStringLiteral("False"));
    EXPECT_EQ(list.topLevelItem(0)->background(Column::colEnabled).color(), QColor(Qt::yellow));
    page.ToggleCurrentEnabled();
    EXPECT_TRUE(m_module->ViewAction()->isEnabled());
}

TEST_P(TestBenchActionsTest, TheMainWindowsActionsAndToolBarsAreListed)
{
    QMainWindow window;
    auto bench = OpenBench();
    // The main window takes ownership of its central widget, so the unique_ptr must let go or the
    // frame would be deleted twice.
    TfrmMSGTestOverView* frame = bench.release();
    window.setCentralWidget(frame);
    auto* print = new QAction(QStringLiteral("Print"), &window);
    print->setObjectName(QStringLiteral("act01Print"));
    SetActionCategory(*print, QStringLiteral("File"));
    auto* bar = new QToolBar(QStringLiteral("Main"), &window);
    bar->setObjectName(QStringLiteral("tbMain"));
    window.addToolBar(bar);
    bar->addAction(print);
    bar->addSeparator();
    // This action is made by the tool bar and gets no object name; it is not among the assigned
    // actions expected below.
    QAction* check = bar->addAction(QStringLiteral("Mark"));
    check->setCheckable(true);

    frame->findChild<QPushButton*>(QStringLiteral("btnAssignedActions"))->click();
    const QTreeWidget& list = frame->ActionsPage().List();
    ASSERT_EQ(Column(list, Column::colName), QStringList{QStringLiteral("act01Print")});
    EXPECT_EQ(list.topLevelItem(0)->foreground(Column::colCategory).color(), QColor(Qt::red)) << "a category without act";

    frame->findChild<QPushButton*>(QStringLiteral("btnToolbar"))->click();
    // The second number counts places on the bar, and the separator takes one too, which puts
    // "Mark" at 0:2.
    EXPECT_EQ(Column(list, Column::colCaption),
              (QStringList{QStringLiteral("0:0   tbMain   Main:"), QStringLiteral("0:1   tbMain   Main:"),
                           QStringLiteral("0:2   tbMain   Main:")}));
    EXPECT_EQ(Column(list, Column::colCategory),
              (QStringList{QStringLiteral("Btn"), QStringLiteral("separator"), QStringLiteral("Check")}));
    // In the tool bar listing this column carries the action's text: no short cut was set on it.
    EXPECT_EQ(list.topLevelItem(0)->text(Column::colShortCut), QStringLiteral("Print"));
}

TEST_P(TestBenchActionsTest, AContainerListingWithoutAContainerIsReported)
{
    // The container is taken away before the bench opens, so the button has nothing to list.
    m_casebook.party.SetContainer(nullptr);
    auto bench = OpenBench();
    // The answer is queued before the click, because the message is shown while the click is being
    // handled.
    m_dialogs.AnswerMessage(mrOk);
    bench->findChild<QPushButton*>(QStringLiteral("btnContainerAction"))->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The bench has no frameset container"));
    m_casebook.party.SetContainer(&m_casebook.container);
}

TEST_P(TestBenchActionsTest, TheModuleTableMarksTheJournalModulesTheCasebookTypeForbids)
{
    // Links miDraw to the primary casebook type before the table is loaded. miAudiometry gets no
    // such row here and is expected with ":disabled".
    SqlQuery(Db(), QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)"))
        .Bind(QStringLiteral("type"), m_primary)
        .Bind(QStringLiteral("module"), ModuleIDToInt(TModuleID::miDraw))
        .Exec();
    auto bench = OpenBench();
    bench->LoadModuleTable();
    const auto idOf = [&](const char* module) {
        // Column 2 is the module text and column 0 the number. Anything but exactly one match
        // gives an empty string, so a missing or doubled module fails the comparison.
        const QList<QTreeWidgetItem*> rows = bench->ModuleTable().findItems(QString::fromLatin1(module), Qt::MatchExactly, 2);
        return rows.size() == 1 ? rows[0]->text(0) : QString();
    };
    EXPECT_EQ(idOf("miDraw"), QStringLiteral("17"));
    EXPECT_EQ(idOf("miAudiometry"), QStringLiteral("19:disabled"));
    EXPECT_EQ(idOf("miMail"), QStringLiteral("107")) << "only journal modules are checked";
}

// The main window's short-cut lists as a test gives them.
class FakeMainShortCuts final : public IMainShortCuts {
public:
    const TZVShortCutList& FramesetShortCuts() const override { return frameset; }
    const TZVShortCutList& ModuleShortCuts() const override { return modules; }

    // An action of that name with a short cut, kept by the test.
    QAction* Action(const char* name, const char* keys)
    {
        // The action belongs to owner and is freed with the fake, so callers don't delete it.
        auto* action = new QAction(QString::fromLatin1(name), &owner);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        return action;
    }

    // Declared before the lists and so destroyed after them: the actions outlive the lists that
    // refer to them.
    QObject owner;
    TZVShortCutList frameset;
    TZVShortCutList modules;
};

TEST_P(TestBenchActionsTest, TheShortCutListsMarkNamesOutsideTheirContext)
{
    auto bench = OpenBench();
    // No short-cut lists are installed yet, so the first click must end in a message instead of a
    // listing.
    m_dialogs.AnswerMessage(mrOk);
    bench->findChild<QPushButton*>(QStringLiteral("btnModuleShortCut"))->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The main window lends no short-cut lists"));

    FakeMainShortCuts shortCuts;
    // One name for each case in a casebook: the patient flag 04 fits, the user flag 08 doesn't,
    // "me" is a prefix of its own, and "plain" has no flags at all.
    for (const char* name : {"act04Patient", "act08Work", "meHelp", "plain"})
        shortCuts.modules.AddAction(shortCuts.Action(name, "Ctrl+K"));
    shortCuts.frameset.AddAction(shortCuts.Action("act01NextTab", "Ctrl+Tab"));
    shortCuts.frameset.AddAction(shortCuts.Action("act04Patient2", "Ctrl+P"));
    // The former pointer is kept so that it can be put back; the fake is a local of this test.
    IMainShortCuts* previous = InstallMainShortCuts(&shortCuts);
    bench->findChild<QPushButton*>(QStringLiteral("btnModuleShortCut"))->click();
    const QTreeWidget& list = bench->ActionsPage().List();
    ASSERT_EQ(Column(list, Column::colName), (QStringList{QStringLiteral("act04Patient"), QStringLiteral("act08Work"),
                                                          QStringLiteral("meHelp"), QStringLiteral("plain")}));
    EXPECT_EQ(Column(list, Column::colContext).first(), QStringLiteral("acPatient")) << "the bench is in a casebook";
    // The expected text is made with NativeText too, since key names are written differently on
    // each platform.
    EXPECT_EQ(list.topLevelItem(0)->text(Column::colShortCut),
              QKeySequence(QStringLiteral("Ctrl+K")).toString(QKeySequence::NativeText));
    EXPECT_NE(list.topLevelItem(0)->foreground(Column::colName).color(), QColor(Qt::red));
    EXPECT_EQ(list.topLevelItem(1)->foreground(Column::colName).color(), QColor(Qt::red)) << "a user action in a casebook";
    // The "me" name is told apart by its background, while names outside the context get red text.
    EXPECT_EQ(list.topLevelItem(2)->background(Column::colName).color(), QColor(Qt::cyan));
    EXPECT_EQ(list.topLevelItem(3)->foreground(Column::colName).color(), QColor(Qt::red));

    bench->findChild<QPushButton*>(QStringLiteral("btnFrameSetShortCut"))->click();
    // The listing has copied what it shows into the rows, so the lists can be exchanged before the
    // rows are checked.
    InstallMainShortCuts(previous);
    ASSERT_EQ(Column(list, Column::colContext), (QStringList{QStringLiteral("acFrameSet"), QStringLiteral("acFrameSet")}));
    // For the frameset the flag is 01: act01NextTab holds it, act04Patient2 doesn't. The reference
    // to the list still serves, as the second click refills the same widget.
    EXPECT_NE(list.topLevelItem(0)->foreground(Column::colName).color(), QColor(Qt::red));
    EXPECT_EQ(list.topLevelItem(1)->foreground(Column::colName).color(), QColor(Qt::red))
        << "a patient action is not the frameset's";
}

INSTANTIATE_TEST_SUITE_P(Backends, TestBenchActionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
