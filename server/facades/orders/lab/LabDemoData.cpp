/*
 * Fills a database with laboratories, their catalogues, and orders with results for demonstration.
 * Constant tables hold the content, and LabDemo turns them into rows: laboratories first, then
 * catalogues for their ids, then the orders and results of a casebook it looks up. The casebook is
 * kept in members that the order and result writers read, and later steps overwrite those members
 * to move on to another patient, so the order of the calls matters. What is already there is
 * looked up before it is added, which lets the function run again on a filled database. The number
 * of additions is counted along the way and returned.
 */
#include "LabDemoData.h"

#include "Clock.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "LabRows.h"
#include "SqlQuery.h"

#include <QUuid>

#include <iterator>

namespace qor {

namespace {

using namespace LabFacade;
using namespace LabFacade::Fields;
using PrescriptionRows::FieldIndex;

// One row of the address register together with its role as a laboratory.
struct DemoLab {
    const char* name;
    const char* address1;
    const char* zipCode;
    const char* city;
    // Identifies the laboratory between runs: AddLabs looks an address up by this value alone, so
    // a changed name does not lead to a second address.
    const char* eid;
    // When true, the address gets the laboratory order message type, which LabCatalogs::Labs looks
    // for when it sets SendEnabled.
    bool takesOrders;
};

// Positions matter. AddLabDemoData gives catalogues to entries 0 and 1 and places the orders with
// entry 0, while AddLabs registers entry 2 as a laboratory with an external catalogue.
const DemoLab kLabs[] = {
    {"Klinisk kemi Norrby", "Labbvägen 2", "172 31", "Sundbyberg", "7350000000084", true},
    {"Mikrobiologen Solna", "Provgatan 9", "171 45", "Solna", "7350000000091", false},
    {"Regionlaboratoriet", "Centralvägen 1", "171 76", "Solna", "7350000000107", true},
};

// One analysis, used both for the catalogue rows and for the items of an order.
struct DemoAnalysis {
    const char* analysis;
    const char* specimen;
    const char* specimenCode;
    const char* unit;
    // A plain amount such as 45. The catalogue stores it times 10000, an order item as it stands.
    double cost;
    const char* externalCode;
    const char* category;
    // Goes with the category: analyses of the same category carry the same number.
    int termId;
};

// Other code picks entries by index: kFollowed uses 0, 4 and 1, the single orders use 1 to 4, and
// AddCatalog treats entry 1 and the last two specially. Add or move entries with those uses in
// mind.
const DemoAnalysis kChemistry[] = {
    {"B-Hemoglobin", "Blod", "B", "g/L", 45, "NPU02319", "Hematologi", 1},
    {"P-Glukos", "Plasma", "P", "mmol/L", 30, "NPU22089", "Kemi", 2},
    {"P-Kreatinin", "Plasma", "P", "µmol/L", 35, "NPU04998", "Kemi", 2},
    {"P-CRP", "Plasma", "P", "mg/L", 40, "NPU19748", "Kemi", 2},
    {"B-HbA1c", "Blod", "B", "mmol/mol", 60, "NPU27300", "Kemi", 2},
};

const DemoAnalysis kMicrobiology[] = {
    {"Urinodling", "Urin", "U", "", 120, "MIK001", "Odling", 3},
    {"Svalgodling", "Svalg", "SV", "", 110, "MIK002", "Odling", 3},
};

// An analysis followed at every visit: its result group and reference range.
struct DemoFollowed {
    const DemoAnalysis* analysis;
    // Number of the result group the line belongs to. AddResult writes group 1 for blood and group
    // 2 for plasma, so the number has to fit the analysis's specimen.
    int group;
    // The limits decide whether a value is marked as deviating, while the range text is only
    // written out, so the three must be kept in step. Both limits count as within the range.
    double low;
    double high;
    const char* range;
};

// The order here is also the order of the values in every DemoVisit: haemoglobin, HbA1c, glucose.
const DemoFollowed kFollowed[] = {
    {&kChemistry[0], 1, 117, 153, "117-153"},
    {&kChemistry[4], 1, 27, 42, "27-42"},
    {&kChemistry[1], 2, 4.0, 6.0, "4.0-6.0"},
};

// A diabetes check-up: the result's age in days and the value of each followed analysis.
struct DemoVisit {
    int daysAgo;
    // Sized by kFollowed. If that table grew, a visit without a value for the new entry would
    // still compile and hold 0 there.
    double values[std::size(kFollowed)];
};

// About every three months over two years, oldest first.
const DemoVisit kVisits[] = {
    {732, {131, 64, 9.1}}, {642, {127, 61, 8.6}}, {552, {114, 57, 7.8}}, {462, {119, 52, 7.0}}, {372, {126, 47, 6.2}},
    {282, {133, 41, 5.6}}, {192, {136, 44, 5.9}}, {102, {140, 50, 6.6}}, {12, {138, 58, 7.9}},
};

// The order texts of a check-up: its comment and the anamnesis.
struct DemoOrderTexts {
    const char* comment;
    const char* anamnesis;
};

const DemoOrderTexts kCheckUpTexts = {"Årskontroll", "Diabetes typ 2, metformin."};

// Søren's and Līga's check-up in their own casebooks, the texts in their edition's language.
struct DemoEditionCheckUp {
    DemoEdition edition;
    DemoOrderTexts texts;
    DemoVisit visit;
};

// Days and values are read as in kVisits: the Danish result is 20 days old and its order 22.
const DemoEditionCheckUp kEditionCheckUps[] = {
    {DemoEdition::Danish, {"Årskontrol", "Type 2-diabetes på metformin, forhøjet blodtryk."}, {20, {148, 52, 7.1}}},
    {DemoEdition::Latvian, {"Profilaktiskā pārbaude", "Migrēna; citu hronisku slimību nav."}, {16, {124, 33, 4.8}}},
};

// Days between a check-up's order and its result.
constexpr int kOrderToResultDays = 2;

// Holds the casebook that rows are written for. AddLabs must come before AddCatalog and
// AddOrdersAndResults, which need its ids, and FindCasebook must have returned true before any
// order is added.
class LabDemo {
public:
    explicit LabDemo(Database& database) : m_database(database), m_rows(database) {}

