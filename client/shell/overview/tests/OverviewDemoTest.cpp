// The overview page of a demo patient's casebook with the journal and warning modules as the
// program registers them, on the embedded demo.

#include "Database.h"
#include "FrameDataServerFixture.h"
#include "Journal_Data.h"
#include "ModuleRegistry.h"
#include "OverviewPage.h"
#include "SqlQuery.h"
#include "Warning_Data.h"
#include "Warning_Mini.h"
#include "ZVFramesetContainer.h"
#include "ZVMiniStringGrid.h"
#include "ZVPanel.h"
#include "ZVParty.h"
#include "mini/frmJournalMini.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Registers the two modules once for the suite; a test then opens a casebook with ShownCasebook
// and looks up the placed mini frames by type with MiniOf.
class OverviewDemoTest : public FrameDataServerTest {
protected:
    static void SetUpTestSuite()
    {
        FrameDataServerTest::SetUpTestSuite();
        RegisterJournalModule();
        RegisterWarningModule();
    }

    // The first patient with warnings in the primary care casebook.
    int WarnedPatient()
    {
        // Keeps what follows the first colon of the server name, later colons included:
        // "x:C:/demo.db" gives "sqlite:C:/demo.db".
        Database database(QStringLiteral("sqlite:") + ServerName().section(u':', 1));
        // MIN over no rows is NULL, which toInt turns into 0; the test's check for a patient above
        // 0 catches that.
        return SqlQuery(database, QStringLiteral("SELECT MIN(patient_id) FROM data_rows WHERE module_table = 'warning_rows' "
                                                 "AND journal_type_id = :type AND NOT deleted"))
            .Bind(QStringLiteral("type"), Ids().primaryCareJournalTypeId)
            .ExecScalar()
            .toInt();
    }

    std::unique_ptr<TZVFramesetContainer> ShownCasebook(int patientId)
    {
        // Without a parent widget the returned pointer is what keeps the container alive, so a
        // test must hold it as long as it uses a mini frame.
        auto container = std::make_unique<TZVFramesetContainer>(nullptr, ContainerType::ctCasebook);
        auto party = std::make_unique<TZVParty>();
        party->SetFrameData(&m_frameData);
        party->SetJournalTypeID(Ids().primaryCareJournalTypeId);
        party->Patient().SetID(patientId);
        // The party is filled in first, as the local pointer is empty after the move.
        container->SetParty(std::move(party));
        container->SetOverviewPage(new TOverviewPage(*container));
        container->resize(1000, 700);
        container->OpenParty();
        container->show();
        return container;
    }

    template <typename Mini>
    static Mini* MiniOf(const TZVFramesetContainer& container)
    {
        // Panels() places nothing itself, so the container must have been shown before. The cast
        // yields nullptr for a mini frame of another type or one that is gone, and the search goes
        // on.
        for (TZVPanel* panel : qobject_cast<TOverviewPage*>(container.OverviewPage())->Panels())
            if (auto* mini = qobject_cast<Mini*>(panel->GetMiniModule()))
                return mini;
        return nullptr;
    }
};

TEST_F(OverviewDemoTest, ACasebooksPageShowsTheJournalTimelineAndTheCurrentWarningsOfThePatient)
{
    StartSessionAs("anna");
    const int patient = WarnedPatient();
    ASSERT_GT(patient, 0);
    auto container = ShownCasebook(patient);

    const TfrmJournalMini* journal = MiniOf<TfrmJournalMini>(*container);
    ASSERT_NE(journal, nullptr) << "the journal's panel is placed";
    EXPECT_FALSE(journal->Entries().isEmpty()) << "the timeline counts the casebook's entries";

    const TfrmWarningMini* warnings = MiniOf<TfrmWarningMini>(*container);
    ASSERT_NE(warnings, nullptr) << "the warnings' panel is placed";
    QStringList texts;
    // Column 2 holds the text that the expectations below compare.
    for (int row = 0; row < warnings->Grid().RowCount(); ++row)
        texts << warnings->Grid().Cells(2, row);
    EXPECT_TRUE(texts.contains(QStringLiteral("Penicillin allergy: rash and swelling"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Do not prescribe benzodiazepine related hypnotics")));
    // Means something only because the checks above have shown that the grid is filled.
    EXPECT_FALSE(texts.contains(QStringLiteral("Metoprolol: bradycardia"))) << "a discontinued warning is left out";
}

} // namespace
} // namespace qor::test
