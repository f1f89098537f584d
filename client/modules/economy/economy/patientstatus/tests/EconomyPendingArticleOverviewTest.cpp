/*
 * Drives the pending articles overview through the economy module, from making the frame to the
 * command that opens the cash register. The fixture stores pending lines for two patients,
 * registers the frame makers and records executed commands and close requests in m_executed and
 * m_closed. Modal dialogs are answered by OnNextChoice(), which has to be called before the step
 * that opens the dialog. Row 0 of the list is the heading, row 1 is Karl and row 2 is Märta, and
 * the tests select patients by these indexes.
 */
#include "EconomyPendingArticleOverview.h"
#include "Economy_Data.h"
#include "EconomySelectionForms.h"
#include "EconomySessionTest.h"
#include "MacroCommand.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "TestPartyContainer.h"
#include "ThisEcSession.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using Column = TfrmEconomyPendingArticleOverview::TColumn;

class EconomyPendingArticleOverviewTest : public test::EconomySessionTest {
protected:
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        // Two lines for Märta and one for Karl give different counts, so the tests can tell a
        // count per patient from a plain row per line.
        AddPendingLine(m_marta);
        AddPendingLine(m_marta);
        AddPendingLine(m_karl);
        // The makers must be set before Open(), as the module creates the frame through them.
        RegisterEcPatientStatusViews();
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        m_module->SetParty(&m_party);
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        m_module.reset();
        // The makers belong to the type and would outlive this fixture. Setting empty ones keeps a
        // later test in the same process from depending on this one.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::PendingArticle, {});
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::PatientStatus, {});
        EconomySessionTest::TearDown();
    }

    // Every call adds one more unpaid line of the same article in the clinic module, so calling it
    // twice for a patient raises that patient's count by two.
    void AddPendingLine(int patientId)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (ec_article_id, sub_fee, sub_comp, sub_tax, ec_module_id, "
                                      "patient_id) VALUES (11, 100, 0, 0, :module, :patient)"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("patient"), patientId)
            .Exec();
    }

    // The overview as the economy module makes it for the command, initialised as the container does.
    std::unique_ptr<TfrmEconomyPendingArticleOverview> Open(bool withModule)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
        command.SetCommand(TModuleCommand::mcOverView);
        TZVParamList& params = command.ParamCommand().ParamList();
        params.AddParam(QStringLiteral("Name"), QStringLiteral("PendingArticle"));
        if (withModule) {
            params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_clinic));
            // The spaces around the name are deliberate: the caption is expected to show it
            // trimmed.
            params.AddParam(QStringLiteral("EcModuleName"), QStringLiteral(" Clinic "));
        }
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(&m_owner, made, command);
        // The cast gives null when the module made no frame or one of another class. The check
        // below reports that and returns before the pointer is used.
        std::unique_ptr<TfrmEconomyPendingArticleOverview> frame(qobject_cast<TfrmEconomyPendingArticleOverview*>(made));
        EXPECT_NE(frame, nullptr);
        if (!frame)
            return frame;
        // Connected before InitializeFrame(), because a cancelled module choice closes the frame
        // during that call.
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }

    // Shares its name with the enum alias above. In Column::colName the name before the colons is
    // looked up among types and namespaces, so the function does not get in the way there.
    static QStringList Column(const TZVTreeList& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.GetRowCount(); ++row)
            texts << list.GetCell(column, row)->GetText();
        return texts;
    }

    // Prepares the answer to the next dialog of type Form: it makes the given row current and then
    // accepts or rejects. The dialog blocks the code that opens it, so the answer cannot be given
    // afterwards.
    template <typename Form>
    static void OnNextChoice(int row, bool ok)
    {
        test::OnNextModal<Form>([row, ok](Form& form) {
            form.Grid().setCurrentItem(form.Grid().topLevelItem(row));
            ok ? form.accept() : form.reject();
        });
    }

    TZVBusDispatcher m_bus;
    test::TestPartyContainer m_container{ContainerType::ctUser};
    TZVParty m_party;
    std::unique_ptr<TZVEconomyData> m_module;
    QWidget m_owner;
    int m_closed = 0;
    QStringList m_executed;
};

// Covers the list as first loaded and then refreshed, with the module named in the command.
TEST_P(EconomyPendingArticleOverviewTest, TheModulesPatientsAreListedUnderTheirHeading)
{
    const auto frame = Open(true);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Patients having pending articles (Clinic)"));
    const TZVTreeList& list = frame->TreeList();
    // Karl stands before Märta although his line was added last, so the rows do not follow the
    // order in which the lines were stored.
    EXPECT_EQ(Column(list, Column::colCodeNumber), QStringList({"Patients having pending articles", "X-17", "194803122383"}));
    EXPECT_EQ(Column(list, Column::colName), QStringList({"", "Ek, Karl", "Öberg, Märta"}));
    EXPECT_EQ(Column(list, Column::colCount), QStringList({"", "1", "2"}));
    EXPECT_EQ(Column(list, Column::colPatientID), QStringList({"", QString::number(m_karl), QString::number(m_marta)}));
    EXPECT_TRUE(list.GetRow(0)->GetFont().bold());
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_FALSE(list.GetColumn(Column::colPatientID)->GetVisible());
    EXPECT_EQ(list.GetColumn(Column::colFiller)->GetTag(), 1);
    EXPECT_TRUE(frame->PreViewSlide()->IsMiniMized());

    // Karl's count goes from 1 to 2 without a new row, as the list has one row for each patient.
    AddPendingLine(m_karl);
    frame->RefreshData();
    EXPECT_EQ(Column(frame->TreeList(), Column::colCount), QStringList({"", "2", "2"}));
}