    // Adds the writer's own count to the one kept here, because rows go in by both ways. Exec
    // counts a statement once, so the insert that links a laboratory to every unit counts as one
    // addition.
    int Added() const { return m_rows.Added() + m_added; }

    // Returns the address ids in the order of kLabs, which is what callers index by.
    QList<int> AddLabs()
    {
        QList<int> ids;
        for (const DemoLab& lab : kLabs) {
            const QVariant id = m_rows.Ensure(QStringLiteral("SELECT address_id FROM addresses WHERE eid = :eid"),
                                              QStringLiteral(
                                                  "INSERT INTO addresses (name, address1, zip_code, city, country, eid, active) "
                                                  "VALUES (:name, :address1, :zip, :city, 'SE', :eid, TRUE)"),
                                              {{QStringLiteral("name"), Utf8(lab.name)},
                                               {QStringLiteral("address1"), Utf8(lab.address1)},
                                               {QStringLiteral("zip"), Utf8(lab.zipCode)},
                                               {QStringLiteral("city"), Utf8(lab.city)},
                                               {QStringLiteral("eid"), Utf8(lab.eid)}});
            // The laboratory row uses the address's id as its key. The unit links that follow are
            // added only while the laboratory has none at all, so a later run neither restores a
            // removed link nor links a unit created since.
            m_rows.Ensure(QStringLiteral("SELECT address_id FROM lab_laboratories WHERE address_id = :address"),
                          QStringLiteral("INSERT INTO lab_laboratories (address_id, active) VALUES (:address, TRUE)"),
                          {{QStringLiteral("address"), id}});
            // Every unit orders from the demo laboratories.
            if (m_rows
                    .Find(QStringLiteral("SELECT address_id FROM lab_unit_laboratories WHERE address_id = :address"),
                          {{QStringLiteral("address"), id}})
                    .isNull())
                Exec(QStringLiteral("INSERT INTO lab_unit_laboratories (unit_id, address_id) SELECT unit_id, ? FROM units"),
                     {id});
            // The second laboratory gets no message type, so the data shows both states of
            // SendEnabled.
            if (lab.takesOrders)
                m_rows.Ensure(QStringLiteral("SELECT address_id FROM address_message_types WHERE address_id = :address "
                                             "AND msg_type = :type"),
                              QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) "
                                             "VALUES (:address, :type)"),
                              {{QStringLiteral("address"), id}, {QStringLiteral("type"), QString(kLabOrderMessageType)}});
            ids << id.toInt();
        }
        m_rows.Ensure(QStringLiteral("SELECT eid FROM lab_external_catalogs WHERE eid = :eid"),
                      QStringLiteral("INSERT INTO lab_external_catalogs (eid) VALUES (:eid)"),
                      {{QStringLiteral("eid"), Utf8(kLabs[2].eid)}});
        return ids;
    }

