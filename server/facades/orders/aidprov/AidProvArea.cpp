/*
 * Connects the aid area to the server: it supplies the table migrations, binds the operation names
 * to their handlers and writes the demo data. Requests for sets go on to AidProvSets and those for
 * registers to AidRegisters, while the two prescription settings reads are answered here by
 * copying fields into a smaller layout. The demo path stores registers through
 * AidRegisters::AddRegister and then builds set versions directly on the data row table. It relies
 * on the migrations having run and on a demo casebook being there.
 */
#include "AidProvArea.h"

#include "AidProvSets.h"
#include "AidProvisions.h"
#include "AidRegisters.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "Dispatcher.h"
#include "PrescriptionRows.h"
#include "PrescriptionSettingsLookups.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

// The steps depend on their order: aid_articles must exist before the first one, and aid_registers
// comes before aid_register_articles, whose foreign key refers to it. The columns added to
// aid_articles are nullable, so rows already stored stay valid.
const QStringList kSchema = {
    QStringLiteral("ALTER TABLE aid_articles ADD COLUMN groupcode VARCHAR(7)"),
    QStringLiteral("ALTER TABLE aid_articles ADD COLUMN comment TEXT"),
    QStringLiteral("ALTER TABLE aid_articles ADD COLUMN strengthtext VARCHAR(50)"),
    QStringLiteral("ALTER TABLE aid_articles ADD COLUMN quantitytext VARCHAR(50)"),
    QStringLiteral("CREATE TABLE aid_registers (aid_prov_reg_id {id}, name VARCHAR(100) NOT NULL, "
                   "active BOOLEAN NOT NULL, reg_type VARCHAR(1) NOT NULL)"),
    // price: ten-thousandths of the currency.
    QStringLiteral("CREATE TABLE aid_register_articles (article_id {id}, "
                   "aid_prov_reg_id INTEGER NOT NULL REFERENCES aid_registers (aid_prov_reg_id), "
                   "name VARCHAR(100) NOT NULL, size VARCHAR(100), characteristic VARCHAR(100), "
                   "manufacturer VARCHAR(100), price BIGINT, articleno VARCHAR(10), description VARCHAR(100), "
                   "groupcode VARCHAR(7))"),
    QStringLiteral("CREATE INDEX aid_register_articles_by_register ON aid_register_articles (aid_prov_reg_id)"),
};

// Answers one row in either case: without prescriber settings the row holds an empty list, so a
// caller need not handle an empty recordset.
FacadeDataSet CentralPharmacyList(CallContext& context, int userId, int unitId)
{
    const FacadeDataSet settings = PrescriptionSettings::PrescriberSettings(context, userId, unitId);
    QString list;
    if (!settings->IsEmpty()) {
        settings->First();
        list = settings->FieldByName(kCentralPharmacyList).AsString();
    }
    return LayoutRowsToDataSet({{kCentralPharmacyList, FieldType::Memo}}, {{list}});
}

// Carries over four columns of each settings row; a patient without settings gives an empty
// recordset that still has the layout.
FacadeDataSet PatientPrescriptionInfo(CallContext& context, int patientId)
{
    const FacadeDataSet settings = PrescriptionSettings::PatientSettings(context, patientId);
    QList<LayoutValues> rows;
    // The values are matched to the layout below by position, so a field added or moved here must
    // change at the same place there.
    for (settings->First(); !settings->Eof(); settings->Next())
        rows << LayoutValues{settings->FieldByName(kPharmacyID).Value(), settings->FieldByName(kInformation).Value(),
                             settings->FieldByName(kLanguage).Value(), settings->FieldByName(kDeliveryLocation).Value()};
    return LayoutRowsToDataSet({{kPharmacyID, FieldType::Integer},
                                {kInformation, FieldType::String, 50},
                                {kLanguage, FieldType::String, 10},
                                {kDeliveryLocation, FieldType::String, 50}},
                               rows);
}

// Name, Size, Characteristic, Manufacturer, Price, ArticleNo, Description, GroupCode.
struct DemoArticle {
    const char* name;
    const char* size;
    const char* characteristic;
    const char* manufacturer;
    // In whole currency units, unlike the stored column; ArticleRows does the scaling.
    double price;
    // At most 10 characters, the width of the articleno column.
    const char* articleNo;
    const char* description;
    // At most 7 characters, the width of the groupcode column.
    const char* groupCode;
};

// The first entry is also the article of the demo aid set, so reordering the list changes that
// set.
const DemoArticle kDemoAids[] = {
    {"Teststickor glukos", "50 st", "För blodsockermätare", "Medilab AB", 289.50, "771234", "Förpackning om 50 stickor", "0906"},
    {"Lansetter", "100 st", "Tunna, 0,3 mm", "Medilab AB", 95.00, "771301", "Förpackning om 100 lansetter", "0906"},
    {"Inkontinensskydd, normal", "28 st", "Absorption 800 ml", "Vårdprodukter i Norr", 212.00, "772110", "Påse om 28 skydd",
     "0930"},
    {"Stödstrumpa, knä", "1 par", "Kompressionsklass 1", "Vårdprodukter i Norr", 340.00, "772511", "Ett par", "0406"},
};

