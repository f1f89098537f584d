/*
 * Tests the accident facade through its client proxy, from the call down to the stored rows, on
 * each database backend. The shared test world supplies the users, the patient and a small set of
 * listed terms, and the tests add accidents to it. They cover body parts per version, refused
 * saves, deletion, the latest accidents, the demo data and the order of the term lists.
 */
#include "AccidentDemoData.h"
#include "AccidentServer.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

// Fixed times, so the order of the accidents does not depend on when the tests run.
const QDateTime kMay1(QDate(2026, 5, 1), QTime(14, 0));
const QDateTime kMay9(QDate(2026, 5, 9), QTime(8, 30));

class AccidentFacadeTest : public test::AccidentWorld {
protected:
    // Gives the body part names in the order of the set, so the comparisons check the order too.
    QStringList PartsOf(const FacadeDataSet& parts) { return test::ColumnTexts(*parts, BodyPartFields::kBodyPartText); }
};

TEST_P(AccidentFacadeTest, AnAccidentKeepsTheBodyPartsOfEachVersion)
{
    // Left arm is sent before Head although the term list has Head first; the parts must come back
    // as sent, not in list order.
    const int id = AddAccident({kMay1, "Fall", "Home", "At work", {"Left arm", "Head"}, "stairs"});
    auto [row, parts] = FacadeProxy::Call(Anna(), GetAccident, id);
    EXPECT_EQ(test::ColumnTexts(*row, kEventText), QStringList{"Fall"});
    EXPECT_EQ(test::ColumnTexts(*row, kSiteOfAccidentText), QStringList{"Home"});
    EXPECT_EQ(PartsOf(parts), (QStringList{"Left arm", "Head"}));

    // An empty part set is taken from a new accident, so the second save sends Right leg alone and
    // must not inherit the parts of version 1.
    auto fresh = std::get<1>(FacadeProxy::Call(Anna(), GetNewAccident));
    FillAccident(*row, *fresh, {kMay1, "Cut", {}, {}, {"Right leg"}, "knife"});
    FacadeProxy::Call(Anna(), SaveAccident, *row, *fresh);

    auto [newest, newestParts] = FacadeProxy::Call(Anna(), GetAccident, id);
    EXPECT_EQ(test::ColumnTexts(*newest, QStringLiteral("Version")), QStringList{"2"});
    EXPECT_TRUE(newest->FieldByName(kSiteOfAccident).IsNull()) << "an empty scene is stored null";
    EXPECT_EQ(PartsOf(newestParts), QStringList{"Right leg"});
    // Version 1 is asked for by number and must still have its two parts after version 2 was
    // stored.
    EXPECT_EQ(PartsOf(std::get<1>(FacadeProxy::Call(Anna(), GetAccidentVersion, id, 1))), (QStringList{"Left arm", "Head"}));
    // The list shows only the newest version, with the separator after its single part.
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary), kBodyPartText),
              QStringList{"Right leg;"});
}

TEST_P(AccidentFacadeTest, ATermOutsideItsListOrASecondRowIsRefused)
{
    struct Case {
        const char* what;
        test::AccidentSpec spec;
        int code;
    };
    // Each case but the first uses a term that exists but belongs to another list, so a check for
    // mere existence would let it pass. In the last case the first body part is valid, which shows
    // that the check goes on past it.
    const Case cases[] = {
        {"no event", {kMay1, {}}, kTermNotInListCode},
        {"a body part as the event", {kMay1, "Head"}, kTermNotInListCode},
        {"an event as the scene", {kMay1, "Fall", "Cut"}, kTermNotInListCode},
        {"a scene as the circumstance", {kMay1, "Fall", {}, "Home"}, kTermNotInListCode},
        {"an event as a body part", {kMay1, "Fall", {}, {}, {"Head", "Cut"}}, kTermNotInListCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddAccident(c.spec); }), c.code) << c.what;

    // Both rows are valid by themselves, so only their number can cause the refusal.
    auto [rows, parts] = FacadeProxy::Call(Anna(), GetNewAccident);
    FillAccident(*rows, *parts, {kMay1, "Fall"});
    rows->Append();
    FillAccident(*rows, *parts, {kMay9, "Cut"});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveAccident, *rows, *parts); }), kOneAccidentPerSaveCode);
    // Covers the cases above as well: none of the refused saves may have left an accident behind.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary)->IsEmpty());
}

