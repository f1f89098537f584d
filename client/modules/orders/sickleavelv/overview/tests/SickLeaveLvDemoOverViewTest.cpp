/*
 * Runs the overview over the installed demo data instead of certificates made by the test, once
 * for each backend. SetUp fills the database, finds the keys by name, opens a session for anna and
 * hands the resulting party to a new module. The test binds a frame to that party and module, then
 * compares the rows' text with the expected chain. TearDown lets go in the reverse order.
 */
#include "AdminTermFacadeOperations.h"
#include "CasebookPartySession.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FoundationDemoData.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleParamCommand.h"
#include "OverviewRows.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SickLeaveLvDemoData.h"
#include "SickLeaveLv_Data.h"
#include "SickLeaveLv_OverView.h"
#include "SickLeavesLv.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using Col = TfrmSickLeaveLvOverView::TColumn;

// The demo installation as anna meets it at the Latvian unit, in the Latvian demo patient's
// "Ģimenes ārsta prakse" casebook.
class SickLeaveLvDemoOverViewTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The lookups in SetUp read units, users, patients and journal_types, so their tables must
        // be created along with those of the certificates.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               SickLeaveLvEngine().TableMigrations() + SickLeaveLvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SickLeaveLvEngine().Register(dispatcher);
        RegisterSickLeaveLvFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base SetUp ends that function alone, so without this check the demo
        // data would be loaded into a fixture that was not set up.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddSickLeaveLvDemoData(Db());
        const int riga = IdOf("SELECT unit_id FROM units WHERE name = 'Rīgas ģimenes ārstu prakse'");
        const int anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        // MAX reduces the match to one key, the highest, when anna has several user_data rows.
        const int annaData = IdOf("SELECT MAX(user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                  "WHERE u.login_name = 'anna'");
        m_casebook.Start({kEmbeddedServerName, OpenSession(anna, riga, kNoAdminLevel, annaData), anna, annaData, riga,
                          IdOf("SELECT patient_id FROM patients WHERE code_number = '11089012757'"),
                          IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Ģimenes ārsta prakse'"),
                          QStringLiteral("anna")});
        m_module = std::make_unique<TZVSickLeaveLvData>(nullptr);
        m_module->SetParty(&m_casebook.party);
    }

    void TearDown() override
    {
        // The module was given the address of m_casebook.party, so it goes before the casebook
        // session ends.
        m_module.reset();
        m_casebook.End();
        EmbeddedFacadeTest::TearDown();
    }

    // The names searched for hold letters outside Latin-1, such as the "ī" in "Rīgas", so the
    // statement is decoded as UTF-8.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    test::CasebookPartySession m_casebook;
    std::unique_ptr<TZVSickLeaveLvData> m_module;
};

TEST_P(SickLeaveLvDemoOverViewTest, TheDemoChainIsListedWithItsNumbersAndClosedByItsLastCertificate)
{
    // A local of the test body, so the frame is gone before TearDown resets the module it is bound
    // to.
    TfrmSickLeaveLvOverView frame;
    frame.BindToModule({&m_casebook.party, TZVModuleParamCommand().ToString(), QString(), TModuleCommand::mcOverView,
                        m_module.get(), TModuleID::miSickLeaveLv});
    frame.InitializeFrame();

    QStringList lines;
    for (int index = 0; index < frame.TreeList().GetRowCount(); ++index) {
        const TZVTreeListRow* row = frame.TreeList().GetRow(index);
        lines << CellText(row, Col::colRecno) + " " + CellText(row, Col::colCount) + " " + CellText(row, Col::colWorkstatus);
    }
    // Each line is number, count and work status, with number 4 on top. A mismatch ends the test
    // here, because the checks below reach for row 3 and need all four rows.
    ASSERT_EQ(lines,
              (QStringList{"4 5 Cannot decide", "3 5 Go to work", "2 7 Disability continues", "1 7 Disability continues"}));
    // Row 3 holds number 1, the start of the chain. Numbers 3 and 2 in rows 1 and 2 must name its
    // DataRowID as their origin, and so must number 1 itself, which is why the loop runs on to row
    // 3.
    const QString origin = CellText(frame.TreeList().GetRow(3), Col::colDataRowID);
    for (int index = 1; index < 4; ++index)
        EXPECT_EQ(CellText(frame.TreeList().GetRow(index), Col::colOriginDataRowID), origin) << "one chain";
    EXPECT_EQ(CellText(frame.TreeList().GetRow(0), Col::colOriginDataRowID),
              CellText(frame.TreeList().GetRow(0), Col::colDataRowID))
        << "the open certificate starts a chain of its own";
    EXPECT_EQ(frame.TreeList().GetRow(1)->GetCell(Col::colExtension)->GetImageIndex(), 48);
    frame.TreeList().SetSelectedIndex(1);
    // Row 1 is number 3, the third of its chain and already set to "Go to work"; either fact alone
    // rules out an extension.
    EXPECT_FALSE(frame.CanExtendSelected()) << "the chain is full and closed";
}

INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvDemoOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
