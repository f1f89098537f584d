/*
 * Checks the lab facade's rules by calling its operations as two users: Anna, who may write at
 * Norrby, and Bo, who reads at Söderby. Most tests save orders or results through the LabWorld
 * helpers, read them back through other operations and compare whole columns. Refusals are
 * compared by error code, so a call that fails for the wrong reason also fails the test. Each test
 * relies on the units, patients, laboratories and catalogue that LabWorld::SetUp inserts.
 */
#include "DataRowEngine.h"
#include "AttentionServer.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LabWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;
using test::FacadeErrorCodeOf;

// Adds nothing to LabWorld. It gives the suite its name, and because TEST_P derives each test from
// it, the bodies can use protected members such as SaveOrder() and m_marta.
class LabFacadeTest : public test::LabWorld {};

TEST_P(LabFacadeTest, AnOrderKeepsItsLinesPerVersionAndTheRegistersLaboratory)
{
    const int id = SaveOrder({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}});
    auto [head, items, addInfo, labAddress, medication, copyTo] = FacadeProxy::Call(Anna(), lab::GetOrder, id);
    ASSERT_FALSE(head->IsEmpty());
    // The tag is remembered because it has to survive the edit below: it identifies the order
    // across its versions.
    const QString tag = head->FieldByName(kTag).AsString();
    EXPECT_EQ(tag.size(), 38);
    EXPECT_EQ(Column(*items, kAnalysis), QStringList({"P-Glukos", "B-Hb"}));
    EXPECT_EQ(Column(*items, kSortOrder), QStringList({"1", "2"}));
    // NewOrderSet() writes "typed by the client" as the laboratory's name. Reading "Klinlab" here
    // shows that the name is taken from the register by address id.
    EXPECT_EQ(Column(*labAddress, kName), QStringList({"Klinlab"}));

    head->Edit();
    head->FieldByName(kComment).SetAsString(QStringLiteral("again"));
    head->Post();
    // The old lines are removed so that the second version holds P-CRP alone; the first version
    // must still show both of its lines afterwards.
    while (!items->IsEmpty())
        items->Delete();
    items->Append();
    items->FieldByName(kAnalysis).SetAsString(QStringLiteral("P-CRP"));
    items->Post();
    // The bindings name parts of an unpacked tuple, while Save() wants a whole OrderSet, so the
    // parts are moved back in their tuple order. They are empty-handed after this, which is why
    // the reads below use fresh names.
    lab::OrderSet edited{std::move(head),       std::move(items),      std::move(addInfo),
                         std::move(labAddress), std::move(medication), std::move(copyTo)};
    // Saving a set that came from GetOrder returns the same id: it adds a version and does not
    // create a second order.
    EXPECT_EQ(Save(edited, Anna()), id);
    auto [newest, newestItems, a, address, m, c] = FacadeProxy::Call(Anna(), lab::GetOrder, id);
    EXPECT_EQ(newest->FieldByName(kTag).AsString(), tag);
    EXPECT_EQ(Column(*newestItems, kAnalysis), QStringList({"P-CRP"}));
    EXPECT_EQ(Column(*address, kName), QStringList({"Klinlab"}));
    // Version 1 still has the two lines it was saved with, although the newest version has one.
    auto [first, firstItems, a1, ad1, m1, c1] = FacadeProxy::Call(Anna(), lab::GetOrderVersion, id, 1);
    EXPECT_EQ(Column(*firstItems, kAnalysis), QStringList({"P-Glukos", "B-Hb"}));
}

