/*
 * Tests the facade with which a prescriber writes, versions, signs and lists sets of aids or
 * provisions, and searches the registers for articles. A set is a header row with a data set of
 * article rows; the helpers fill both as an editor would and save them in one call, which answers
 * the set's id. The tests then read the set back by id, by version or through the patient's list.
 * Refusals are checked by error code, mostly followed by a read that shows nothing changed.
 */
#include "AidProvArea.h"
#include "AidProvFacade.h"
#include "AidProvSets.h"
#include "AidRegisters.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PrescriptionWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;
using test::FacadeErrorCodeOf;

// Adds an aid register with two articles and an empty provision register to the prescription
// world. The helpers save as Anna unless a session is given.
class AidProvFacadeTest : public test::PrescriptionWorld {
protected:
    QList<Migration> Migrations() const override { return PrescriptionWorld::Migrations() + AidProvMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionWorld::RegisterFacades(dispatcher);
        RegisterAidProvFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionWorld::SetUp();
        // Without this the registers would be added even when the base SetUp has skipped the test.
        if (IsSkipped())
            return;
        // Values in the order of RegisterArticleFields; the price is raw currency with four
        // decimals, so 2895000 is 289.50. Test strips go in before Lancets, which makes sorting by
        // name visible in the search test.
        m_aids = AidRegisters::AddRegister(
            Db(), QStringLiteral("Aids Norrby"), kAidRegType, true,
            {{QStringLiteral("Test strips"), QStringLiteral("50 pcs"), QStringLiteral("Glucose"), QStringLiteral("Medilab"),
              qint64(2895000), QStringLiteral("771234"), QStringLiteral("Box of 50"), QStringLiteral("0906")},
             {QStringLiteral("Lancets"), QStringLiteral("100 pcs"), QStringLiteral("Thin"), QStringLiteral("Medilab"),
              qint64(950000), QStringLiteral("771301"), QStringLiteral("Box of 100"), QStringLiteral("0907")}});
        m_food = AidRegisters::AddRegister(Db(), QStringLiteral("Food Norrby"), kProvisionRegType, false, {});
    }

    // One article row as a test writes it. An empty group code or comment is left unset in the row
    // instead of being stored as empty text.
    struct Article {
        QString name;
        int sortOrder = 1;
        QString groupCode = {};
        QString comment = {};
    };
    // Describes a whole set. The defaults make a valid unsigned aid set apart from the articles,
    // so a test names just what it is about.
    struct Set {
        QList<Article> articles;
        QString regType = kAidRegType;
        int registerId = -1; // -1: the aid register
        bool sign = false;
        QDateTime dataDate = {};
    };

    // A new set as the editor fills it.
    void FillNew(DataSet& header, DataSet& items, const Set& set) const
    {
        header.Append();
        header.FieldByName(kPatientID).SetAsInteger(m_marta);
        header.FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        header.FieldByName(kUnitID).SetAsInteger(m_norrby);
        header.FieldByName(kOwnedBy).SetAsInteger(m_annaDataId);
        // Without a valid date the field keeps what GetNewAidProv gave it.
        if (set.dataDate.isValid())
            header.FieldByName(kDataDate).SetAsDateTime(set.dataDate);
        // Filling in the signer on the header is how a set is signed in the same call that saves
        // it.
        if (set.sign)
            header.FieldByName(kSignedBy).SetAsInteger(m_annaDataId);
        header.FieldByName(kRegType).SetAsString(set.regType);
        // A negative id stands for the aid register, also when the kind is provisions. 0 is passed
        // on as it is and makes a set without a register.
        header.FieldByName(kAidProvRegID).SetAsInteger(set.registerId < 0 ? m_aids : set.registerId);
        header.FieldByName(kDeliveryType).SetAsString(QStringLiteral("P"));
        header.FieldByName(kDone).SetAsBoolean(false);
        // The header row is posted before the article rows are filled; both are still local until
        // SaveAidProv.
        header.Post();
        FillItems(items, set.articles);
    }
    static void FillItems(DataSet& items, const QList<Article>& articles)
    {
        // Rows are appended in the order given and the sort order is not corrected, so that a test
        // can send duplicates or 0.
        for (const Article& article : articles) {
            items.Append();
            items.FieldByName(kSortOrder).SetAsInteger(article.sortOrder);
            items.FieldByName(kName).SetAsString(article.name);
            items.FieldByName(kQuantity).SetAsInteger(2);
            items.FieldByName(kDispenses).SetAsInteger(1);
            if (!article.groupCode.isEmpty())
                items.FieldByName(kGroupCode).SetAsString(article.groupCode);
            if (!article.comment.isEmpty())
                items.FieldByName(kComment).SetAsString(article.comment);
            items.Post();
        }
    }