TEST_P(EconomyPendingArticleOverviewTest, WithoutAModuleTheUserChoosesOneOrTheFrameCloses)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    // The first answer is a refusal, so the row does not matter. The returned frame is dropped at
    // once, and what counts is that it asked to be closed exactly once.
    OnNextChoice<TFormSelectEcModule>(0, false);
    Open(false);
    EXPECT_EQ(m_closed, 1);

    m_closed = 0;
    // Row 1 is the clinic, as the session's module ID below confirms.
    OnNextChoice<TFormSelectEcModule>(1, true);
    const auto frame = Open(false);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(frame->Session().EcModuleID, m_clinic);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Patients having pending articles (Clinic)"));
    // Three rows are the heading and the two patients. The dental module has no pending lines of
    // its own.
    EXPECT_EQ(frame->TreeList().GetRowCount(), 3);
}

TEST_P(EconomyPendingArticleOverviewTest, TheCashRegisterIsChosenOnceAndOpensForThePatient)
{
    const auto frame = Open(true);
    QStringList shownCaptions;
    // Installed after Open(), so the caption set during initialisation is not recorded and the
    // list holds later changes alone.
    frame->SetOnStateChange([&shownCaptions](TZVFrame& shown, TFrameStates state, bool) {
        if (state == kFrameCaption)
            shownCaptions << shown.Caption();
    });
    // Nothing has been selected since loading, so the heading row is still current. No dialog
    // answer is prepared, as the call must return before it asks.
    frame->GotoCashRegister();
    EXPECT_TRUE(m_executed.isEmpty()) << "the heading row names no patient";

    // Row 2 is Märta, whose ID the command below must carry.
    frame->TreeList().SetSelectedIndex(2);
    // Refusing must leave the session without a cash register, or the next attempt would not ask
    // again.
    OnNextChoice<TFormOpenCashRegister>(1, false);
    frame->GotoCashRegister();
    EXPECT_TRUE(m_executed.isEmpty()) << "no cash register chosen";

    OnNextChoice<TFormOpenCashRegister>(1, true);
    frame->GotoCashRegister();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Patients having pending articles (Clinic/Desk 2)"));
    // A single entry shows that the refused choice did not touch the caption.
    EXPECT_EQ(shownCaptions, QStringList({frame->Caption()})) << "the tab follows the caption";
    TZVMacroCommand macro;
    // Taking the command out empties the list, so the size check after the popup entry counts that
    // one alone.
    macro.Parse(m_executed.takeFirst());
    // The journal names no patient; the ID is expected in the module's EcPatientID parameter.
    EXPECT_EQ(macro.Journal().PatientID(), 0);
    EXPECT_EQ(macro.Module().GetModuleID(), ModuleIDToInt(TModuleID::miEconomy));
    EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcOverView);
    const TZVParamList& params = macro.Module().ParamCommand().ParamList();
    EXPECT_EQ(params.GetParam(QStringLiteral("Name")), QStringLiteral("CashRegister"));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcCashRegID")), QString::number(m_desk2));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcModuleID")), QString::number(m_clinic));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcCashRegName")), QStringLiteral("Desk 2"));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcPatientID")), QString::number(m_marta));

    // The popup entry reuses the cash register without asking.
    frame->TreeList().SetSelectedIndex(1);
    // No answer is prepared for a dialog here: the cash register stored in the session must be
    // enough.
    frame->PopupMenu().actions().first()->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    macro.Parse(m_executed.takeFirst());
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("EcPatientID")), QString::number(m_karl));
    EXPECT_EQ(frame->GetModuleMenu(nullptr), &frame->PopupMenu());
}

TEST_P(EconomyPendingArticleOverviewTest, ThePreviewStateIsKeptInTheLocalSettings)
{
    const auto frame = Open(true);
    TRegItem item;
    // Changes the state away from its default, since saving the default would prove nothing.
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    frame->SaveLocalSettings(item);
    const auto other = Open(true);
    // The second frame starts minimised even though the first one was opened up, so the change
    // seen after loading can come from the settings item alone.
    ASSERT_TRUE(other->PreViewSlide()->IsMiniMized());
    other->LoadLocalSettings(item);
    EXPECT_FALSE(other->PreViewSlide()->IsMiniMized());
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyPendingArticleOverviewTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