TEST_P(LabFacadeTest, OrdersThatBreakTheRulesAreRefused)
{
    // Each case changes one value of an otherwise valid order, so the expected code can be tied to
    // that value.
    struct Case {
        const char* what;
        Order order;
        int code;
    };
    // The laboratory numbers 0 and 99999 reach the facade as they are, since NewOrderSet()
    // replaces just negative ones with Klinlab. The line with a single blank shows that whitespace
    // does not count as an analysis.
    const Case cases[] = {
        {"no laboratory", {.laboratory = 0}, lab::kUnknownLaboratoryCode},
        {"an address that is no laboratory", {.laboratory = 99999}, lab::kUnknownLaboratoryCode},
        {"an unknown priority", {.priority = QStringLiteral("X")}, lab::kPriorityRefusedCode},
        {"a line without analysis", {.analyses = {QStringLiteral(" ")}}, lab::kLineRefusedCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf([&] { SaveOrder(c.order); }), c.code) << c.what;
    // A second head row makes the set invalid: an order is saved from exactly one.
    lab::OrderSet set = NewOrderSet({});
    std::get<0>(set)->Append();
    std::get<0>(set)->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
    std::get<0>(set)->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(set, Anna()); }), lab::kOrderRowsCode);
    // Anna builds the set and Bo saves it, so the refusal comes from SaveOrder and not from asking
    // for a new order.
    lab::OrderSet readOnly = NewOrderSet({});
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(readOnly, Bo()); }), kNoWriteAccessCode);
}

TEST_P(LabFacadeTest, ResultsLinkToOrdersOfTheirCasebookOnly)
{
    const int order = SaveOrder({});
    const int result = SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    // IsResult tells the two kinds of data row apart by id: true for the result, false for the
    // order.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), lab::IsResult, result));
    EXPECT_FALSE(FacadeProxy::Call(Anna(), lab::IsResult, order));
    const FacadeDataSet results = FacadeProxy::Call(Anna(), lab::GetOrderResults, order);
    EXPECT_EQ(Column(*results, kDataRowID), QStringList({QString::number(result)}));
    const FacadeDataSet orders = FacadeProxy::Call(Anna(), lab::GetOrders, m_marta, m_primary);
    EXPECT_EQ(Column(*orders, kResultCount), QStringList({"1"}));
    EXPECT_EQ(Column(*orders, kAddressName), QStringList({"Klinlab"}));

    // Order id 0 removes the link. The result itself stays, with its order id null and its line
    // still reading 7.9.
    FacadeProxy::Call(Anna(), lab::LinkResultToOrder, 0, result);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), lab::GetResultOrder, result)->FieldByName(kOrderDataRowID).IsNull());
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), lab::GetResultAnalyses, result), kResult), QStringList({"7.9"}));

    // The result is Märta's and this order is Karl's. The link is refused both on an existing
    // result and when a new one is saved, because SaveResult() writes Märta as the patient.
    const int karlsOrder = SaveOrder({.patient = m_karl});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), lab::LinkResultToOrder, karlsOrder, result); }),
              lab::kOrderOfOtherPatientCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { SaveResult(karlsOrder, {}); }), lab::kOrderOfOtherPatientCode);
    // An order id passed where a result is expected is refused with its own code and not answered
    // with an empty set.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), lab::GetResultOrder, order); }), lab::kNotAResultCode);
}

