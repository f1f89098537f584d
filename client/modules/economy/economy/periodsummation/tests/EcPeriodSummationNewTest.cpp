/*
 * Tests the frame that creates a new period summation, from choosing type and register to the
 * stored rows and the commands it sends. The fixture takes its registers, sessions and summation
 * types from SummationFrameWorld and opens the frame by a command. Questions are answered by
 * ScriptedDialogs and selection forms by OnNextModal, and both have to be prepared before the step
 * that brings them up. What the frame does is then read from the database, from m_executed for its
 * commands and from m_closed for its closing.
 */
#include "CashSessionList.h"
#include "DateUtils.h"
#include "DefinedMacroCommands.h"
#include "EcPeriodSummationNew.h"
#include "EconomySelectionForms.h"
#include "ModalDialogs.h"
#include "OverviewRows.h"
#include "SummationFrameWorld.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "ZVSlidePanel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QUuid>

#include <gtest/gtest.h>

namespace qor {
namespace {

using SummationNew = TfrmEcPeriodSummationNew;

class EcPeriodSummationNewTest : public test::SummationFrameWorld {
protected:
    void SetUp() override
    {
        SummationFrameWorld::SetUp();
        // The base may have skipped the test, and its skip does not end this function.
        if (IsSkipped())
            return;
        RegisterEcPeriodSummationNew();
    }
    void TearDown() override
    {
        SummationFrameWorld::TearDown();
        // Takes back the maker that SetUp registered, as the makers outlive the test.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::PeriodSummationNew, {});
    }

    SummationNew* OpenNew(int ecSummationTypeId)
    {
        QList<std::pair<QString, QString>> params = {{QStringLiteral("Name"), QStringLiteral("PeriodSummationNew")},
                                                     {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                     {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")}};
        // An id of 0 leaves the parameter out, so the frame has to look for a type itself.
        if (ecSummationTypeId > 0)
            params.append({QStringLiteral("EcSummationTypeID"), QString::number(ecSummationTypeId)});
        return Open<SummationNew>(Command(TModuleCommand::mcNew, params));
    }

    // Each group's text with "+" when the list shows it expanded, then its sessions.
    static QStringList Rows(const TZVTreeList& list)
    {
        QStringList rows;
        // Counts the groups only, since the grid's model wants the position among the top-level
        // rows. With Desk 1, two sessions, Desk 2 and one session, Desk 2 is row 3 of the list but
        // group 1 of the model.
        int group = 0;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            if (!row->GetIsGroup()) {
                rows << CellText(row, cscSessionID);
                continue;
            }
            const bool shown = list.GetGrid().isExpanded(list.GetGrid().model()->index(group++, 0));
            rows << CellText(row, 0) + (shown ? QStringLiteral("+") : QString());
        }
        return rows;
    }

    // Goes through the button, so a disabled one makes nothing happen, as for a user.
    static void Confirm(SummationNew& view) { view.findChild<QToolButton*>(QStringLiteral("btnConfirmSummation"))->click(); }

    // The summations stored: cash register (0 for the module) and the sessions they took.
    QStringList Summations()
    {
        // Gives one text for each session taken, such as "0|" and the session's id for a summation
        // of the whole module. A summation without sessions does not show up because of the join.
        // The class name is needed because the static Rows above hides the inherited one.
        return EconomyWorld::Rows(QStringLiteral(
            "SELECT COALESCE(m.ec_cash_reg_id, 0), t.tr_session_id FROM tr_summations m JOIN tr_summation_sessions t ON "
            "t.tr_summation_id = m.tr_summation_id ORDER BY t.tr_session_id"));
    }
};

TEST_P(EcPeriodSummationNewTest, AModuleTypeListsEveryRegistersNewSessionsAndSumsThemOnce)
{
    SummationNew* view = OpenNew(m_daily);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("New period summation/Daily (Clinic)"));
    EXPECT_EQ(view->findChild<QGroupBox*>(QStringLiteral("GroupBoxSettings"))->title(),
              QStringLiteral("Summation settings, Daily"));
    // The sessions stand under their registers, so the third comes before the second, and both
    // groups are expanded from the start.
    EXPECT_EQ(Rows(view->List()),
              QStringList({QStringLiteral("Desk 1+"), Id(m_first), Id(m_third), QStringLiteral("Desk 2+"), Id(m_second)}));
    EXPECT_TRUE(view->CreatedLabel().isHidden());

    // The first answer agrees to create the summation, the second declines to view it.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrNo);
    Confirm(*view);
    ASSERT_GT(view->TrSummationID(), 0);
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList({QStringLiteral("Creating summation Daily, including sessions up to %1. Do you want to proceed?")
                               .arg(DateToShortStr(false, At(20))),
                           QStringLiteral("New summation created. Do you want to view the summation report?")}));
    EXPECT_EQ(Summations(), QStringList({QStringLiteral("0|") + Id(m_first), QStringLiteral("0|") + Id(m_second),
                                         QStringLiteral("0|") + Id(m_third)}));
    EXPECT_EQ(view->CreatedLabel().text(), QStringLiteral("Summation created: # ") + Id(view->TrSummationID()));
    EXPECT_FALSE(view->CreatedLabel().isHidden());
    EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("btnConfirmSummation"))->isEnabled());
    // Declining the report leaves the frame open and sends no command.
    EXPECT_EQ(m_closed, 0);
    EXPECT_TRUE(m_executed.isEmpty());
    view->resize(800, 400);
    ASSERT_TRUE(view->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("periodsummationnew.png"))));

    // The frame makes no second summation, even when asked directly.
    AddCashSession(m_desk2, At(8), At(8, 17));
    // The button is disabled by now, so the method is called directly. The session just added
    // would give a second summation something to take, so the unchanged three rows show that none
    // was made.
    view->ConfirmSummation();
    EXPECT_EQ(Summations().size(), 3);
    // Still the two questions from before: the refused call does not even ask.
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
}