TEST_P(AccidentFacadeTest, ADeletedAccidentLeavesTheListsAndKeepsItsBodyParts)
{
    const int deleted = AddAccident({kMay1, "Fall", {}, {}, {"Head"}});
    const int kept = AddAccident({kMay9, "Cut", {}, {}, {"Left arm", "Right leg"}});
    auto [row, parts] = FacadeProxy::Call(Anna(), GetAccident, deleted);
    row->First();
    // Marks the row as deleted in the set; the save then writes a further version instead of
    // removing the accident.
    row->Delete();
    FacadeProxy::Call(Anna(), SaveAccident, *row, *parts);

    // The deleted accident can still be read by its id and shows the part copied from its previous
    // version.
    EXPECT_EQ(PartsOf(std::get<1>(FacadeProxy::Call(Anna(), GetAccident, deleted))), QStringList{"Head"});
    const FacadeDataSet all = FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary);
    EXPECT_EQ(test::ColumnTexts(*all, QStringLiteral("DataRowID")), QStringList{QString::number(kept)});
    EXPECT_EQ(test::ColumnTexts(*all, kBodyPartText), QStringList{"Left arm;Right leg;"});
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Bo(), GetAccidents, kPatient, m_primary), kEventText), QStringList{"Cut"})
        << "a unit that reads the casebook";
}

TEST_P(AccidentFacadeTest, TheLatestAccidentsComeNewestFirstUpToTheNumberAsked)
{
    // Added out of date order: 1, 9 and 4 May. Asking for two must give 9 May and then 4 May,
    // which neither the order of entry nor its reverse would produce. The scene "Home" tells the
    // second Fall from the first.
    AddAccident({kMay1, "Fall"});
    AddAccident({kMay9, "Cut", {}, {}, {"Head"}});
    AddAccident({kMay1.addDays(3), "Fall", "Home"});
    const FacadeDataSet latest = FacadeProxy::Call(Anna(), GetLatestAccidents, kPatient, m_primary, 2);
    EXPECT_EQ(test::ColumnTexts(*latest, kEventText), (QStringList{"Cut", "Fall"}));
    EXPECT_EQ(test::ColumnTexts(*latest, kSiteOfAccidentText), (QStringList{"", "Home"}));
    EXPECT_EQ(test::ColumnTexts(*latest, kBodyPartText), (QStringList{"Head;", ""}));
}

TEST_P(AccidentFacadeTest, TheDemoDataAddsTheListsOnceAndAccidentsOnlyWhereThereAreDemoUsers)
{
    // The second run must change nothing; a repeated insert would show up as extra names in the
    // scenes below.
    for (int run = 0; run < 2; ++run)
        AddAccidentDemoData(Db());
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetEvents), TermFields::kTermName).mid(0, 2),
              (QStringList{"Fall", "Cut"}))
        << "the terms there already keep their place";
    // Home belongs to the test world already, and the other four scenes follow it in the order of
    // the demo list.
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetSitesOfAccident), TermFields::kTermName),
              (QStringList{"Home", "Workplace", "School", "Street", "Sports ground"}));
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM accident_rows")).ExecScalar().toInt(), 0)
        << "the test world has no demo author";
}

TEST_P(AccidentFacadeTest, TheTermListsComeInTheirSetOrder)
{
    // The operations share one signature, so a single loop can call them all; the operation's name
    // in the message tells which list failed.
    const std::pair<FacadeOp<FacadeDataSet()>, QStringList> lists[] = {
        {GetEvents, {"Fall", "Cut"}},
        {GetBodyParts, {"Head", "Left arm", "Right leg"}},
        {GetCircumstances, {"At work"}},
        {GetSitesOfAccident, {"Home"}},
    };
    for (const auto& [operation, names] : lists)
        EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), operation), TermFields::kTermName), names)
            << operation.Name().toStdString();
}

// Runs every test above once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AccidentFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