// As above, the first entry doubles as the article of the demo provision set.
const DemoArticle kDemoProvisions[] = {
    {"Näringsdryck jordgubb", "4 x 200 ml", "1,5 kcal/ml", "Nutrimed", 118.00, "881002", "Fyra flaskor", "2401"},
    {"Näringsdryck choklad", "4 x 200 ml", "1,5 kcal/ml", "Nutrimed", 118.00, "881003", "Fyra flaskor", "2401"},
    {"Förtjockningsmedel", "225 g", "Pulver", "Nutrimed", 164.00, "881210", "Burk om 225 g", "2403"},
};

// Taking the array by reference lets N be deduced, so both demo lists fit whatever their length.
// The values must stand in the order AidRegisters::AddRegister reads them, positions 0 to 7, with
// the price scaled to ten-thousandths: 289.50 becomes 2895000. The cast drops any fraction left
// over, and the demo prices, all whole or half units, lose nothing by it.
template <std::size_t N>
QList<QList<QVariant>> ArticleRows(const DemoArticle (&articles)[N])
{
    QList<QList<QVariant>> rows;
    for (const DemoArticle& article : articles)
        rows << QList<QVariant>{QString::fromUtf8(article.name),
                                QString::fromUtf8(article.size),
                                QString::fromUtf8(article.characteristic),
                                QString::fromUtf8(article.manufacturer),
                                qint64(article.price * 10000),
                                QString::fromUtf8(article.articleNo),
                                QString::fromUtf8(article.description),
                                QString::fromUtf8(article.groupCode)};
    return rows;
}

// Holds the database and a DemoWriter on it for the length of one Add call. The database is kept
// by reference and must outlive the object.
class AidProvDemo {
public:
    explicit AidProvDemo(Database& database) : m_database(database), m_rows(database) {}

    // Answers 0 without writing when the demo casebook is missing or any register exists, so a
    // second run does not add the data twice.
    int Add()
    {
        // The casebook is tested first because it is dereferenced for the sets further down. A
        // null scalar means that aid_registers has no rows, as its id column is never null.
        const auto casebook = PrescriptionRows::FindDemoCasebook(m_rows);
        if (!casebook || !SqlQuery(m_database, QStringLiteral("SELECT aid_prov_reg_id FROM aid_registers")).ExecScalar().isNull())
            return 0;
        // Registers go in before the sets because each set header stores the id of its register.
        const int aids = AidRegisters::AddRegister(m_database, QStringLiteral("Hjälpmedel Norrby"), kAidRegType, true,
                                                   ArticleRows(kDemoAids));
        const int provisions = AidRegisters::AddRegister(m_database, QStringLiteral("Livsmedel Norrby"), kProvisionRegType, true,
                                                         ArticleRows(kDemoProvisions));
        // The two sets differ on purpose in state: the aid set is 40 days old and signed, the
        // provision set 2 days old and unsigned.
        AddSet(*casebook, kAidRegType, aids, kDemoAids[0], 2, 40, true);
        AddSet(*casebook, kProvisionRegType, provisions, kDemoProvisions[0], 3, 2, false);
        // Two registers, their articles and two sets: 2 + (4 + 3) + 2 = 11. The article counts
        // follow the arrays, but the two literals must be changed by hand when a register or set
        // is added.
        return 2 + int(std::size(kDemoAids) + std::size(kDemoProvisions)) + 2;
    }

private:
    // Writes version 1 of a set with one article row. It goes past AidProvSets::Save and its
    // checks, so the values given here must themselves keep the rules for register kind, article
    // name and sort order.
    void AddSet(const PrescriptionRows::DemoCasebook& casebook, const QString& regType, int registerId,
                const DemoArticle& article, int quantity, int daysAgo, bool sign)
    {
        const DataRowTable& table = AidProvisionTable();
        const int dataRowId = table.AddRow(m_database);
        const qint64 at = WallClockMs(Now().addDays(-daysAgo));
        // The values start out as those of a signed version, and an unsigned set is made by taking
        // the signature away again.
        DataRowValues values = PrescriptionRows::SignedDemoVersion(table, casebook, dataRowId, 1, at);
        // Looks the position up by field name, so the assignments below do not depend on the
        // column order of the table.
        const auto set = [&](const QString& field, const QVariant& value) {
            values[PrescriptionRows::FieldIndex(table.FieldDefs(), field)] = value;
        };
        // The three signature columns are cleared together; leaving one filled would give a
        // version that is partly signed.
        if (!sign) {
            values[int(DataRowColumn::SignedBy)] = QVariant();
            values[int(DataRowColumn::SignedDate)] = QVariant();
            values[int(DataRowColumn::FirstSignedVersion)] = QVariant();
        }
        set(kRegType, regType);
        set(kAidProvRegID, registerId);
        set(kSIL, false);
        set(kDeliveryType, QStringLiteral("P"));
        set(kFee, 0);
        set(kDone, false);
        set(kComment, QString());
        table.InsertVersion(m_database, values);
        // The first two fields, DataRowID and Version, are dropped because StoreItems takes them
        // as arguments. The rest is the layout that the item table in AidProvSets.cpp is built on.
        const QList<FieldDef> layout = AidItemFields().mid(2);
        // Starts with an empty value for each field, so those not set below are stored as null.
        LayoutValues item(layout.size());
        const auto setItem = [&](const QString& field, const QVariant& value) {
            item[PrescriptionRows::FieldIndex(layout, field)] = value;
        };
        setItem(kSortOrder, 1);
        setItem(kName, QString::fromUtf8(article.name));
        setItem(kArticleNo, QString::fromUtf8(article.articleNo));
        setItem(kSize, QString::fromUtf8(article.size));
        setItem(kCharacteristic, QString::fromUtf8(article.characteristic));
        setItem(kGroupCode, QString::fromUtf8(article.groupCode));
        setItem(kQuantity, quantity);
        setItem(kDispenses, 1);
        setItem(kInterval, 0);
        setItem(kBenefit, true);
        setItem(kSubstitute, false);
        // The row id and version 1 must match the header version inserted above, or
        // AidProvSets::Get would find the header without its article.
        AidProvSets::StoreItems(m_database, dataRowId, 1, {item});
    }