    int SaveNew(const Set& set, const FacadeSession& session)
    {
        // The call answers the header and the article rows as two sets, which go back together in
        // SaveAidProv.
        auto [header, items] = FacadeProxy::Call(session, GetNewAidProv);
        FillNew(*header, *items, set);
        return FacadeProxy::Call(session, SaveAidProv, *header, *items);
    }
    int SaveNew(const Set& set) { return SaveNew(set, Anna()); }

    // "SortOrder Name" of the article rows.
    static QStringList Names(DataSet& items)
    {
        QStringList names;
        for (items.First(); !items.Eof(); items.Next())
            names << QStringLiteral("%1 %2")
                         .arg(items.FieldByName(kSortOrder).AsInteger())
                         .arg(items.FieldByName(kName).AsString());
        return names;
    }

    // Saves the newest version of the set again with these articles.
    void SaveArticles(int dataRowId, const QList<Article>& articles, const std::function<void(DataSet&)>& edit = {})
    {
        auto [header, items] = FacadeProxy::Call(Anna(), GetAidProv, dataRowId);
        header->First();
        header->Edit();
        header->FieldByName(kComment).SetAsString(QStringLiteral("Next version"));
        // Runs between Edit() and Post(): the callback may set header fields but must not post the
        // row itself.
        if (edit)
            edit(*header);
        header->Post();
        // Deletes from the front until the set is empty, so the save carries the old rows as
        // deleted and the given articles as new ones.
        while (!items->IsEmpty()) {
            items->First();
            items->Delete();
        }
        FillItems(*items, articles);
        FacadeProxy::Call(Anna(), SaveAidProv, *header, *items);
    }

    int m_aids = 0;
    int m_food = 0;
};

TEST_P(AidProvFacadeTest, EachVersionKeepsItsArticleRows)
{
    const int id = SaveNew(
        {.articles = {{QStringLiteral("Test strips"), 1, QStringLiteral("0906"), QStringLiteral("Before meals")},
                      {QStringLiteral("Lancets"), 2}}});
    // Lancets move from sort order 2 to 1, the place that Test strips had in version 1. This works
    // because the old rows are given up in the same save.
    SaveArticles(id, {{QStringLiteral("Lancets"), 1}});

    auto [header, items] = FacadeProxy::Call(Anna(), GetAidProv, id);
    EXPECT_EQ(Value(*header, kVersion).toInt(), 2);
    EXPECT_EQ(Value(*header, kRegType).toString(), kAidRegType);
    EXPECT_EQ(Value(*header, kAidProvRegID).toInt(), m_aids);
    // Reading by id gives the newest version: Test strips are gone from it.
    EXPECT_EQ(Names(*items), QStringList{QStringLiteral("1 Lancets")});

    // Version 1 still has both rows with their old sort order, group code and comment, so saving
    // version 2 has not touched them.
    auto [first, firstItems] = FacadeProxy::Call(Anna(), GetAidProvVersion, id, 1);
    EXPECT_EQ(Names(*firstItems), (QStringList{QStringLiteral("1 Test strips"), QStringLiteral("2 Lancets")}));
    firstItems->First();
    EXPECT_EQ(firstItems->FieldByName(kGroupCode).AsString(), QStringLiteral("0906"));
    EXPECT_EQ(firstItems->FieldByName(kComment).AsString(), QStringLiteral("Before meals"));
    // The article rows carry the id of the set they belong to, also in an old version.
    EXPECT_EQ(firstItems->FieldByName(kDataRowID).AsInteger(), id);
}

