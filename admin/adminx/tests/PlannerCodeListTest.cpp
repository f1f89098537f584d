/*
 * Runs the planner code view and its time code dialog against an embedded demo server. The view
 * and the tests' own facade calls use the same administrator ticket, so what is done through the
 * view can be read back from the server. A modal dialog holds up the call that opens it; its
 * handler or scripted answer is therefore set before the command runs. Afterwards the tests
 * compare the grid's rows, the saved fields or the recorded messages.
 */
#include "AdminServerWorld.h"
#include "AdminTmFacades.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "EditTmCode.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "PlannerCodeList.h"
#include "ScreenMiddleCheck.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <utility>

namespace qor {
namespace {

namespace codes = AdminTmCodeFacade;

// The planner codes of the demo server, seen by its system administrator.
class PlannerCodeListTest : public ::testing::Test {
protected:
    PlannerCodeListTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    FacadeSession Admin() const { return {"embedded", m_ticket}; }

    // Adds a code through the facade, past the dialog: one row is appended to a set meant for new
    // codes and its delta is saved. The id is not known beforehand, so the codes are fetched again
    // and searched by name. The name must therefore be unique among the codes, or the id may
    // belong to another one.
    int NewCode(const QString& name, const QString& description, bool active)
    {
        FacadeDataSet rows = FacadeProxy::Call(Admin(), codes::GetNewTmCodes);
        rows->Append();
        rows->FieldByName("Name").SetAsString(name);
        rows->FieldByName("Description").SetAsString(description);
        rows->FieldByName("Color").SetAsInteger(0x0000FF);
        rows->FieldByName("Active").SetAsBoolean(active);
        rows->FieldByName("DefLength").SetAsInteger(30);
        rows->FieldByName("CPSShared").SetAsBoolean(false);
        rows->Post();
        FacadeProxy::Call(Admin(), codes::SaveTmCodes, FacadeDelta(*rows));
        const FacadeDataSet all = FacadeProxy::Call(Admin(), codes::GetTmCodes);
        all->Locate("Name", name);
        return all->FieldByName("TmCodeID").AsInteger();
    }

    FacadeDataSet Code(int codeId) const { return FacadeProxy::Call(Admin(), codes::GetTmCode, codeId); }

    // "name|description" of each row.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < m_view.Grid().rowCount(); ++row) {
            // Column 0 holds the colour, 1 the name and 2 the description. A row without a name
            // item is the placeholder of an empty list and is written as "-".
            const QTableWidgetItem* name = m_view.Grid().item(row, 1);
            rows << (name ? name->text() + '|' + m_view.Grid().item(row, 2)->text() : QStringLiteral("-"));
        }
        return rows;
    }

    void Select(const QString& name)
    {
        // The search covers all columns and the first hit wins. A failed ASSERT leaves only this
        // helper, so the test would go on with the selection it had before.
        const QList<QTableWidgetItem*> found = m_view.Grid().findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        m_view.Grid().setCurrentCell(found.first()->row(), 1);
    }

    // The order of these members matters: the ticket is read from the world while the fixture is
    // constructed, and the view is destroyed before the server it talks to.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    TPlannerCodeList m_view;
};

TEST_F(PlannerCodeListTest, TheActiveAndTheInactiveListShowTheirCodesOnOneLineEach)
{
    // The three descriptions cover CR LF, a lone LF and a lone CR. Each break must become a single
    // space, so CR LF may not turn into two.
    NewCode("Resting", "Lie down\r\nfor an hour", false);
    NewCode("Walk-in", "Open hours", true);
    NewCode("Drop-in", "Ask at\nthe desk\rfirst", true);
    m_view.InitForm(m_ticket, "embedded", false);
    EXPECT_TRUE(Rows().contains("Walk-in|Open hours"));
    EXPECT_TRUE(Rows().contains("Drop-in|Ask at the desk first")) << "a line feed or a carriage return alone is a line break too";
    EXPECT_FALSE(Rows().contains("Resting|Lie down for an hour"));
    const QList<QTableWidgetItem*> walkIn = m_view.Grid().findItems("Walk-in", Qt::MatchExactly);
    ASSERT_EQ(walkIn.size(), 1);
    // The colour cell carries its number as decimal text, "255" here.
    EXPECT_EQ(m_view.Grid().item(walkIn.first()->row(), 0)->text(), QString::number(0x0000FF));
    m_view.InitForm(m_ticket, "embedded", true);
    // The whole list is compared because the demo has no inactive codes of its own.
    EXPECT_EQ(Rows(), QStringList{"Resting|Lie down for an hour"});
}

