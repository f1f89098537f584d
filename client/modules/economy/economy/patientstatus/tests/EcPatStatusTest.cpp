/*
 * Tests the mini panel with a patient's rebates against real rows in each database backend. Open()
 * builds a panel of a fixed height, connects it to the shared party and loads it, and the tests
 * read the grid's texts back column by column. Commands the panel executes are collected in
 * m_executed instead of being carried out.
 */
#include "BusMessages.h"
#include "EcPatStatus.h"
#include "EconomySessionTest.h"
#include "OpenModuleCommand.h"
#include "TestPartyContainer.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The mini panel on Märta's overview page; the bus handler reached as the panel's endpoint
// reaches it.
class TestPatStatus : public TfrmEcPatStatus {
public:
    using TfrmEcPatStatus::DoBusMessage;
};

class EcPatStatusTest : public test::EconomySessionTest {
protected:
    // The party is built after the skip check because the patient and the module come from the
    // base fixture's data.
    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.Patient().SetID(m_marta);
        m_freeCard = AddItem(m_clinic, QStringLiteral("Free card"));
    }

    // Six rows of 16 pixels fit.
    std::unique_ptr<TestPatStatus> Open()
    {
        auto mini = std::make_unique<TestPatStatus>();
        mini->resize(350, 96);
        mini->show();
        mini->SetParty(&m_party);
        mini->SetModuleId(TModuleID::miEconomy);
        mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        // Loading comes last. FillGrid() returns at once without a party, and it works out from
        // the panel's height how many rows to fill, so size and party must be set by now.
        mini->LoadData();
        return mini;
    }

    // Reads every row of the grid, filled or not, so the blank row after the items appears as an
    // empty string at the end.
    static QStringList Texts(TZVMiniColorGrid& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            texts << grid.GetCell(column, row).Text();
        return texts;
    }

    // Formats with the current default locale, so the expected text follows the machine's settings
    // instead of a fixed pattern.
    static QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

    test::TestPartyContainer m_container{ContainerType::ctCasebook};
    TZVParty m_party;
    QStringList m_executed;
    int m_freeCard = 0;
};

TEST_P(EcPatStatusTest, TheModulesNameIsShownOnlyWhenTheRebatesBelongToSeveralModules)
{
    const QDate end(2027, 1, 31);
    AddRebate(m_marta, m_clinic, m_freeCard, QStringLiteral("FK-1"), QDateTime(end, QTime(0, 0)));
    AddRebate(m_marta, m_clinic, AddItem(m_clinic, QStringLiteral("Senior")), QStringLiteral("65+"));
    {
        // The inner scope ends the first panel before more data is added. The second one is then
        // loaded from scratch and must find three columns by itself.
        const auto mini = Open();
        EXPECT_EQ(mini->Caption(), QStringLiteral("Economy - discount/status"));
        EXPECT_EQ(mini->Grid().ColCount(), 2);
        // Two rebates make three rows, since the grid gets one row more than there are records.
        EXPECT_EQ(Texts(mini->Grid(), 0), QStringList({"Free card", "Senior", ""}));
        EXPECT_EQ(Texts(mini->Grid(), 1),
                  QStringList({QStringLiteral("Valid to: ") + ShortDate(end), QStringLiteral("Valid to: Not limited"), ""}));
        // A value of -1 means that no row had to become the "more..." row.
        EXPECT_EQ(mini->Grid().MoreRow(), -1);
    }

    // The dental rebate comes last in the expected rows, which puts the two clinic ones together.
    // First and last module now differ, and the third column appears.
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    AddRebate(m_marta, dental, AddItem(dental, QStringLiteral("Child care")), QStringLiteral("C"));
    const auto mini = Open();
    EXPECT_EQ(mini->Grid().ColCount(), 3);
    EXPECT_EQ(Texts(mini->Grid(), 0), QStringList({"Free card", "Senior", "Child care", ""}));
    EXPECT_EQ(Texts(mini->Grid(), 2), QStringList({"Clinic", "Clinic", "Dental", ""}));
}

TEST_P(EcPatStatusTest, RowsBeyondThePanelGiveWayToMore)
{
    // Eight rebates of the same item differ in their number alone, which the panel does not show,
    // so the filled rows can simply be counted.
    for (int card = 1; card <= 8; ++card)
        AddRebate(m_marta, m_clinic, m_freeCard, QString::number(card));
    const auto mini = Open();
    ASSERT_EQ(mini->Grid().CalcVisibleRows(), 6);
    // All eight records and the extra row count, although six rows fit. Rows 0 to 4 hold items and
    // row 5 says "more...", which leaves five texts.
    EXPECT_EQ(mini->Grid().RowCount(), 9);
    EXPECT_EQ(mini->Grid().MoreRow(), 5);
    EXPECT_EQ(Texts(mini->Grid(), 0).count(QStringLiteral("Free card")), 5);
    EXPECT_EQ(mini->Grid().MoreText(), QStringLiteral("more..."));
}

TEST_P(EcPatStatusTest, DataRowMessagesFillThePanelAgainAndActivatingItOpensTheOverview)
{
    const auto mini = Open();
    EXPECT_EQ(mini->Grid().RowCount(), 0) << "a patient without rebates leaves the panel empty";

    // Added behind the open panel, which cannot know of it until a message arrives.
    AddRebate(m_marta, m_clinic, m_freeCard, QStringLiteral("FK-2"));
    mini->DoBusMessage(WM_MODULE_NOTIFY, TModuleID::miEconomy, 0);
    EXPECT_EQ(mini->Grid().RowCount(), 0) << "other messages leave it as it is";
    for (const uint message : {WM_DATAROW_ADDED, WM_DATAROW_CHANGED, WM_DATAROW_DELETED}) {
        SCOPED_TRACE(message);
        // Emptied before each message, so the text found afterwards must come from that message's
        // own refill and not from the previous round.
        mini->Grid().ClearGrid();
        mini->DoBusMessage(message, TModuleID::miEconomy, 0);
        EXPECT_EQ(Texts(mini->Grid(), 0), QStringList({"Free card", ""}));
    }

    mini->OpenOverview();
    TZVOpenModuleCommand expected;
    expected.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    expected.SetCommand(TModuleCommand::mcOverView);
    // Comparing the whole list also proves that none of the messages above executed a command.
    EXPECT_EQ(m_executed, QStringList({expected.ToString()}));
}

INSTANTIATE_TEST_SUITE_P(Backends, EcPatStatusTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