TEST_P(AidProvFacadeTest, RefusesSetsItCannotStore)
{
    struct Case {
        const char* what;
        Set set;
        int code;
    };
    // Each case breaks one rule and leaves the rest valid, so the code tells which check refused
    // it. A name of a single space counts as missing, and sort orders must be unique and above 0.
    // The register has to exist and be of the set's kind: m_food holds provisions while the set
    // keeps the default kind for aids.
    const Case cases[] = {
        {"no article", {.articles = {}}, kAidNoArticleCode},
        {"article without name", {.articles = {{QStringLiteral(" ")}}}, kAidArticleNameCode},
        {"sort order twice", {.articles = {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 1}}}, kAidSortOrderCode},
        {"sort order 0", {.articles = {{QStringLiteral("A"), 0}}}, kAidSortOrderCode},
        {"unknown kind", {.articles = {{QStringLiteral("A")}}, .regType = QStringLiteral("X")}, kAidRegTypeCode},
        {"register of provisions for aids", {.articles = {{QStringLiteral("A")}}, .registerId = m_food}, kAidRegisterCode},
        {"unknown register", {.articles = {{QStringLiteral("A")}}, .registerId = 9999}, kAidRegisterCode},
    };
    for (const Case& c : cases) {
        // Names the case in the failure message, as all of them fail on the same line.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FacadeErrorCodeOf([&] { SaveNew(c.set); }), c.code);
    }
    // An empty list shows that none of the refused sets left a header or an article behind.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetAidProvList, m_marta, m_primary)->RecordCount(), 0);
}

TEST_P(AidProvFacadeTest, NoArticleIsRefusedWithItsText)
{
    // The text is checked as well as the code, because the message itself has to reach the caller.
    const EOleException error = test::CallError([&] { SaveNew({.articles = {}}); });
    EXPECT_TRUE(error.Message().contains(QStringLiteral("No article found"))) << error.Message().toStdString();
}

TEST_P(AidProvFacadeTest, StoredSetKeepsItsRegisterKind)
{
    const int id = SaveNew({.articles = {{QStringLiteral("Test strips")}}});
    // The set was saved without touching kSIL; turning it on counts as a change of kind, just as
    // going from aids to provisions does below.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  SaveArticles(id, {{QStringLiteral("Test strips")}},
                               [](DataSet& header) { header.FieldByName(kSIL).SetAsBoolean(true); });
              }),
              kAidKindChangedCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  SaveArticles(id, {{QStringLiteral("Test strips")}},
                               [](DataSet& header) { header.FieldByName(kRegType).SetAsString(kProvisionRegType); });
              }),
              kAidKindChangedCode);
    // Still version 1: neither refused save has stored a new version.
    EXPECT_EQ(Value(*std::get<0>(FacadeProxy::Call(Anna(), GetAidProv, id)), kVersion).toInt(), 1);
}

TEST_P(AidProvFacadeTest, DeletedSetKeepsItsArticlesAndLeavesTheList)
{
    const int id = SaveNew({.articles = {{QStringLiteral("Test strips")}}});
    auto [header, items] = FacadeProxy::Call(Anna(), GetAidProv, id);
    header->First();
    // The header alone is deleted; the article rows are sent back unchanged.
    header->Delete();
    FacadeProxy::Call(Anna(), SaveAidProv, *header, *items);

    // Deleting marks the set. It can still be read by its id, with its articles, but no longer
    // shows in the patient's list.
    auto [deleted, deletedItems] = FacadeProxy::Call(Anna(), GetAidProv, id);
    EXPECT_TRUE(Value(*deleted, QStringLiteral("Deleted")).toBool());
    EXPECT_EQ(Names(*deletedItems), QStringList{QStringLiteral("1 Test strips")});
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetAidProvList, m_marta, m_primary)->RecordCount(), 0);
}