TEST_F(PlannerCodeListTest, PropertiesSavesTheDialogsValuesAndClearsTheDescription)
{
    const int codeId = NewCode("Walk-in", "Open\r\nhours", true);
    m_view.InitForm(m_ticket, "embedded", false);
    Select("Walk-in");
    test::OnNextModal<TfrmTmCode>([](TfrmTmCode& dialog) {
        // The stored CR LF reaches the dialog's text as a bare line feed.
        EXPECT_EQ(dialog.CodeDescription(), "Open\nhours");
        EXPECT_EQ(dialog.CodeDefLength(), 30);
        EXPECT_TRUE(dialog.CodeActive());
        dialog.SetCodeName("Drop-in");
        dialog.SetCodeDescription({});
        dialog.SetCodeActive(false);
        // The length is capped: 2000 is saved as 1440, the minutes of a day.
        dialog.SetCodeDefLength(2000);
        dialog.accept();
    });
    m_view.EditCode();
    // Read by id, since the name has just changed.
    const FacadeDataSet saved = Code(codeId);
    EXPECT_EQ(saved->FieldByName("Name").AsString(), "Drop-in");
    EXPECT_EQ(saved->FieldByName("Description").AsString(), QString()) << "the server keeps a null text as empty";
    EXPECT_EQ(saved->FieldByName("DefLength").AsInteger(), 1440);
    EXPECT_FALSE(Rows().contains("Drop-in|")) << "an inactive code leaves the active list";

    m_view.InitForm(m_ticket, "embedded", true);
    // Nothing follows the bar because the description was cleared.
    EXPECT_TRUE(Rows().contains("Drop-in|"));
}

