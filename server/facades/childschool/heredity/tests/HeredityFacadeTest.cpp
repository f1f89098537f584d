/*
 * Tests the heredity operations through the facade: what a saved row keeps, which rows the mini
 * list picks, and what each session may do. Rows are made with AddHeredity in Anna's session and
 * read back as Anna or as Bo, whose rights differ. The suite runs once per backend.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "HeredityFacade.h"
#include "HeredityServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HeredityFacade;
using namespace HeredityFacade::Fields;
using test::FacadeErrorCodeOf;

class HeredityFacadeTest : public test::HeredityWorld {
protected:
    // Walks the set from its first row and keeps its order, so a test can compare the sequence as
    // well as the content. The cursor is left at the end.
    QStringList Terms(DataSet& rows)
    {
        QStringList terms;
        for (rows.First(); !rows.Eof(); rows.Next())
            terms << rows.FieldByName(kHeredityText).AsString();
        return terms;
    }

    // The month and the hour are fixed, so the day number alone decides which row is newer.
    QDateTime Day(int day) const { return {QDate(2020, 5, day), QTime(10, 0)}; }
};

TEST_P(HeredityFacadeTest, ARowKeepsItsTermRelativesRiskAndComment)
{
    // The id 12 needs no term behind it, as this database is built without the term tables; id and
    // text are stored as given. Father and risk are left at their defaults so that the false flags
    // are tested too.
    const int id = AddHeredity({.term = QStringLiteral("Diabetes"),
                                .termId = 12,
                                .mother = true,
                                .sibling = true,
                                .otherRelative = QStringLiteral("Aunt"),
                                .comment = QStringLiteral("Type 1")});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_EQ(row->FieldByName(kHeredity).AsInteger(), 12);
    EXPECT_EQ(row->FieldByName(kHeredityText).AsString(), QStringLiteral("Diabetes"));
    // The other relative flag is expected to be true although the test never sets it: AddHeredity
    // derives it from the text "Aunt".
    const struct {
        const QString& field;
        bool expected;
    } flags[] = {{kMother, true}, {kFather, false}, {kSibling, true}, {kOtherRelative, true}, {kOtherRisk, false}};
    for (const auto& flag : flags)
        EXPECT_EQ(row->FieldByName(flag.field).AsBoolean(), flag.expected) << flag.field.toStdString();
    EXPECT_EQ(row->FieldByName(kOtherRelativeText).AsString(), QStringLiteral("Aunt"));
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Type 1"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(), m_primary);
}

TEST_P(HeredityFacadeTest, TheMiniRowsAreTheNewestOfTheCasebookUpToMaxRows)
{
    // Saved as day 1, 3, 2, so sorting by date gives h3, h2, while sorting by insertion would give
    // h2, h3. The row of day 4 is the newest of all but lies in the other casebook, so it would
    // come first if casebooks were mixed. The limit of two drops h1.
    AddHeredity({.term = QStringLiteral("h1"), .dataDate = Day(1)});
    AddHeredity({.term = QStringLiteral("h3"), .dataDate = Day(3)});
    AddHeredity({.term = QStringLiteral("h2"), .dataDate = Day(2)});
    AddHeredity({.term = QStringLiteral("child"), .dataDate = Day(4), .journalTypeId = m_child});

    const FacadeDataSet two = FacadeProxy::Call(Anna(), kRows.GetMiniDataRows, kPatient, m_primary, 2);
    EXPECT_EQ(Terms(*two), (QStringList{"h3", "h2"})) << "newest first, other casebooks left out";
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_child)->RecordCount(), 1);
}

TEST_P(HeredityFacadeTest, RightsAreCheckedOnEveryCall)
{
    const int id = AddHeredity({.term = QStringLiteral("Asthma")});
    const int child = AddHeredity({.term = QStringLiteral("Asthma"), .journalTypeId = m_child});
    EXPECT_EQ(FacadeProxy::Call(Bo(), kRows.GetDataRows, kPatient, m_primary)->RecordCount(), 1) << "Söderby reads primary care";
    // Only the fact that an error is raised is checked, not which one, so the test doesn't depend
    // on a particular code.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), kRows.GetDataRows, kPatient, m_child); }), test::kNoFacadeError)
        << "Söderby has no access to child health";
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), kRows.GetDataRow, child); }), test::kNoFacadeError);
    // Uses the row in the casebook that Bo can read, so the refusal comes from the missing right
    // to sign and not from a hidden row.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), kRows.SignDataRow, id, 1); }), test::kNoFacadeError)
        << "Söderby only reads primary care";
}

INSTANTIATE_TEST_SUITE_P(Backends, HeredityFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