TEST_P(AidProvFacadeTest, ListAndLatestGiveOneLinePerArticleNewestSetFirst)
{
    // Fixed dates a month apart, so that the order of the list does not hang on how fast the two
    // saves follow each other.
    const QDateTime older(QDate(2026, 1, 5), QTime(9, 0));
    const QDateTime newer(QDate(2026, 2, 5), QTime(9, 0));
    const int first = SaveNew(
        {.articles = {{QStringLiteral("Test strips"), 1}, {QStringLiteral("Lancets"), 2}}, .dataDate = older});
    // A provision without a register: 0 is stored and comes back as 0 in the list.
    const int second = SaveNew({.articles = {{QStringLiteral("Drink"), 1, QStringLiteral("2401")}},
                                .regType = kProvisionRegType,
                                .registerId = 0,
                                .dataDate = newer});

    const FacadeDataSet list = FacadeProxy::Call(Anna(), GetAidProvList, m_marta, m_primary);
    EXPECT_EQ(Column(*list, kName),
              (QStringList{QStringLiteral("Drink"), QStringLiteral("Test strips"), QStringLiteral("Lancets")}));
    // A set with two articles takes two lines, and both carry its id. The newer set comes first,
    // and within a set the lines follow the sort order.
    EXPECT_EQ(Column(*list, kDataRowID), (QStringList{QString::number(second), QString::number(first), QString::number(first)}));
    EXPECT_EQ(Column(*list, kRegType), (QStringList{QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("A")}));
    EXPECT_EQ(Column(*list, kSortOrder), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    // The group codes that were left unset read as empty text.
    EXPECT_EQ(Column(*list, kGroupCode), (QStringList{QStringLiteral("2401"), QString(), QString()}));
    EXPECT_EQ(Column(*list, kAidProvRegID), (QStringList{QStringLiteral("0"), QString::number(m_aids), QString::number(m_aids)}));

    // The limit counts article lines and not sets: 2 gives Drink and the first article of the
    // older set, and leaves out Lancets.
    const FacadeDataSet latest = FacadeProxy::Call(Anna(), GetAidProvLatest, m_marta, m_primary, 2);
    EXPECT_EQ(Column(*latest, kName), (QStringList{QStringLiteral("Drink"), QStringLiteral("Test strips")}));
    // A negative limit is refused as a protocol violation.
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Anna(), GetAidProvLatest, m_marta, m_primary, -1); }).ErrorCode(),
              kFacadeProtocolViolation);
}

TEST_P(AidProvFacadeTest, SavingAndSigningFollowTheCasebookRights)
{
    const int signedOnSave = SaveNew({.articles = {{QStringLiteral("Test strips")}}, .sign = true});
    // The signer is stored with the save itself; no separate SignAidProv call is needed.
    EXPECT_EQ(Value(*std::get<0>(FacadeProxy::Call(Anna(), GetAidProv, signedOnSave)), kSignedBy).toInt(), m_annaDataId);

    const int id = SaveNew({.articles = {{QStringLiteral("Lancets")}}});
    // The second way to sign: save first, then sign version 1. The header then reports 1 as its
    // first signed version.
    FacadeProxy::Call(Anna(), SignAidProv, id, 1);
    EXPECT_EQ(Value(*std::get<0>(FacadeProxy::Call(Anna(), GetAidProv, id)), kFirstSignedVersion).toInt(), 1);

    // Söderby only reads "Primary care".
    EXPECT_EQ(FacadeErrorCodeOf([&] { SaveNew({.articles = {{QStringLiteral("Lancets")}}}, Bo()); }), 242);
    // Bo may read both of Anna's sets. The count of 2 also shows that the refused save stored
    // nothing.
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetAidProvList, m_marta, m_primary)->RecordCount(), 2);
}