TEST_P(EcPeriodSummationNewTest, TheSettingsShowTheirTitleLabelAndDateWhole)
{
    SummationNew* view = OpenNew(m_daily);
    ASSERT_NE(view, nullptr);
    // The panel has to be out before its texts can be measured against the room they have.
    view->SlidePanel()->SlideOutNow();
    EXPECT_EQ(test::CutTexts(*view, *view->SlidePanel()->Client()), "");
}

TEST_P(EcPeriodSummationNewTest, APerRegisterTypeAsksForTheRegisterAndSumsOnlyItsSessions)
{
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrNo);
    int offered = 0;
    // Set before OpenNew because the register form comes up while the frame opens. It notes how
    // many registers are offered and picks the second.
    test::OnNextModal<TFormOpenCashRegister>([&offered](TFormOpenCashRegister& form) {
        offered = form.Grid().topLevelItemCount();
        form.Grid().setCurrentItem(form.Grid().topLevelItem(1));
        form.accept();
    });
    SummationNew* view = OpenNew(m_perDesk);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(view->Session().EcCashRegID, m_desk2);
    EXPECT_EQ(Rows(view->List()), QStringList({QStringLiteral("Desk 2+"), Id(m_second)}));
    Confirm(*view);
    // The register's id is stored with the summation here, where a module type stores none.
    EXPECT_EQ(Summations(), QStringList{Id(m_desk2) + QStringLiteral("|") + Id(m_second)});
}

TEST_P(EcPeriodSummationNewTest, WithoutTypeOrRegisterOrNewSessionsTheFrameClosesAfterTheMessage)
{
    const struct Case {
        const char* what;
        bool cancelRegister;
        QStringList messages;
    } cases[] = {
        {"the register choice cancelled", true, {}},
        {"no new sessions", false, {QStringLiteral("No new sessions found")}},
    };
    // Without a closing time the sessions of desk 2 are not offered for a summation, so choosing
    // that register finds nothing. The cancelled case ends before that matters.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_cash_sessions SET closed_time = NULL WHERE ec_cash_reg_id = %1").arg(m_desk2))
        .Exec();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own dialogs, so the texts compared below are those of this case alone.
        test::ScriptedDialogs dialogs;
        if (!c.messages.isEmpty())
            dialogs.AnswerMessage(mrOk);
        test::OnNextModal<TFormOpenCashRegister>([&c](TFormOpenCashRegister& form) {
            form.Grid().setCurrentItem(form.Grid().topLevelItem(1));
            c.cancelRegister ? form.reject() : form.accept();
        });
        // Reset for each opening, as the count would otherwise run on from the case before.
        m_closed = 0;
        OpenNew(m_perDesk);
        EXPECT_EQ(dialogs.Texts(), c.messages);
        EXPECT_EQ(m_closed, 1);
    }

    // With every type inactive and none named in the command, the frame has nothing to choose
    // from.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_summation_types SET active = FALSE")).Exec();
    m_dialogs.AnswerMessage(mrOk);
    m_closed = 0;
    OpenNew(0);
    EXPECT_EQ(m_dialogs.Texts(), QStringList{QStringLiteral("No summation types found")});
    EXPECT_EQ(m_closed, 1);
}

