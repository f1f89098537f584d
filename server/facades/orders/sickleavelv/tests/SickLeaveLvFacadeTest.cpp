/*
 * Tests the save rules of the certificates through the facade: numbering, chains and what an edit
 * may change. Most checks work by consequence, as a number is seen to be unused when the next
 * successful save receives it. A sequence number is passed only to start a sequence; later saves
 * pass 0 and continue from there.
 */
#include "Clock.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SickLeaveLvFacade.h"
#include "SickLeaveLvServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

class SickLeaveLvFacadeTest : public test::SickLeaveLvWorld {
protected:
    // The defaults cover the usual case: no new sequence, and a session without a ticket is
    // replaced by the standard user's.
    int Save(const FacadeDataSet& row, int sequenceNr = 0, const FacadeSession& session = {})
    {
        return FacadeProxy::Call(session.ticket.isEmpty() ? Anna() : session, SaveSickLeave, *row, sequenceNr);
    }

    // Reads the certificate back from the server, so the checks see what was stored and not what
    // was sent.
    FacadeDataSet Stored(int dataRowId) { return FacadeProxy::Call(Anna(), GetSickLeave, dataRowId); }

    const QDate kMay4{2026, 5, 4};
};

TEST_P(SickLeaveLvFacadeTest, AChainIsNumberedFromTheSequenceAndHoldsAtMostThreeCertificates)
{
    // Starts the sequence at 12; the two extensions then take 13 and 14 without stating a number.
    const int first = Save(Certificate(kPatient, kMay4), 12);
    const int second = Save(Certificate(kPatient, kMay4.addDays(7), first));
    // The third certificate names the first one as well, not the second it follows in time.
    const int third = Save(Certificate(kPatient, kMay4.addDays(14), first));

    const FacadeDataSet chain = FacadeProxy::Call(Anna(), GetSickLeaveChain, kPatient, m_primary, first);
    EXPECT_EQ(test::ColumnTexts(*chain, QStringLiteral("DataRowID")),
              (QStringList{QString::number(first), QString::number(second), QString::number(third)}));
    EXPECT_EQ(test::ColumnTexts(*chain, kSequence), (QStringList{"12", "13", "14"}));
    // The first certificate is included: the save gave it its own id as origin.
    EXPECT_EQ(test::ColumnTexts(*chain, kOriginDataRowID), QStringList(3, QString::number(first)));
    EXPECT_EQ(test::ColumnTexts(*chain, kExtension), (QStringList{"False", "True", "True"}));

    // The dates would fit, so it is the number of certificates in the chain that leads to the
    // refusal.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Certificate(kPatient, kMay4.addDays(21), first)); }), kChainFullCode);
    // An extension names the chain, not the certificate it follows.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Certificate(kPatient, kMay4.addDays(21), second)); }), kOriginNotInCasebookCode);
    EXPECT_EQ(StoredCount(), 3);
    // The refused extension took no number.
    EXPECT_EQ(test::ColumnTexts(*Stored(Save(Certificate(kPatient, kMay4.addDays(30)))), kSequence), QStringList{"15"});
}

TEST_P(SickLeaveLvFacadeTest, ARefusedSaveStoresNothingAndTakesNoNumber)
{
    // Sets the sequence to 40 and provides a certificate of another patient for the cases below.
    // The next free number is now 41.
    const int other = Save(Certificate(kOtherPatient, kMay4), 40);
    ASSERT_EQ(test::ColumnTexts(*Stored(other), kSequence), QStringList{"40"});

    struct Case {
        const char* what;
        std::function<void()> save;
        int code;
    };
    const Case cases[] = {
        {"an extension naming no certificate",
         [&] {
             // Built as an extension and then stripped of its origin, which leaves the extension
             // flag set with nothing to extend.
             FacadeDataSet row = Certificate(kPatient, kMay4, 1);
             row->Edit();
             row->FieldByName(kOriginDataRowID).Clear();
             row->Post();
             Save(row);
         },
         kOriginMissingCode},
        {"an extension of another patient's certificate", [&] { Save(Certificate(kPatient, kMay4, other)); },
         kOriginNotInCasebookCode},
        {"an extension of no certificate", [&] { Save(Certificate(kPatient, kMay4, other + 100)); }, kOriginNotInCasebookCode},
        {"two certificates at once",
         [&] {
             // Both rows are new, so the delta holds two changes; the second is copied field by
             // field into the same set.
             FacadeDataSet rows = Certificate(kPatient, kMay4);
             const FacadeDataSet second = Certificate(kPatient, kMay4.addDays(7));
             rows->Append();
             for (const FieldDef& field : rows->FieldDefs())
                 rows->FieldByName(field.name).SetValue(second->FieldByName(field.name).Value());
             rows->Post();
             Save(rows);
         },
         kMultipleRecordsCode},
        {"reading only", [&] { Save(Certificate(kPatient, kMay4), 0, Bo()); }, 242},
    };
    for (const Case& c : cases) {
        // Each case must fail with its own code, as a general failure could hide that a different
        // rule was hit.
        EXPECT_EQ(test::FacadeErrorCodeOf(c.save), c.code) << c.what;
        // The certificate saved at the start belongs to the other patient and is not part of this
        // count.
        EXPECT_EQ(StoredCount(), 0) << c.what;
    }
    // None of the refused saves used up a number, so 41 is still the next one.
    EXPECT_EQ(test::ColumnTexts(*Stored(Save(Certificate(kPatient, kMay4))), kSequence), QStringList{"41"});
}

TEST_P(SickLeaveLvFacadeTest, WithoutASequenceTheSaveAsksForOneAndAnEditKeepsNumberAndChain)
{
    // The user has no sequence yet and 0 does not start one, so the save is refused before
    // anything is stored.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Save(Certificate(kPatient, kMay4)); }), kSequenceNotStatedCode);
    EXPECT_EQ(StoredCount(), 0);

    const int first = Save(Certificate(kPatient, kMay4), 7);
    FacadeDataSet row = Stored(first);
    row->First();
    row->Edit();
    // Number, origin and extension flag are changed together with the work status; only the work
    // status may get through.
    row->FieldByName(kSequence).SetAsInteger(99);
    row->FieldByName(kOriginDataRowID).SetAsInteger(first + 50);
    row->FieldByName(kExtension).SetAsBoolean(true);
    row->FieldByName(kWorkStatus).SetAsInteger(1);
    row->Post();
    // An edit keeps the certificate's id and adds a version to it.
    EXPECT_EQ(Save(row), first);

    FacadeDataSet edited = Stored(first);
    EXPECT_EQ(test::ColumnTexts(*edited, QStringLiteral("Version")), QStringList{"2"});
    EXPECT_EQ(test::ColumnTexts(*edited, kWorkStatus), QStringList{"1"});
    EXPECT_EQ(test::ColumnTexts(*edited, kSequence), QStringList{"7"});
    EXPECT_EQ(test::ColumnTexts(*edited, kOriginDataRowID), QStringList{QString::number(first)});
    EXPECT_EQ(test::ColumnTexts(*edited, kExtension), QStringList{"False"});
    // The year comes from the clock at the first save, not from the certificate's dates.
    EXPECT_EQ(test::ColumnTexts(*edited, kSequenceYear), QStringList{QString::number(CurrentClock().Now().date().year())});
}

INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