TEST_P(AidProvFacadeTest, SearchFindsTheRegistersArticlesByEachField)
{
    struct Case {
        // A reference to the facade operation, so that one loop can run the three searches; they
        // must share one type for this to compile.
        const decltype(SearchArticlesByName)& op;
        QString pattern;
        QStringList names;
    };
    // The pattern has to cover the whole value: "7713%" finds 771301 but not 771234, and "test%"
    // finds "Test strips" whatever the case. "0906" has no wildcard and matches that code alone.
    // Where both articles match, they come by name.
    const Case cases[] = {
        {SearchArticlesByName, QStringLiteral("test%"), {QStringLiteral("Test strips")}},
        {SearchArticlesByName, QStringLiteral("%"), {QStringLiteral("Lancets"), QStringLiteral("Test strips")}},
        {SearchArticlesByArticleNo, QStringLiteral("7713%"), {QStringLiteral("Lancets")}},
        {SearchArticlesByGroupCode, QStringLiteral("0906"), {QStringLiteral("Test strips")}},
        {SearchArticlesByGroupCode, QStringLiteral("09%"), {QStringLiteral("Lancets"), QStringLiteral("Test strips")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), c.op, m_aids, c.pattern), kName), c.names);
    }
    const FacadeDataSet strips = FacadeProxy::Call(Anna(), SearchArticlesByArticleNo, m_aids, QStringLiteral("771234"));
    strips->First();
    // The raw 2895000 from SetUp divided by 10000.
    EXPECT_DOUBLE_EQ(strips->FieldByName(kPrice).AsCurrency(), 289.5);
    EXPECT_EQ(strips->FieldByName(kManufacturer).AsString(), QStringLiteral("Medilab"));
    // Even "%" finds nothing in a register without articles.
    EXPECT_EQ(FacadeProxy::Call(Anna(), SearchArticlesByName, m_food, QStringLiteral("%"))->RecordCount(), 0);

    const FacadeDataSet registers = FacadeProxy::Call(Anna(), GetAidProvRegisters);
    EXPECT_EQ(Column(*registers, kName), (QStringList{QStringLiteral("Aids Norrby"), QStringLiteral("Food Norrby")}));
    // The inactive register is listed too; the caller tells it apart by this field.
    EXPECT_EQ(Column(*registers, kActive), (QStringList{QStringLiteral("True"), QStringLiteral("False")}));
}

TEST_P(AidProvFacadeTest, PatientInfoAndCentralPharmaciesComeFromThePrescriptionSettings)
{
    const int pharmacy = AddPharmacy(QStringLiteral("Central"), QStringLiteral("7350000000077"));
    // The settings are written straight to the tables, so the test depends on no other facade for
    // storing them.
    SqlQuery(Db(), QStringLiteral("INSERT INTO presc_patient_settings (patient_id, information, pharmacy_id) "
                                  "VALUES (:patient, 'Ring first', :pharmacy)"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("pharmacy"), pharmacy)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO presc_prescriber_settings (user_id, unit_id, central_pharmacy_list) "
                                  "VALUES (:user, :unit, :list)"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Bind(QStringLiteral("unit"), m_norrby)
        .Bind(QStringLiteral("list"), QString::number(pharmacy))
        .Exec();

    const FacadeDataSet info = FacadeProxy::Call(Anna(), GetPatientPrescriptionInfo, m_marta);
    EXPECT_EQ(Value(*info, kPharmacyID).toInt(), pharmacy);
    EXPECT_EQ(Value(*info, kInformation).toString(), QStringLiteral("Ring first"));
    // A patient without a settings row gives an empty set and not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientPrescriptionInfo, m_karl)->RecordCount(), 0);

    EXPECT_EQ(Value(*FacadeProxy::Call(Anna(), GetCentralPharmacyList, m_annaUserId, m_norrby), kCentralPharmacyList).toString(),
              QString::number(pharmacy));
    // Bo has no settings row for the unit, and the list then reads as empty text.
    EXPECT_EQ(Value(*FacadeProxy::Call(Anna(), GetCentralPharmacyList, m_boUserId, m_norrby), kCentralPharmacyList).toString(),
              QString());
    // Anna's own user id does not help here: asking for another unit than Norrby is refused with
    // 244.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetCentralPharmacyList, m_annaUserId, m_soderby); }), 244);
}

INSTANTIATE_TEST_SUITE_P(Backends, AidProvFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