TEST_P(EcPeriodSummationNewTest, TheDateNarrowsTheListWithoutClosingAndADeclinedQuestionMakesNothing)
{
    SummationNew* view = OpenNew(m_daily);
    ASSERT_NE(view, nullptr);
    // The chosen day itself is included: up to day 6 drops only the third session, of day 7.
    view->IncludeUpTo().setDate(At(6).date());
    EXPECT_EQ(Rows(view->List()), QStringList({QStringLiteral("Desk 1+"), Id(m_first), QStringLiteral("Desk 2+"), Id(m_second)}));
    view->IncludeUpTo().setDate(At(4).date());
    EXPECT_TRUE(Rows(view->List()).isEmpty());
    // An emptied list leaves the frame open once it is in use; only at opening does having no
    // sessions close it.
    EXPECT_EQ(m_closed, 0);

    view->IncludeUpTo().setDate(At(5).date());
    // A single answer is enough, as the second question comes only after a summation has been
    // made.
    m_dialogs.AnswerMessage(mrNo);
    Confirm(*view);
    EXPECT_EQ(view->TrSummationID(), 0);
    EXPECT_TRUE(Summations().isEmpty());
    // Yes to creating and yes to viewing; the second answer is what sends the command checked
    // below.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    Confirm(*view);
    EXPECT_EQ(Summations(), QStringList{QStringLiteral("0|") + Id(m_first)});
    ASSERT_EQ(m_executed.size(), 1);
    const auto command = Parsed(m_executed.takeFirst());
    EXPECT_EQ(command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("PeriodSummationView"));
    EXPECT_EQ(ParamOf(*command, "TrSummationID"), Id(view->TrSummationID()));
    EXPECT_EQ(ParamOf(*command, "EcSummationTypeName"), QStringLiteral("Daily"));
    EXPECT_EQ(ParamOf(*command, "EcModuleID"), Id(m_clinic));
    // The view heads the summation with its module's name.
    EXPECT_EQ(ParamOf(*command, "EcModuleName"), QStringLiteral("Clinic"));
    // Having opened the view, the frame closes itself, and only once.
    EXPECT_EQ(m_closed, 1);
}

TEST_P(EcPeriodSummationNewTest, CreateFilesRunsTheModulesPluginReportsForTheSummationWithoutTheQuestion)
{
    // A fresh id for each run, so the command found below can only come from the row inserted
    // here.
    const QUuid plugin = QUuid::createUuid();
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_plugin_reports (ec_module_id, plugin_report_id) VALUES (:module, "
                                  ":plugin)"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Bind(QStringLiteral("plugin"), plugin.toString())
        .Exec();
    SummationNew* view = OpenNew(m_daily);
    ASSERT_NE(view, nullptr);
    view->CreateFiles().setChecked(true);
    m_dialogs.AnswerMessage(mrYes);
    Confirm(*view);
    // Only the question before creating was asked; with the files chosen, the one about viewing
    // the report is left out.
    EXPECT_EQ(m_dialogs.Calls().size(), 1u);
    // The expected text is built with the same command class, so the whole command is compared,
    // with its report id and the summation as parameter.
    TZVRunReportMacroCommand run;
    run.SetDllID(plugin);
    run.SetRunParam(view->TrSummationID());
    EXPECT_EQ(m_executed, QStringList{run.GetCommandText()});
}

TEST_P(EcPeriodSummationNewTest, ASessionOpensItsReportAndAGroupRowNothing)
{
    SummationNew* view = OpenNew(m_daily);
    ASSERT_NE(view, nullptr);
    // Row 0 is the group of Desk 1. Row 4 is the session of Desk 2, after two sessions and the
    // second group.
    view->List().SetSelectedIndex(0);
    EXPECT_FALSE(view->ViewSession());
    view->List().SetSelectedIndex(4);
    EXPECT_TRUE(view->ViewSession());
    ASSERT_EQ(m_executed.size(), 1);
    const auto command = Parsed(m_executed.takeFirst());
    EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("SessionReport"));
    EXPECT_EQ(ParamOf(*command, "SessionID"), Id(m_second));
    EXPECT_EQ(ParamOf(*command, "EcCashRegID"), Id(m_desk2));
    EXPECT_EQ(ParamOf(*command, "EcCashRegName"), QStringLiteral("Desk 2"));
}

INSTANTIATE_TEST_SUITE_P(Backends, EcPeriodSummationNewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