    Database& m_database;
    DemoWriter m_rows;
};

} // namespace

// The description column of aid_registers comes only with version 2, as kSchema creates the table
// without it. Code that reads the column therefore needs both steps applied.
QList<Migration> AidProvMigrations()
{
    return {{QStringLiteral("aidprov"), 1, QStringLiteral("aid article columns, article registers"), kSchema, {}},
            {QStringLiteral("aidprov"),
             2,
             QStringLiteral("article register descriptions"),
             {QStringLiteral("ALTER TABLE aid_registers ADD COLUMN description TEXT")},
             {}}};
}

// The second argument of each registration states which callers may reach the operation. Handlers
// whose signature already fits are passed as they are, and the others are wrapped in a lambda.
void RegisterAidProvFacade(Dispatcher& dispatcher)
{
    using AidRegisters::SearchField;
    dispatcher.Register(GetAidProv, FacadeCaller::UnitData, AidProvSets::Get);
    // The wrapper drops the context, which New does not take.
    dispatcher.Register(GetNewAidProv, FacadeCaller::AnyUser, [](CallContext&) { return AidProvSets::New(); });
    dispatcher.Register(GetAidProvVersion, FacadeCaller::UnitData, AidProvSets::GetVersion);
    dispatcher.Register(GetAidProvList, FacadeCaller::UnitData, AidProvSets::List);
    dispatcher.Register(GetAidProvLatest, FacadeCaller::UnitData, AidProvSets::Latest);
    // The recordsets arrive as handles, while Save works on the data sets themselves, so both are
    // dereferenced here.
    dispatcher.Register(SaveAidProv, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& header, const FacadeDataSet& items) {
                            return AidProvSets::Save(context, *header, *items);
                        });
    dispatcher.Register(SignAidProv, FacadeCaller::UnitData, AidProvSets::Sign);
    dispatcher.Register(GetAidProvRegisters, FacadeCaller::AnyUser, AidRegisters::Registers);
    // The three searches share one implementation. Each wrapper fixes the column, so the caller
    // supplies only the register and the pattern and never a column name.
    dispatcher.Register(SearchArticlesByName, FacadeCaller::AnyUser,
                        [](CallContext& context, int registerId, const QString& pattern) {
                            return AidRegisters::Search(context, SearchField::Name, registerId, pattern);
                        });
    dispatcher.Register(SearchArticlesByArticleNo, FacadeCaller::AnyUser,
                        [](CallContext& context, int registerId, const QString& pattern) {
                            return AidRegisters::Search(context, SearchField::ArticleNo, registerId, pattern);
                        });
    dispatcher.Register(SearchArticlesByGroupCode, FacadeCaller::AnyUser,
                        [](CallContext& context, int registerId, const QString& pattern) {
                            return AidRegisters::Search(context, SearchField::GroupCode, registerId, pattern);
                        });
    dispatcher.Register(GetPatientPrescriptionInfo, FacadeCaller::AnyUser, PatientPrescriptionInfo);
    dispatcher.Register(GetCentralPharmacyList, FacadeCaller::UnitData, CentralPharmacyList);
}

int AddAidProvDemoData(Database& database)
{
    return AidProvDemo(database).Add();
}

} // namespace qor