    // The catalogue's id; its content is added with it only.
    template <size_t N>
    int AddCatalog(int addressId, const char* name, const DemoAnalysis (&analyses)[N])
    {
        // A catalogue is recognised by its name at this laboratory, so one of the same name at
        // another laboratory does not count as existing.
        const QVariantHash keys = {{QStringLiteral("address"), addressId}, {QStringLiteral("name"), Utf8(name)}};
        const QVariant existing = m_rows.Find(QStringLiteral(
                                                  "SELECT c.cat_id FROM lab_catalogs c JOIN lab_catalog_laboratories l "
                                                  "ON l.cat_id = c.cat_id WHERE l.address_id = :address AND c.name = :name"),
                                              keys);
        // Leaves a catalogue that is found as it is, including changes made to its content since.
        if (!existing.isNull())
            return existing.toInt();
        const int catId = Insert(QStringLiteral("INSERT INTO lab_catalogs (name, description, active) VALUES (?, ?, TRUE) "
                                                "RETURNING cat_id"),
                                 {Utf8(name), QStringLiteral("Analyses of %1").arg(Utf8(name))});
        Exec(QStringLiteral("INSERT INTO lab_catalog_laboratories (address_id, cat_id) VALUES (?, ?)"), {addressId, catId});
        // Several analyses share a specimen, so the names are collected to insert each one once:
        // the five chemistry analyses give two rows, Blod and Plasma. A second row of the same
        // name would make the catalogue's join list the analysis twice. The code comes from the
        // first analysis that names the specimen.
        QStringList specimens;
        for (const DemoAnalysis& analysis : analyses) {
            if (specimens.contains(Utf8(analysis.specimen)))
                continue;
            specimens << Utf8(analysis.specimen);
            Exec(QStringLiteral("INSERT INTO lab_specimens (cat_id, name, code) VALUES (?, ?, ?)"),
                 {catId, Utf8(analysis.specimen), Utf8(analysis.specimenCode)});
        }
        const char* const locations[] = {"Vårdcentral", "Hembesök"};
        // The code is the first three letters in upper case: Vårdcentral gives VÅR and Hembesök
        // gives HEM. AddOrder writes VÅR as a literal, so the two belong together.
        for (const char* location : locations)
            Exec(QStringLiteral("INSERT INTO lab_catalog_locations (cat_id, name, code) VALUES (?, ?, ?)"),
                 {catId, Utf8(location), Utf8(location).left(3).toUpper()});
        // Raised before use, so the analyses are numbered from 1 in table order.
        int sortNo = 0;
        for (const DemoAnalysis& analysis : analyses) {
            ++sortNo;
            // The cost goes in as ten-thousandths, 45 as 450000, and the catalogue's select
            // divides it back. The specimen is stored by name only; its code is in lab_specimens.
            Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, unit, cost, external_code, "
                                "description, result_only) VALUES (?, ?, ?, ?, ?, ?, ?, ?, FALSE)"),
                 {catId, sortNo, Utf8(analysis.analysis), Utf8(analysis.specimen), Utf8(analysis.unit),
                  qint64(analysis.cost * 10000), Utf8(analysis.externalCode), Utf8(analysis.analysis)});
            Exec(QStringLiteral("INSERT INTO lab_categories (cat_id, analysis, term_id, term_name) VALUES (?, ?, ?, ?)"),
                 {catId, Utf8(analysis.analysis), analysis.termId, Utf8(analysis.category)});
            // Each analysis is offered at both locations, which makes ten rows for the chemistry
            // catalogue.
            for (const char* location : locations)
                Exec(QStringLiteral("INSERT INTO lab_locations (cat_id, analysis, location) VALUES (?, ?, ?)"),
                     {catId, Utf8(analysis.analysis), Utf8(location)});
        }
        const int groupId = Insert(QStringLiteral("INSERT INTO lab_groups (cat_id, name, description, active, order_group, "
                                                  "result_group, sort_order) VALUES (?, ?, '', TRUE, TRUE, TRUE, 1) "
                                                  "RETURNING group_id"),
                                   {catId, QStringLiteral("Diabetes")});
        // Takes up to two analyses from the end of the table, the last one first. With five
        // entries, i = 0 gives index 4 and i = 1 gives index 3, numbered 1 and 2. The test against
        // N keeps the index from going below 0 for a table of one.
        for (int i = 0; i < int(N) && i < 2; ++i)
            Exec(QStringLiteral("INSERT INTO lab_group_members (group_id, cat_id, sort_no, analysis) VALUES (?, ?, ?, ?)"),
                 {groupId, catId, i + 1, Utf8(analyses[N - 1 - i].analysis)});
        const int fasting = Insert(QStringLiteral("INSERT INTO lab_addinfo_types (cat_id, name, code, info_type) "
                                                  "VALUES (?, 'Fastande', 'FAST', 'B') RETURNING info_type_id"),
                                   {catId});
        const int weight = Insert(QStringLiteral("INSERT INTO lab_addinfo_types (cat_id, name, code, info_type, limit_low, "
                                                 "limit_high, limit_unit) VALUES (?, 'Vikt', 'VIKT', 'V', '1', '300', 'kg') "
                                                 "RETURNING info_type_id"),
                                  {catId});
        // Both types are asked for by the second analysis of the table, glucose in the chemistry
        // catalogue. The test on N keeps index 1 within the array; a catalogue of a single
        // analysis would have the types without a link.
        for (const int type : {fasting, weight})
            if (N > 1)
                Exec(QStringLiteral("INSERT INTO lab_addinfo_analyses (cat_id, analysis, info_type_id) VALUES (?, ?, ?)"),
                     {catId, Utf8(analyses[1].analysis), type});
        return catId;
    }

    // Looks up the patient with the lowest id, the journal type, the unit and the owner that the
    // rows will carry. MIN and MAX over no rows give null, so an empty table shows up in the final
    // test just like a missing name. The owner is the newest user_data row of the login, not the
    // user id.
    bool FindCasebook()
    {
        m_patient = m_rows.Find(QStringLiteral("SELECT MIN(patient_id) FROM patients"), {});
        m_type = m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"), {});
        m_unit = m_rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :v"),
                             {{QStringLiteral("v"), Utf8("Vårdcentralen Norrby")}});
        m_owner = m_rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u "
                                             "ON u.user_id = d.user_id WHERE u.login_name = 'anna'"),
                              {});
        return !m_patient.isNull() && !m_type.isNull() && !m_unit.isNull() && !m_owner.isNull();
    }

    // A signed order of the followed analyses with its result at every check-up, and a newer
    // unsigned order.
    void AddOrdersAndResults(int labId)
    {
        // One existing order of any origin is enough to skip this whole step, so a second run does
        // not double the orders and a database already in use gets none.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM lab_orders")).ExecScalar().toInt() > 0)
            return;
        QList<const DemoAnalysis*> followed;
        for (const DemoFollowed& analysis : kFollowed)
            followed << analysis.analysis;
        // Runs through the results to give them distinct laboratory numbers, starting at 1.
        int number = 0;
        for (const DemoVisit& visit : kVisits) {
            // The order is dated two days before its result: for the visit of 732 days ago it is
            // 734 days old. Its id is needed by the result, so it is written first.
            const int order = AddOrder(labId, visit.daysAgo + kOrderToResultDays, true, followed);
            AddResult(labId, order, visit, ++number, {true, "CO"});
        }
        AddOrder(labId, 1, false, {&kChemistry[3]});
        // Changes m_patient and leaves it changed, so the orders of the first patient have to be
        // written before this call.
        AddOpenWork(labId);
        // The nine visits use numbers 1 to 9 and AddOpenWork uses 10. Passing 10 as the last
        // number used makes the first check-up here number 11.
        AddEditionCheckUps(labId, followed, int(std::size(kVisits)) + 1);
    }