// The node's command "NewCode": a silver active code of 15 minutes unless the dialog changes it.
TEST_F(PlannerCodeListTest, ANewCodeStartsSilverActiveAndFifteenMinutesLong)
{
    // Goes through the command interface, whose InitForm takes its arguments as a QVariantList,
    // where the other tests pass the view a plain bool.
    IAdminViewCommands& view = m_view;
    view.InitForm(m_ticket, "embedded", QVariantList{false});
    test::OnNextModal<TfrmTmCode>([](TfrmTmCode& dialog) {
        for (const auto& [name, caption] : {std::pair{"btnOK", "OK"}, {"btnCancel", "Cancel"}, {"btnHelp", "Help"}}) {
            const auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->text(), QLatin1String(caption));
        }
        EXPECT_TRUE(dialog.CodeName().isEmpty());
        EXPECT_EQ(dialog.CodeColor(), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_TRUE(dialog.CodeActive());
        EXPECT_EQ(dialog.CodeDefLength(), 15);
        EXPECT_FALSE(dialog.CodeShared());
        dialog.SetCodeName("House call");
        dialog.SetCodeShared(true);
        dialog.accept();
    });
    EXPECT_TRUE(view.Invoke("NewCode"));
    EXPECT_TRUE(Rows().contains("House call|"));
    const FacadeDataSet all = FacadeProxy::Call(Admin(), codes::GetTmCodes);
    ASSERT_TRUE(all->Locate("Name", QStringLiteral("House call")));
    // The three parts of silver are equal, so this number says nothing about the order in which
    // red, green and blue are stored.
    EXPECT_EQ(all->FieldByName("Color").AsInteger(), 0xC0C0C0);
    EXPECT_EQ(all->FieldByName("DefLength").AsInteger(), 15);
    EXPECT_TRUE(all->FieldByName("CPSShared").AsBoolean());

    test::OnNextModal<TfrmTmCode>(
        [](TfrmTmCode& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    // A cancelled dialog still gives true: the result tells that the command is known, not that a
    // code was added.
    EXPECT_TRUE(view.Invoke("NewCode"));
    EXPECT_FALSE(view.Invoke("DeleteCode")) << "no command of that name";
    // The set was fetched before the cancelled dialog, so equal counts mean that Cancel saved
    // nothing.
    EXPECT_EQ(FacadeProxy::Call(Admin(), codes::GetTmCodes)->RecordCount(), all->RecordCount());

    // Started by the "Inactive" node, the view lists the inactive codes.
    view.InitForm(m_ticket, "embedded", QVariantList{true});
    EXPECT_FALSE(Rows().contains("House call|"));
}

TEST_F(PlannerCodeListTest, DeleteAsksAndACodeTheServerKeepsIsMadeInactive)
{
    // Nothing refers to this new code, so the server lets it be deleted. The code in the first row
    // serves as the opposite case, one that the server refuses to delete.
    const int unused = NewCode("Spare", "", true);
    m_view.InitForm(m_ticket, "embedded", false);
    const QString used = m_view.Grid().item(0, 1)->text();
    // The name cell keeps the code's id as its user data.
    const int usedId = m_view.Grid().item(0, 1)->data(Qt::UserRole).toInt();
    // Were "Spare" sorted to the first row, both halves of the test would work on the same code.
    ASSERT_NE(used, "Spare");

    test::ScriptedDialogs dialogs;
    // Answers are used up in order: No and then Yes for "Spare", and Yes for the code in use.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes).AnswerMessage(mrYes);
    Select("Spare");
    m_view.DeleteCode();
    EXPECT_EQ(Code(unused)->RecordCount(), 1) << "No keeps the code";
    m_view.DeleteCode();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().at(1).text, "Do you want to delete code type: Spare ?");
    EXPECT_TRUE(Code(unused)->IsEmpty());

    Select(used);
    m_view.DeleteCode();
    // The row is still there after the refused delete; the view has switched it to inactive
    // instead.
    const FacadeDataSet kept = Code(usedId);
    ASSERT_EQ(kept->RecordCount(), 1);
    EXPECT_FALSE(kept->FieldByName("Active").AsBoolean());
    EXPECT_EQ(dialogs.Calls().size(), 3u) << "the refusal of the delete is not shown";

    m_view.InitForm(m_ticket, "embedded", true);
    Select(used);
    m_view.DeleteCode();
    EXPECT_EQ(dialogs.Calls().size(), 3u) << "the inactive list deletes nothing";
}

TEST_F(PlannerCodeListTest, AnEmptyListShowsOneEmptyRowAndAClientSessionIsRefused)
{
    m_view.InitForm(m_ticket, "embedded", true);
    EXPECT_EQ(Rows(), QStringList{"-"});
    // The placeholder row can be made current, but it stands for no code: its id is 0, and neither
    // deleting nor editing opens anything.
    m_view.Grid().setCurrentCell(0, 1);
    EXPECT_EQ(m_view.SelectedCodeID(), 0);
    test::ScriptedDialogs dialogs;
    m_view.DeleteCode();
    m_view.EditCode();
    EXPECT_TRUE(dialogs.Calls().empty());

    // Logging in comes before any ticket exists, so this session carries an empty one.
    const LoginResult anna = FacadeProxy::Call(FacadeSession{"embedded", {}}, SessionFacade::Login, QStringLiteral("anna"),
                                               QString::fromLatin1(test::TAdminServerWorld::kDemoPassword),
                                               QStringLiteral("QorClient"), ConsoleVersion(), std::nullopt);
    try {
        // A temporary view is used, which leaves the fixture's view and its administrator session
        // alone. Loading must throw, so reaching the next line is the failure.
        TPlannerCodeList(nullptr).InitForm(anna.Ticket, "embedded", false);
        ADD_FAILURE() << "the codes loaded for a user without rights";
    } catch (const EOleException& refused) {
        // The facade's number is taken out of the exception's error code; it tells this refusal
        // from any other error.
        EXPECT_EQ(FacadeErrorNumber(refused.ErrorCode()), 197);
    }
}

TEST_F(PlannerCodeListTest, Screenshot)
{
    // Checks only that both pictures can be saved; they go to the working directory. The events
    // are processed first so that the shown windows are laid out before they are grabbed.
    m_view.InitForm(m_ticket, "embedded", false);
    m_view.resize(600, 240);
    m_view.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_view.grab().save(QStringLiteral("planner-codes.png")));
    TfrmTmCode dialog;
    dialog.SetCodeName("Walk-in");
    dialog.SetCodeColor(Qt::darkCyan);
    dialog.SetCodeActive(true);
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.grab().save(QStringLiteral("time-code.png")));
}

// "Time code" opens in the middle of the screen each time, wherever it was moved before.
TEST_F(PlannerCodeListTest, TheTimeCodeDialogOpensInTheMiddleOfTheScreenEachTime)
{
    IAdminViewCommands& view = m_view;
    view.InitForm(m_ticket, "embedded", QVariantList{false});
    // The first pass leaves the dialog in the corner, so it takes the second to show that the
    // position is not remembered. The handler serves one dialog and is set anew each time.
    for (int opening = 0; opening < 2; ++opening) {
        test::OnNextModal<TfrmTmCode>(test::ExpectInTheMiddleThenMoveAway);
        EXPECT_TRUE(view.Invoke("NewCode"));
    }
}

} // namespace
} // namespace qor
