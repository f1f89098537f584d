/*
 * Stores and reads versioned prescriptions, each made of a head row and two sets of child rows,
 * drugs and articles. PrescriptionEngine handles the head row, while the children lie in tables of
 * their own under the head's DataRowID and Version, so a save writes a full set of children for
 * the version it creates. An article is tied to its drug by an equal SortOrder. Saving depends on
 * its order: check the children, save the head to learn id and version, then check medications,
 * set the tag, store the children and sign. The line queries read the newest versions across a
 * casebook, with one line per drug.
 */
#include "Prescriptions.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "Medications.h"
#include "NoteChildRows.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>
#include <QUuid>

namespace qor {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;
using PrescriptionRows::DeltaRowValues;

// The fields after DataRowID and Version, which the child tables store.
constexpr int kKeyFields = 2;

// Derives the column names from the layout, in the same order: SortOrder is stored in sortorder. A
// field added to a child layout therefore needs a column of its lower-cased name in the table.
QStringList ColumnsOf(const QList<FieldDef>& fields)
{
    QStringList columns;
    for (const FieldDef& field : fields)
        columns << field.name.toLower();
    return columns;
}

// Built on first use and shared by later calls. The two key fields are cut from the layout,
// because Read and Insert get DataRowID and Version as arguments of their own.
const NoteChildTable& DrugTable()
{
    static const QList<FieldDef> fields = DrugRowFields().mid(kKeyFields);
    static const NoteChildTable table(QStringLiteral("presc_drug_rows"), fields, ColumnsOf(fields), 1,
                                      QStringLiteral("sortorder"));
    return table;
}

// Several articles may share the sort order of one drug, so article_id is needed to give them a
// fixed order.
const NoteChildTable& ArticleTable()
{
    static const QList<FieldDef> fields = ArticleRowFields().mid(kKeyFields);
    static const NoteChildTable table(QStringLiteral("presc_articles"), fields, ColumnsOf(fields), 1,
                                      QStringLiteral("sortorder, article_id"));
    return table;
}

// A child table's rows of the version, with the version's DataRowID and Version in front.
QList<LayoutValues> WithKey(const QList<LayoutValues>& rows, int dataRowId, int version)
{
    QList<LayoutValues> keyed;
    // The key is put back in front: for row 12, version 3, stored values {1, X} become {12, 3, 1,
    // X}, which fits the full layout again.
    for (const LayoutValues& row : rows)
        keyed << (LayoutValues{dataRowId, version} + row);
    return keyed;
}

// Takes over the head data set and passes it on. An empty head gives empty child sets that still
// have their layouts.
PrescriptionRecordsets WithChildren(Database& database, FacadeDataSet prescription)
{
    QList<LayoutValues> drugs;
    QList<LayoutValues> articles;
    if (!prescription->IsEmpty()) {
        prescription->First();
        // Id and version are taken from the head that was read, so the children match the version
        // the engine delivered even when the caller named none.
        const int dataRowId = prescription->FieldByName(kDataRowID).AsInteger();
        const int version = prescription->FieldByName(kVersion).AsInteger();
        drugs = WithKey(DrugTable().Read(database, dataRowId, version), dataRowId, version);
        articles = WithKey(ArticleTable().Read(database, dataRowId, version), dataRowId, version);
    }
    return {std::move(prescription), LayoutRowsToDataSet(DrugRowFields(), drugs),
            LayoutRowsToDataSet(ArticleRowFields(), articles)};
}

// A null sort order would turn into 0 here, so the checks test child[0] for null before they rely
// on this value.
int SortOrderOf(const LayoutValues& child)
{
    return child[0].toInt(); // SortOrder leads both child layouts
}

// Needs nothing from the database, so Save can run it before anything is written. An empty list
// passes.
void CheckDrugRows(const QList<LayoutValues>& drugs)
{
    if (drugs.size() > kMaxDrugRows)
        throw FacadeError(kTooManyDrugRowsCode, QStringLiteral("A prescription holds at most %1 drugs").arg(kMaxDrugRows));
    // The position within the stored layout, without the key fields, because that is how Save
    // reads the rows.
    const int name = PrescriptionRows::FieldIndex(DrugTable().Fields(), kName);
    QSet<int> sortOrders;
    for (const LayoutValues& drug : drugs) {
        // A name of mere spaces counts as missing.
        if (drug[0].isNull() || drug[name].toString().trimmed().isEmpty())
            throw FacadeError(kDrugRowRefusedCode, QStringLiteral("A drug row needs a name and a sort order of its own"));
        // Articles find their drug by this number, so it must be unique. Sort orders 1, 2, 2 are
        // refused at the third row; gaps such as 1, 5 are accepted.
        if (sortOrders.contains(SortOrderOf(drug)))
            throw FacadeError(kDrugRowRefusedCode, QStringLiteral("A drug row needs a name and a sort order of its own"));
        sortOrders.insert(SortOrderOf(drug));
    }
}

// With drugs 1 and 2, articles numbered 1, 1 and 2 pass and an article numbered 3 is refused. A
// drug without articles is fine.
void CheckArticles(const QList<LayoutValues>& drugs, const QList<LayoutValues>& articles)
{
    QSet<int> sortOrders;
    for (const LayoutValues& drug : drugs)
        sortOrders.insert(SortOrderOf(drug));
    for (const LayoutValues& article : articles) {
        // Null is tested first, as it would otherwise read as 0 and could match a drug with sort
        // order 0.
        if (article[0].isNull() || !sortOrders.contains(SortOrderOf(article)))
            throw FacadeError(kArticleWithoutDrugRowCode, QStringLiteral("An article belongs to no drug row"));
    }
}

// Keeps a drug row from pointing at a medication outside the prescription's casebook, which is the
// pair of patient and journal type; both must match.
void CheckMedications(Database& database, const QList<LayoutValues>& drugs, const DataRowValues& prescription)
{
    const int medication = PrescriptionRows::FieldIndex(DrugTable().Fields(), kPrescDataRowID);
    for (const LayoutValues& drug : drugs) {
        const int dataRowId = drug[medication].toInt();
        // Null, 0 or a negative id means that the drug row refers to no medication, which is
        // allowed.
        if (dataRowId <= 0)
            continue;
        const std::optional<DataRowValues> row = MedicationTable().Newest(database, dataRowId);
        // An id without a medication row leaves `row` empty and is refused in the same way as a
        // foreign casebook.
        const bool sameCasebook = row && IntOf(*row, DataRowColumn::PatientID) == IntOf(prescription, DataRowColumn::PatientID) &&
                                  IntOf(*row, DataRowColumn::JournalTypeID) == IntOf(prescription, DataRowColumn::JournalTypeID);
        if (!sameCasebook)
            throw FacadeError(kMedicationOfOtherPatientCode, QStringLiteral("The medication belongs to another casebook"));
    }
}

void StoreChildren(Database& database, int dataRowId, int version, const QList<LayoutValues>& drugs,
                   const QList<LayoutValues>& articles)
{
    DrugTable().Insert(database, dataRowId, version, drugs);
    ArticleTable().Insert(database, dataRowId, version, articles);
}

// A deletion is saved as a version too. Its children are copied from the version the client
// started from, so the deleted version can still be read with its drugs and articles.
int SaveDeleted(CallContext& context, const DataSet& prescription, const DeltaRowValues& row)
{
    const int dataRowId = IntOf(row.originals, DataRowColumn::DataRowID);
    const int basedOn = IntOf(row.originals, DataRowColumn::Version);
    const FacadeDataSet saved = PrescriptionEngine().SaveRecordset(context, prescription);
    Database& database = context.Db();
    // If the client deleted version 4 and the engine saved version 5, the rows of version 4 are
    // read and written again under 5.
    StoreChildren(database, dataRowId, saved->FieldByName(kVersion).AsInteger(), DrugTable().Read(database, dataRowId, basedOn),
                  ArticleTable().Read(database, dataRowId, basedOn));
    return dataRowId;
}

// A random UUID in braces and upper case, 38 characters long.
QString NewTag()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// The newest version of each prescription of the casebook the viewer sees (v) with its drug
// rows (r).
const QString kLinesFrom = QStringLiteral(
    "FROM data_rows d JOIN presc_prescriptions v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
    "JOIN presc_drug_rows r ON r.data_row_id = v.data_row_id AND r.version = v.version "
    "WHERE v.patient_id = :patient AND v.journal_type_id = :type AND NOT v.deleted "
    "AND (NOT v.is_private OR v.unit_id = :viewer) ");
// The row id separates prescriptions of the same date, so the drugs of one prescription stay
// together. Kept apart from kLinesFrom so that OfMedication can put a further condition between
// the two.
const QString kLinesOrder = QStringLiteral("ORDER BY v.data_date DESC, v.data_row_id DESC, r.sortorder");

// Fills the three placeholders of kLinesFrom and returns the query for further binds. The viewer
// is the session's unit, not its user: a private prescription is visible within the unit it
// belongs to.
SqlQuery& BindCasebook(SqlQuery& query, const CallContext& context, int patientId, int journalTypeId)
{
    return query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
}

// The articles of the prescription versions the lines come from.
FacadeDataSet ArticlesOfLines(Database& database, DataSet& lines)
{
    QList<LayoutValues> articles;
    // A prescription with three drugs appears in three lines with the same id and version.
    // Remembering the pair prevents its articles from being read and listed three times.
    QSet<std::pair<int, int>> read;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int dataRowId = lines.FieldByName(kDataRowID).AsInteger();
        const int version = lines.FieldByName(kVersion).AsInteger();
        if (read.contains({dataRowId, version}))
            continue;
        read.insert({dataRowId, version});
        for (const LayoutValues& article : ArticleTable().Read(database, dataRowId, version))
            articles << (LayoutValues{dataRowId, version} + article);
    }
    // The loop leaves the cursor at the end, so it is put back for whoever reads the lines next.
    lines.First();
    return LayoutRowsToDataSet(ArticleRowFields(), articles);
}

} // namespace