private:
    // How far a result has come: whether it is signed, and the status written with it. Answered
    // check-ups use CO, the partial answer PA.
    struct ResultState {
        bool signedRow;
        const char* status;
    };

    // For the second patient the unit's tracking lists follow: a signed order waiting past its
    // days, one partly answered by today's unsigned result and one to be sampled next week.
    void AddOpenWork(int labId)
    {
        const QVariant second = m_rows.Find(QStringLiteral("SELECT MIN(patient_id) FROM patients WHERE patient_id > :first"),
                                            {{QStringLiteral("first"), m_patient}});
        // With only one patient in the database there is no open work to show, and the step is
        // left out.
        if (second.isNull())
            return;
        // Only the patient changes; journal type, unit and owner stay those of the first casebook.
        m_patient = second;
        AddOrder(labId, 4, true, {&kChemistry[2]});
        // Orders glucose and CRP. The result holds the followed analyses, which include glucose
        // but not CRP, so one item of the order stays unanswered.
        const int partly = AddOrder(labId, 1, true, {&kChemistry[1], &kChemistry[3]});
        AddResult(labId, partly, {0, {112, 49, 8.4}}, int(std::size(kVisits)) + 1, {false, "PA"});
        // Ordered today with a requested sample time seven days ahead; the other calls leave that
        // time out.
        AddOrder(labId, 0, true, {&kChemistry[4]}, Now().addDays(7));
    }

    // An answered check-up in each edition's casebook, numbered on from the last result's number.
    void AddEditionCheckUps(int labId, const QList<const DemoAnalysis*>& followed, int number)
    {
        for (const DemoEditionCheckUp& checkUp : kEditionCheckUps) {
            const DemoEditionCasebook casebook = FindEditionCasebook(m_database, checkUp.edition);
            // An edition without a complete casebook is passed over before the number is raised,
            // so it leaves no gap in the numbering.
            if (!casebook.IsComplete())
                continue;
            // Replaces the whole casebook and the texts, because AddOrder and AddResult read these
            // members instead of taking them as arguments. They are not restored afterwards, so an
            // order added later would land in the last edition's casebook.
            m_patient = casebook.patientId;
            m_type = casebook.casebook.journalTypeId;
            m_unit = casebook.casebook.unitId;
            m_owner = casebook.casebook.userDataId;
            m_texts = checkUp.texts;
            const int order = AddOrder(labId, checkUp.visit.daysAgo + kOrderToResultDays, true, followed);
            AddResult(labId, order, checkUp.visit, ++number, {true, "CO"});
        }
    }

    // Binds the values by position from 0, so the list must match the question marks of the
    // statement in number and order.
    void Exec(const QString& statement, const QVariantList& values)
    {
        SqlQuery query(m_database, statement);
        for (int i = 0; i < int(values.size()); ++i)
            query.Bind(i, values[i]);
        query.Exec();
        ++m_added;
    }

    // The key the insert returns.
    int Insert(const QString& statement, const QVariantList& values)
    {
        SqlQuery query(m_database, statement);
        for (int i = 0; i < int(values.size()); ++i)
            query.Bind(i, values[i]);
        ++m_added;
        return query.ExecScalar().toInt();
    }

    // Counts back from the current moment, so the time of day is kept and the data looks equally
    // recent whenever it is created.
    qint64 DaysAgo(int days) const { return WallClockMs(Now().addDays(-days)); }

    // Builds the columns that orders and results share, for version 1 of the row. The value of a
    // DataRowColumn is used as the position in the row, while the callers find their own fields by
    // name through FieldIndex and fill them in afterwards.
    DataRowValues CommonRow(const DataRowTable& table, int dataRowId, qint64 at, bool signedRow) const
    {
        DataRowValues row(table.FieldDefs().size());
        const auto set = [&](DataRowColumn column, const QVariant& value) { row[int(column)] = value; };
        set(DataRowColumn::DataRowID, dataRowId);
        set(DataRowColumn::Version, 1);
        set(DataRowColumn::PatientID, m_patient);
        set(DataRowColumn::JournalTypeID, m_type);
        set(DataRowColumn::UnitID, m_unit);
        set(DataRowColumn::OwnedBy, m_owner);
        set(DataRowColumn::DataDate, at);
        for (DataRowColumn flag : {DataRowColumn::UseTime, DataRowColumn::Private, DataRowColumn::Draft, DataRowColumn::Deleted})
            set(flag, false);
        set(DataRowColumn::Created, at);
        set(DataRowColumn::CreatedBy, m_owner);
        // A signed row is signed by its owner at the moment it was created. For an unsigned row
        // the three columns are left unset, which is what tells the two apart.
        if (signedRow) {
            set(DataRowColumn::SignedBy, m_owner);
            set(DataRowColumn::SignedDate, at);
            set(DataRowColumn::FirstSignedVersion, 1);
        }
        return row;
    }

    // Copies name and address into the order or result instead of referring to the register, so a
    // later change of the address does not alter what the row shows.
    void AddLabAddress(int dataRowId, int labId)
    {
        Exec(QStringLiteral("INSERT INTO lab_addresses (data_row_id, address_id, name, address1, address2, zip_code, city) "
                            "SELECT ?, address_id, name, address1, address2, zip_code, city FROM addresses "
                            "WHERE address_id = ?"),
             {dataRowId, labId});
    }

    // Writes an order for the current casebook and returns its data row id, by which a result
    // refers to it. The id from AddRow comes first, as the version, the address and the items all
    // carry it.
    int AddOrder(int labId, int daysAgo, bool signedRow, const QList<const DemoAnalysis*>& analyses,
                 const QDateTime& requestedSampleTime = {})
    {
        const DataRowTable& table = LabOrderTable();
        const int dataRowId = table.AddRow(m_database);
        DataRowValues row = CommonRow(table, dataRowId, DaysAgo(daysAgo), signedRow);
        // Sets a field by name. Below, an order older than seven days gets priority R and a newer
        // one S, so the check-ups get R and the open orders S. The tag is a new GUID for each
        // order, in braces and upper case.
        const auto set = [&](const QString& field, const QVariant& value) { row[FieldIndex(table.FieldDefs(), field)] = value; };
        set(kReferredBy, m_owner);
        set(kReplyTo, m_owner);
        set(kPriority, daysAgo > 7 ? QStringLiteral("R") : QStringLiteral("S"));
        set(kComment, Utf8(m_texts.comment));
        set(kReferralComment, QString());
        set(kAnamnesis, Utf8(m_texts.anamnesis));
        set(kTag, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        // The default argument is an invalid QDateTime, which leaves the column unset instead of
        // storing a made-up time.
        if (requestedSampleTime.isValid())
            set(kRequestedSampleTime, WallClockMs(requestedSampleTime));
        table.InsertVersion(m_database, row);
        ++m_added;
        AddLabAddress(dataRowId, labId);
        // The values follow the column order of OrderItems, with the version 1 as second value.
        // The last one is the item's position: the list's size is read before the item is
        // appended, so the first item gets 1.
        QList<LayoutValues> items;
        for (const DemoAnalysis* analysis : analyses)
            items << LayoutValues{dataRowId,
                                  1,
                                  Utf8(analysis->analysis),
                                  Utf8(analysis->specimen),
                                  Utf8(analysis->specimenCode),
                                  Utf8("Vårdcentral"),
                                  QStringLiteral("VÅR"),
                                  analysis->cost,
                                  Utf8(analysis->externalCode),
                                  QVariant(),
                                  int(items.size()) + 1};
        LabRows::OrderItems().Write(m_database, dataRowId, 1, items);
        m_added += int(items.size());
        return dataRowId;
    }

    // Writes a result that answers the given order: its version, the laboratory's address, two
    // groups and one line per followed analysis. The visit supplies both the age and the values.
    void AddResult(int labId, int order, const DemoVisit& visit, int number, const ResultState& state)
    {
        const int daysAgo = visit.daysAgo;
        const DataRowTable& table = LabResultTable();
        const int dataRowId = table.AddRow(m_database);
        DataRowValues row = CommonRow(table, dataRowId, DaysAgo(daysAgo), state.signedRow);
        // Sets a field by name. The laboratory number below joins the year of the result's date
        // and the number padded to four digits, so number 7 ends in 0007.
        const auto set = [&](const QString& field, const QVariant& value) { row[FieldIndex(table.FieldDefs(), field)] = value; };
        set(kOrderDataRowID, order);
        set(kLID, QStringLiteral("L-%1-%2").arg(Now().addDays(-daysAgo).date().year()).arg(number, 4, 10, QChar(u'0')));
        set(kPriority, QStringLiteral("R"));
        set(kStatus, QString::fromLatin1(state.status));
        set(kComment, QString());
        set(kReferredBy, m_owner);
        table.InsertVersion(m_database, row);
        ++m_added;
        AddLabAddress(dataRowId, labId);
        // The sample is dated one day before the result, which puts it between order and result
        // for a check-up: 14, 13 and 12 days ago for the latest visit.
        const qint64 sampled = DaysAgo(daysAgo + 1);
        // The third value is the group number that the lines below refer to through
        // DemoFollowed::group, so both groups must be written whatever kFollowed holds for them.
        LabRows::ResultGroups().Write(m_database, dataRowId, 1,
                                      {{dataRowId, 1, 1, Utf8("Blod"), Utf8("Vårdcentral"), QString(), sampled, DaysAgo(daysAgo)},
                                       {dataRowId, 1, 2, Utf8("Plasma"), Utf8("Vårdcentral"), QString(), sampled,
                                        DaysAgo(daysAgo)}});
        QList<LayoutValues> lines;
        for (int i = 0; i < int(std::size(kFollowed)); ++i) {
            const DemoFollowed& followed = kFollowed[i];
            const double value = visit.values[i];
            // The comparison marks a value outside the limits: haemoglobin 114 is below 117 and is
            // marked, while 117 itself would not be. The value is stored as text in its shortest
            // form, so 7.0 becomes "7".
            lines << LayoutValues{dataRowId,
                                  1,
                                  followed.group,
                                  Utf8(followed.analysis->analysis),
                                  Utf8(followed.analysis->externalCode),
                                  QString::number(value),
                                  Utf8(followed.analysis->unit),
                                  Utf8(followed.range),
                                  value < followed.low || value > followed.high,
                                  QStringLiteral("F"),
                                  QString(),
                                  QVariant(),
                                  QVariant(),
                                  QVariant()};
        }
        LabRows::ResultLines().Write(m_database, dataRowId, 1, lines);
        // Two groups and the lines; the version and the address were counted where they were
        // written.
        m_added += 2 + int(lines.size());
    }

    // Held by reference, so the database must outlive this object.
    Database& m_database;
    DemoWriter m_rows;
    int m_added = 0;
    // The casebook new rows belong to, null until FindCasebook has run and then replaced as the
    // later steps move to other patients.
    QVariant m_patient;
    QVariant m_type;
    QVariant m_unit;
    QVariant m_owner;
    // Starts with the Swedish texts; only the edition check-ups replace them.
    DemoOrderTexts m_texts = kCheckUpTexts;
};

} // namespace

// Adds the laboratories and their catalogues in any case, and the orders only when the casebook is
// found. The third laboratory gets no catalogue here because it is the one registered as keeping
// its own outside.
int AddLabDemoData(Database& database)
{
    LabDemo demo(database);
    const QList<int> labs = demo.AddLabs();
    demo.AddCatalog(labs[0], "Klinisk kemi", kChemistry);
    demo.AddCatalog(labs[1], "Mikrobiologi", kMicrobiology);
    if (demo.FindCasebook())
        demo.AddOrdersAndResults(labs[0]);
    return demo.Added();
}

} // namespace qor