TEST_P(LabFacadeTest, AResultKeepsASenderTheRegisterDoesNotKnowAsItNamesIt)
{
    // Saves a result of Märta whose sender is the given address id and name, and returns its id. A
    // null id stands for a sender outside the register.
    const auto saveFrom = [this](const QVariant& addressId, const QString& name) {
        auto [head, groups, lines, labAddress, medication, copyTo] = FacadeProxy::Call(Anna(), lab::NewResult);
        head->Append();
        head->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
        head->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        head->Post();
        labAddress->Append();
        labAddress->FieldByName(kAddressID).SetValue(addressId);
        labAddress->FieldByName(kName).SetAsString(name);
        labAddress->FieldByName(kCity).SetAsString(QStringLiteral("Lund"));
        labAddress->Post();
        return FacadeProxy::Call(Anna(), lab::SaveResult, *head, *groups, *lines, *labAddress, *medication, *copyTo);
    };
    // With a null id the given name is stored and the id stays empty. With Klinlab's id the name
    // "typed" gives way to the register's "Klinlab".
    const struct {
        const char* what;
        QVariant addressId;
        QString name;
        QString storedName;
        QString storedAddressId;
    } kept[] = {
        {"an unregistered sender", QVariant(), QStringLiteral("Klinisk kemi Lund"), QStringLiteral("Klinisk kemi Lund"),
         QString()},
        {"a laboratory of the register", m_klinlab, QStringLiteral("typed"), QStringLiteral("Klinlab"),
         QString::number(m_klinlab)},
    };
    for (const auto& c : kept) {
        const int id = saveFrom(c.addressId, c.name);
        auto [head, groups, lines, labAddress, medication, copyTo] = FacadeProxy::Call(Anna(), lab::GetResult, id);
        EXPECT_EQ(Column(*labAddress, kName), QStringList{c.storedName}) << c.what;
        EXPECT_EQ(Column(*labAddress, kAddressID), QStringList{c.storedAddressId}) << c.what;
    }
    EXPECT_EQ(FacadeErrorCodeOf([&] { saveFrom(QVariant(), QStringLiteral(" ")); }), lab::kUnknownLaboratoryCode)
        << "an unregistered sender without a name";
    // A name does not rescue an unknown id: only a null id is taken as an unregistered sender.
    EXPECT_EQ(FacadeErrorCodeOf([&] { saveFrom(99999, QStringLiteral("typed")); }), lab::kUnknownLaboratoryCode)
        << "an address that is no laboratory";

    // The set starts with Klinlab's id and a typed name. Nulling the id leaves the name in place,
    // so the refusal shows that a name is enough for a result's sender but not for an order's
    // receiver.
    lab::OrderSet order = NewOrderSet({});
    DataSet& orderAddress = *std::get<3>(order);
    orderAddress.Edit();
    orderAddress.FieldByName(kAddressID).SetValue(QVariant());
    orderAddress.Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(order, Anna()); }), lab::kUnknownLaboratoryCode)
        << "an order goes to a laboratory of the register";
}

TEST_P(LabFacadeTest, OnlyLinesWithAnAttachmentHaveAnAttachmentId)
{
    // Both results are saved with a null order, which the facade accepts. They differ in the text
    // argument, which SaveResult() writes to the line's result text when it is not empty.
    const int plain = SaveResult(QVariant(), {QStringLiteral("P-Glukos=5")});
    const int withText = SaveResult(QVariant(), {QStringLiteral("Urinodling=see text")}, QStringLiteral("E. coli"));
    const FacadeDataSet plainLines = FacadeProxy::Call(Anna(), lab::GetResultAnalyses, plain);
    EXPECT_TRUE(plainLines->FieldByName(kResultExtID).IsNull());
    const FacadeDataSet textLines = FacadeProxy::Call(Anna(), lab::GetResultAnalyses, withText);
    // The id is checked as positive and not as a fixed number, since the database assigns it.
    EXPECT_GT(textLines->FieldByName(kResultExtID).AsInteger(), 0);
    EXPECT_EQ(textLines->FieldByName(kResultText).AsString(), QStringLiteral("E. coli"));
}