const DataRowTable& PrescriptionTable()
{
    static const DataRowTable table(PrescriptionModule());
    return table;
}

const DataRowEngine& PrescriptionEngine()
{
    static const DataRowEngine engine(PrescriptionModule());
    return engine;
}

namespace Prescriptions {

// The child sets are empty but carry the full layouts, so rows can be filled in and sent back to
// Save.
PrescriptionRecordsets New()
{
    return {PrescriptionEngine().NewRecordset(), LayoutRowsToDataSet(DrugRowFields(), {}),
            LayoutRowsToDataSet(ArticleRowFields(), {})};
}

PrescriptionRecordsets Get(CallContext& context, int dataRowId)
{
    return WithChildren(context.Db(), PrescriptionEngine().GetDataRow(context, dataRowId));
}

PrescriptionRecordsets GetVersion(CallContext& context, int dataRowId, int version)
{
    return WithChildren(context.Db(), PrescriptionEngine().GetDataRowVersion(context, dataRowId, version));
}

// Creates, changes or deletes one prescription and answers its DataRowID. For a new or changed
// one, `drugs` and `articles` must hold all child rows and not just the edited ones, since they
// become the entire content of the new version.
int Save(CallContext& context, const DataSet& prescription, DataSet& drugs, DataSet& articles)
{
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(prescription, PrescriptionTable().FieldDefs(), kPrescriptionRowsCode);
    // Decided before the child sets are read: for a deletion, whatever the client sent in them is
    // ignored.
    if (row.status == RowStatus::Deleted)
        return SaveDeleted(context, prescription, row);
    const QList<LayoutValues> drugRows = PrescriptionRows::AllRows(drugs, DrugTable().Fields());
    const QList<LayoutValues> articleRows = PrescriptionRows::AllRows(articles, ArticleTable().Fields());
    // These two checks come before the save because they need no stored row. CheckArticles relies
    // on the sort orders that CheckDrugRows has just found present and unique.
    CheckDrugRows(drugRows);
    CheckArticles(drugRows, articleRows);
    const FacadeDataSet saved = PrescriptionEngine().SaveRecordset(context, prescription);
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    Database& database = context.Db();
    // Has to wait for the save, because patient and journal type are taken from the stored head.
    // Newest can be dereferenced without a test, as the row was written a moment ago.
    CheckMedications(database, drugRows, *PrescriptionTable().Newest(database, dataRowId));
    // A prescription keeps one tag through its versions. A new one gets a fresh tag; a change
    // saved as version 4 copies the tag of version 3, whatever the client sent.
    const QString tag = row.status == RowStatus::New
                            ? NewTag()
                            : PrescriptionTable()
                                  .Version(database, dataRowId, version - 1)
                                  ->value(PrescriptionRows::FieldIndex(PrescriptionTable().FieldDefs(), kTag))
                                  .toString();
    PrescriptionRows::SetVersionColumn(database, PrescriptionTable(), dataRowId, version, kTag, tag);
    StoreChildren(database, dataRowId, version, drugRows, articleRows);
    // Signing comes last, when the version already has its tag and children.
    PrescriptionRows::SignWhenAsked(context, PrescriptionEngine(), row, dataRowId, version);
    return dataRowId;
}

// Answers one line per drug of the casebook's prescriptions, plus the articles belonging to them.
// A maxRows of 0 means no limit. The limit counts drug lines, not prescriptions: with 5 and two
// prescriptions of three drugs each, the lines are 3 + 2.
PrescriptionLines Lines(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("maxRows must not be negative"));
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    QString select = QStringLiteral("SELECT r.*, r.data_row_id AS DataRowID, r.version AS Version, v.data_date AS DataDate, "
                                    "v.owned_by AS OwnedBy, v.journal_type_id AS JournalTypeID, v.signed_by AS SignedBy, "
                                    "v.first_signed_version AS FirstSignedVersion, v.draft AS Draft ") +
                     kLinesFrom + kLinesOrder;
    // Added after the ORDER BY, so the newest lines are the ones kept. The placeholder exists only
    // in this case, which is why the bind below repeats the condition.
    if (maxRows > 0)
        select += QStringLiteral(" LIMIT :limit");
    SqlQuery query(context.Db(), select);
    BindCasebook(query, context, patientId, journalTypeId);
    if (maxRows > 0)
        query.Bind(QStringLiteral("limit"), maxRows);
    FacadeDataSet lines = ExecToDataSet(query, PrescriptionLineFields());
    // Must be read before the return statement moves `lines` away.
    FacadeDataSet articles = ArticlesOfLines(context.Db(), *lines);
    return {std::move(lines), std::move(articles)};
}

// Finds drug rows through the origin of their medication: if medication rows 10 and 17 both have
// m_origindatarowid 10, asking for origin 10 gives the prescriptions of either. IN merely tests
// membership, so several stored versions of a medication do not multiply the lines.
FacadeDataSet OfMedication(CallContext& context, int patientId, int journalTypeId, int originDataRowId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT r.*, r.data_row_id AS DataRowID, r.version AS Version, v.data_date AS DataDate, "
                                  "v.owned_by AS OwnedBy ") +
                       kLinesFrom +
                       QStringLiteral("AND r.prescdatarowid IN (SELECT m.data_row_id FROM presc_medications m "
                                      "WHERE m.m_origindatarowid = :origin) ") +
                       kLinesOrder);
    BindCasebook(query, context, patientId, journalTypeId).Bind(QStringLiteral("origin"), originDataRowId);
    return ExecToDataSet(query, MedicationPrescriptionFields());
}

// The rows come without DataRowID and Version in front. There is no CallContext here to check
// rights with, so the caller must have settled access to the prescription beforehand.
QList<LayoutValues> DrugRows(Database& database, int dataRowId, int version)
{
    return DrugTable().Read(database, dataRowId, version);
}

} // namespace Prescriptions

} // namespace qor
