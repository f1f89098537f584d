/*
 * Opens the tracking panel on stored orders and results and compares its grid as text, one string
 * per row. The probe class makes the bus handler callable, so messages are delivered directly and
 * without a running bus. The cases cover the empty panel, the counts with the user's share, the
 * choice of messages that refill the grid and the command sent on activation. They run once per
 * backend.
 */
#include "BusMessages.h"
#include "LabCasebookTest.h"
#include "Lab_Watch.h"
#include "OpenModuleCommand.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// The panel with its bus handling in reach.
class TLabWatchProbe final : public TfrmLabWatch {
public:
    using TfrmLabWatch::DoBusMessage;
};

class LabWatchMiniTest : public LabCasebookTest {
protected:
    std::unique_ptr<TLabWatchProbe> Open()
    {
        auto mini = std::make_unique<TLabWatchProbe>();
        mini->resize(300, 100);
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetModuleId(TModuleID::miLab);
        mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        // Loading comes last, after the party, data module, module id and command handler are set.
        // The module id is what the overview command later carries, and the handler collects
        // command texts in m_executed.
        mini->LoadData();
        return mini;
    }

    // Each row's three cells joined by "|".
    static QStringList Rows(TZVMiniColorGrid& grid)
    {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row)
            rows << grid.GetCell(0, row).Text() + u'|' + grid.GetCell(1, row).Text() + u'|' + grid.GetCell(2, row).Text();
        return rows;
    }

    int SignedOrder() { return SaveOrder({.sign = true}); }
};

TEST_P(LabWatchMiniTest, WithoutResultsTodayTheCountsAreZeroAndTheUnattestedRowShowsItsCaptionOnly)
{
    auto mini = Open();
    EXPECT_EQ(mini->Caption(), QStringLiteral("Lab tracking"));
    // A zero is written out in three of the rows, while the unattested row keeps both count cells
    // empty.
    EXPECT_EQ(Rows(*mini->Grid()),
              QStringList({QStringLiteral("Results today:|0|"), QStringLiteral("    Unattested:||"),
                           QStringLiteral("Orders unanswered:|0|"), QStringLiteral("    Partly answered:|0|")}));
}

TEST_P(LabWatchMiniTest, TheUsersShareStandsInBracketsAndPartlyAnsweredOrdersCountAsUnanswered)
{
    // Two signed orders, one unsigned result without an order and one signed result with status
    // "PA" on the second order. That makes 2 results with 1 unattested, and 2 unanswered orders of
    // which 1 is partly answered.
    SignedOrder();
    const int partly = SignedOrder();
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    // This result is built field by field because it needs an order link, a status and a signer.
    // The six recordsets go back to SaveResult in the order they were received.
    auto [head, groups, lines, address, medication, copyTo] = FacadeProxy::Call(Anna(), lab::NewResult);
    head->Append();
    head->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
    head->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    head->FieldByName(kOrderDataRowID).SetAsInteger(partly);
    head->FieldByName(kStatus).SetAsString(QStringLiteral("PA"));
    head->FieldByName(QStringLiteral("SignedBy")).SetAsInteger(m_annaDataId);
    head->Post();
    FacadeProxy::Call(Anna(), lab::SaveResult, *head, *groups, *lines, *address, *medication, *copyTo);

    auto mini = Open();
    EXPECT_EQ(Rows(*mini->Grid()),
              QStringList({QStringLiteral("Results today:|2|(2)"), QStringLiteral("    Unattested:|1|(1)"),
                           QStringLiteral("Orders unanswered:|2|(2)"), QStringLiteral("    Partly answered:|1|")}));
    const QColor highlight = m_session.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    EXPECT_EQ(mini->Grid()->GetCell(1, TfrmLabWatch::rowUnattested).FontColor(), highlight);
    EXPECT_EQ(mini->Grid()->GetCell(2, TfrmLabWatch::rowUnattested).FontColor(), highlight);
    // The contrast check: a total without a highlight must not share the colour, or the two checks
    // above would prove nothing.
    EXPECT_NE(mini->Grid()->GetCell(1, TfrmLabWatch::rowResultsToday).FontColor(), highlight);
}

TEST_P(LabWatchMiniTest, OnlyTheLabModulesRowMessagesFillThePanelAgain)
{
    auto mini = Open();
    // The order is saved after the panel was filled, so the grid still shows 0. The rejected
    // messages have to come first in the table, as the accepted one brings the count to 1 for
    // good.
    SignedOrder();
    const struct {
        uint message;
        TModuleID sender;
        const char* unanswered;
    } cases[] = {{WM_DATAROW_CHANGED, TModuleID::miWarning, "0"},
                 {WM_DATAROW_CHANGED + 100, TModuleID::miLab, "0"},
                 {WM_DATAROW_SIGNED, TModuleID::miLab, "1"}};
    for (const auto& c : cases) {
        mini->DoBusMessage(c.message, c.sender, 0);
        EXPECT_EQ(mini->Grid()->GetCell(1, TfrmLabWatch::rowOrdersUnanswered).Text(), QString::fromLatin1(c.unanswered))
            << c.message;
    }
}

TEST_P(LabWatchMiniTest, ActivatingThePanelOpensTheResultWatchList)
{
    auto mini = Open();
    mini->OpenOverview();
    ASSERT_FALSE(m_executed.isEmpty());
    TZVOpenModuleCommand command;
    // The last command is parsed back because the panel sends its own after the base class has
    // run. Comparing the parsed parts keeps the test independent of the text format.
    command.Parse(m_executed.last());
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miLab));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcCustom2);
}

INSTANTIATE_TEST_SUITE_P(Backends, LabWatchMiniTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