TEST_P(LabFacadeTest, LaboratoriesAndCataloguesAreTheUnitsOwn)
{
    // Norrby gets Klinlab, which is linked to every unit; Söderby also gets Mikrolab, which is
    // linked to it alone.
    const FacadeDataSet norrby = FacadeProxy::Call(Anna(), lab::GetLabs, m_norrby);
    EXPECT_EQ(Column(*norrby, kName), QStringList({"Klinlab"}));
    EXPECT_TRUE(norrby->FieldByName(kSendEnabled).AsBoolean());
    const FacadeDataSet soderby = FacadeProxy::Call(Bo(), lab::GetLabs, m_soderby);
    EXPECT_EQ(Column(*soderby, kName), QStringList({"Klinlab", "Mikrolab"}));
    // Anna is signed in at Norrby, so asking for another unit's laboratories is refused, not
    // answered with an empty list.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), lab::GetLabs, m_soderby); }), kNotUnitMemberCode);

    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), lab::GetLabCatalogs, m_klinlab), kName), QStringList({"Kemi"}));
    // The first number is Mikrolab's and is listed among the external catalogues; the second is
    // Klinlab's, whose catalogue is in the database.
    EXPECT_TRUE(FacadeProxy::Call(Bo(), lab::HasExternalCatalog, QStringLiteral("7350000000028")));
    EXPECT_FALSE(FacadeProxy::Call(Bo(), lab::HasExternalCatalog, QStringLiteral("7350000000011")));
    auto catalog = FacadeProxy::Call(Anna(), lab::GetCatalog, m_kemi);
    // B-Hb is stored with result_only set and is still part of the catalogue that comes back.
    EXPECT_EQ(Column(*std::get<0>(catalog), kAnalysis), QStringList({"P-Glukos", "B-Hb"}));
    // The id reserved for external catalogues gives a tuple with no analyses and raises no error.
    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(Anna(), lab::GetCatalog, lab::kExternalCatalogID))->IsEmpty());
}

TEST_P(LabFacadeTest, AttentionSignalsOfTheAskedCategoriesInForce)
{
    // The first entry spells out std::pair to fix the element type; the remaining braces convert
    // to it.
    for (const auto& [category, text] : {std::pair{"B", "Hepatitis B"}, {"P", "Gravid"}, {"A", "Allergy"}})
        test::SaveNewAttention(Anna(), {m_marta, m_primary, QString::fromLatin1(category), QString::fromLatin1(text)});
    // Same category as "Hepatitis B" but discontinued, so asking for B must return one signal and
    // not two.
    test::SaveDiscontinuedAttention(Anna(), m_annaUserId, {m_marta, m_primary, QStringLiteral("B"), QStringLiteral("Old")});
    const FacadeDataSet blood = FacadeProxy::Call(Anna(), lab::GetAttentionSignals, m_marta, m_primary, QStringLiteral("B"));
    EXPECT_EQ(Column(*blood, kText), QStringList({"Hepatitis B"}));
    // The letters are read as separate categories: "BP" finds the B and the P signal, and the one
    // in category A stays out.
    const FacadeDataSet both = FacadeProxy::Call(Anna(), lab::GetAttentionSignals, m_marta, m_primary, QStringLiteral("BP"));
    EXPECT_EQ(Column(*both, kCategory), QStringList({"B", "P"}));
}

TEST_P(LabFacadeTest, SignedOrdersAreTrackedUntilAnsweredOrRemoved)
{
    const int answered = SaveOrder({.sign = true});
    const int removed = SaveOrder({.sign = true});
    const int waiting = SaveOrder({.sign = true});
    // An unsigned order. It must be missing from both lists below.
    SaveOrder({});
    SaveResult(answered, {QStringLiteral("P-Glukos=5")});
    // The order was saved once, so its latest version is 1 and the request for version 2 is
    // refused. The same call with 1 then succeeds.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), lab::RemoveFromTracking, removed, 2); }), kNotLatestVersionCode);
    FacadeProxy::Call(Anna(), lab::RemoveFromTracking, removed, 1);
    const FacadeDataSet tracked = FacadeProxy::Call(Anna(), lab::GetOrdersToTrack, m_norrby, QStringLiteral(",CO,ACO,X,"));
    // Of the four orders one remains: the others are answered, removed and unsigned.
    EXPECT_EQ(Column(*tracked, kDataRowID), QStringList({QString::number(waiting)}));
    EXPECT_EQ(Column(*tracked, kPatientName), QStringList({"Öberg, Märta"}));
    // With an empty status string the answered order, status "CO", is listed beside the waiting
    // one. The removed and the unsigned order stay out here too.
    const FacadeDataSet all = FacadeProxy::Call(Anna(), lab::GetOpenOrders, m_norrby, QString());
    EXPECT_EQ(Column(*all, kResultStatus), QStringList({"", "CO"}));
}

TEST_P(LabFacadeTest, RecentEventsAndResultLinesOfTheCasebook)
{
    const int order = SaveOrder({.priority = QStringLiteral("S")});
    const int result = SaveResult(order, {QStringLiteral("P-Glukos=7.9"), QStringLiteral("B-Hb=140")});
    const FacadeDataSet events = FacadeProxy::Call(Anna(), lab::GetRecentEvents, m_marta, m_primary, 0);
    // Orders and results share one list, newest first, and the flag tells them apart: the result
    // saved last comes before its order.
    EXPECT_EQ(Column(*events, kIsResult), QStringList({"1", "0"}));
    EXPECT_EQ(Column(*events, kDataRowID), QStringList({QString::number(result), QString::number(order)}));
    // SaveResult() adds no sender row, hence the empty name for the result.
    EXPECT_EQ(Column(*events, kAddressName), QStringList({"", "Klinlab"}));
    // The last argument limits the number of rows. 0 sets no limit, as the two events above show,
    // 1 keeps one, and a negative value throws at the end of this test.
    EXPECT_EQ(FacadeProxy::Call(Anna(), lab::GetRecentEvents, m_marta, m_primary, 1)->RecordCount(), 1);
    const FacadeDataSet lines = FacadeProxy::Call(Anna(), lab::GetRecentResults, m_marta, m_primary, 0);
    EXPECT_EQ(Column(*lines, kAnalysis), QStringList({"P-Glukos", "B-Hb"}));
    EXPECT_ANY_THROW(FacadeProxy::Call(Anna(), lab::GetRecentResults, m_marta, m_primary, -1));
}

TEST_P(LabFacadeTest, TheUnitsResultsOfAPeriodAndOfADay)
{
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    const QDate today = QDate::currentDate();
    // The period includes its last day: a result saved today is found from yesterday to today, and
    // missing from a period that ended two days ago.
    const FacadeDataSet tracked = FacadeProxy::Call(Anna(), lab::GetResultsToTrack, m_norrby, today.addDays(-1), today);
    EXPECT_EQ(Column(*tracked, kDataRowID), QStringList({QString::number(result)}));
    EXPECT_EQ(Column(*tracked, kStatus), QStringList({"CO"}));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), lab::GetResultsToTrack, m_norrby, today.addDays(-9), today.addDays(-2))->IsEmpty());
    const FacadeDataSet day = FacadeProxy::Call(Anna(), lab::GetResultsOfDay, m_norrby, today);
    // The row names Anna, who saved the result, while its signer is empty.
    EXPECT_EQ(Column(*day, kUserID), QStringList({QString::number(m_annaUserId)}));
    EXPECT_EQ(Column(*day, QStringLiteral("SignedBy")), QStringList({""}));
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), lab::GetResultsOfDay, m_norrby, today); }), kNotUnitMemberCode);
}

TEST_P(LabFacadeTest, NoMessagesAndNoToSendEntriesForAFreshOrder)
{
    const int order = SaveOrder({});
    EXPECT_TRUE(FacadeProxy::Call(Anna(), lab::GetSentMessages, order)->IsEmpty());
    EXPECT_EQ(FacadeProxy::Call(Anna(), lab::GetToSendEntries, order), 0);
    // The operations for messages are built for a class id. Built with the lab's, they add to the
    // list that GetToSendEntries counts, which goes from 0 to 1.
    const DRMsgOutOperations msgOut(lab::kCoClass);
    FacadeProxy::Call(Anna(), msgOut.AddToSendList, order, QStringLiteral("Lab order to Klinlab"));
    EXPECT_EQ(FacadeProxy::Call(Anna(), lab::GetToSendEntries, order), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, LabFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
