/*
 * Builds the world that the prescription tests run in: a server with the needed tables and
 * facades, a casebook type offering prescriptions, and two patients. Medications and prescriptions
 * are filled in and saved through the facade as a client would do it, so they pass the same checks
 * as real ones. Aid forms are instead written straight to their tables, which means that each
 * required value has to be set by hand. The saving helpers return the data row id, which the tests
 * hand to later calls.
 */
#include "PrescriptionWorld.h"

#include "AddressSchema.h"
#include "AidProvFacade.h"
#include "AidProvisions.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataRowEngine.h"
#include "DataRowLayout.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "FrameSetSchema.h"
#include "PrescriptionRows.h"
#include "PatientSchema.h"
#include "PrescSVFacadeOperations.h"
#include "PrescSVFacade.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "WarningServer.h"

namespace qor::test {

using namespace PrescSVFacade::Fields;
namespace presc = PrescSVFacade;

QList<Migration> PrescriptionServer::Migrations() const
{
    // The warning tables come last, since the tests expect the older warnings table to be gone
    // once the whole list has run.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() + WarningTables();
}

void PrescriptionServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterPrescriptionFacades(dispatcher);
    test::RegisterWarnings(dispatcher);
}

void PrescriptionWorld::SetUp()
{
    CasebookWorld::SetUp();
    // Returning from the base SetUp after a skip doesn't end this one, so the rest has to be held
    // back here.
    if (IsSkipped())
        return;
    // Access to prescriptions depends on a casebook type that offers the module; without this line
    // saves by Anna would be refused.
    OfferModule(Db(), m_primary, PrescSVFacade::kPrescriptionModuleID);
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
}

// Returns a posted row that hasn't been saved, so a test can change or break it before sending it.
// NewMedication supplies the fields, and the row itself is appended here.
FacadeDataSet PrescriptionWorld::NewMedicationRow(const Drug& drug)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), presc::NewMedication);
    row->Append();
    // An id of 0 in the argument stands for the default, Märta in the primary casebook.
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(drug.patient ? drug.patient : m_marta);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(drug.journalType ? drug.journalType : m_primary);
    row->FieldByName(QStringLiteral("Private")).SetAsBoolean(drug.isPrivate);
    // Without a valid date the field is left as it was, so a test can also save a row that names
    // no date.
    if (drug.dataDate.isValid())
        row->FieldByName(kDataDate).SetAsDateTime(drug.dataDate.startOfDay());
    if (drug.sign)
        row->FieldByName(kSignedBy).SetAsInteger(m_annaDataId);
    row->FieldByName(kName).SetAsString(drug.name);
    row->FieldByName(kStrength).SetAsString(QStringLiteral("10 mg"));
    row->FieldByName(kDosage).SetAsString(QStringLiteral("1 tablet daily"));
    row->FieldByName(kShortDosage).SetAsString(QStringLiteral("1x1"));
    row->FieldByName(kStartDate).SetAsDateTime(drug.start.startOfDay());
    if (drug.end.isValid())
        row->FieldByName(kEndDate).SetAsDateTime(drug.end.startOfDay());
    row->FieldByName(kWhenNecessary).SetAsBoolean(drug.whenNecessary);
    row->Post();
    return row;
}

// The row is always prepared as Anna and only the save uses the given session, so a refusal seen
// by a test comes from the save.
int PrescriptionWorld::SaveMedication(const Drug& drug, const FacadeSession* session)
{
    const FacadeDataSet row = NewMedicationRow(drug);
    return FacadeProxy::Call(session ? *session : Anna(), presc::SaveMedication, *row);
}

FacadeDataSet PrescriptionWorld::Medication(int dataRowId)
{
    return FacadeProxy::Call(Anna(), presc::GetMedication, dataRowId);
}

// Fills the three data sets of a form: the header, one row for each drug and one for each package.
// As with medications, Anna fetches the empty form whichever session saves it.
int PrescriptionWorld::SavePrescription(const Form& form, const FacadeSession* session)
{
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::NewPrescription);
    prescription->Append();
    prescription->FieldByName(QStringLiteral("PatientID")).SetAsInteger(form.patient ? form.patient : m_marta);
    prescription->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    prescription->FieldByName(kDeliveryType).SetAsString(form.deliveryType);
    // A form without a pharmacy leaves the address unset and doesn't store 0.
    if (form.pharmacy)
        prescription->FieldByName(kAddressID).SetAsInteger(form.pharmacy);
    if (form.sign)
        prescription->FieldByName(kSignedBy).SetAsInteger(m_annaDataId);
    prescription->Post();
    for (const Line& line : form.lines) {
        drugs->Append();
        drugs->FieldByName(kSortOrder).SetAsInteger(line.sortOrder);
        drugs->FieldByName(kName).SetAsString(line.name);
        drugs->FieldByName(kShortDosage).SetAsString(QStringLiteral("1x1"));
        if (line.medication)
            drugs->FieldByName(kPrescDataRowID).SetAsInteger(line.medication);
        drugs->FieldByName(kIteration).SetAsInteger(1);
        drugs->FieldByName(kFormType).SetAsString(QStringLiteral("P"));
        drugs->Post();
        for (const QString& package : line.packages) {
            articles->Append();
            // The sort order is what ties a package to its drug, so lines with packages need
            // different numbers within a form.
            articles->FieldByName(kSortOrder).SetAsInteger(line.sortOrder);
            // The text is split at the first x: "2x30 st" gives quantity 2 and package "30 st",
            // and "3x10x20" gives 3 and "10x20". Without an x the package is empty and the whole
            // text is read as the quantity.
            articles->FieldByName(kQuantity).SetAsInteger(package.section(QLatin1Char('x'), 0, 0).toInt());
            articles->FieldByName(kPackage).SetAsString(package.section(QLatin1Char('x'), 1));
            articles->Post();
        }
    }
    return FacadeProxy::Call(session ? *session : Anna(), presc::SavePrescription, *prescription, *drugs, *articles);
}

// Turns a stored form into text that a test can compare in one go: first the drugs, such as "1
// Metformin", then the packages, such as "1 2x30 st".
QStringList PrescriptionWorld::StoredLines(int dataRowId)
{
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, dataRowId);
    QStringList lines;
    for (drugs->First(); !drugs->Eof(); drugs->Next())
        lines << QStringLiteral("%1 %2").arg(drugs->FieldByName(kSortOrder).AsString(), drugs->FieldByName(kName).AsString());
    for (articles->First(); !articles->Eof(); articles->Next())
        lines << QStringLiteral("%1 %2x%3")
                     .arg(articles->FieldByName(kSortOrder).AsString(), articles->FieldByName(kQuantity).AsString(),
                          articles->FieldByName(kPackage).AsString());
    return lines;
}

// Bypasses the facade, so neither rights nor values are checked. The order matters: AddRow gives
// the id, which both the version and the articles then refer to.
int PrescriptionWorld::AddAidForm(const AidForm& form)
{
    const DataRowTable& table = AidProvisionTable();
    const int id = table.AddRow(Db());
    DataRowValues values(table.FieldDefs().size());
    // Looks up the position by field name, so the values here don't depend on the order of the
    // table's fields. The articles further down are filled by position instead.
    const auto set = [&](const QString& field, const QVariant& value) {
        values[PrescriptionRows::FieldIndex(table.FieldDefs(), field)] = value;
    };
    set(kDataRowID, id);
    set(kVersion, 1);
    set(QStringLiteral("PatientID"), m_marta);
    set(kJournalTypeID, m_primary);
    set(kUnitID, m_norrby);
    set(kOwnedBy, m_annaDataId);
    // The table takes times as milliseconds, and a fixed day keeps the result the same on every
    // run.
    const qint64 at = WallClockMs(QDate(2026, 3, 1).startOfDay());
    set(kDataDate, at);
    for (const char* flag : {"UseTime", "Private", "Draft", "Deleted"})
        set(QString::fromLatin1(flag), false);
    set(QStringLiteral("Created"), at);
    set(QStringLiteral("CreatedBy"), m_annaDataId);
    set(kDeliveryType, form.deliveryType);
    set(kAddressID, form.pharmacy);
    set(kComment, QStringLiteral("Call before noon"));
    set(AidProvFacade::Fields::kSIL, form.sil);
    table.InsertVersion(Db(), values);
    // The article fields after DataRowID and Version: SortOrder, ArticleNo, Name, Characteristic,
    // Size, DD, Benefit, Quantity, Dispenses, Interval, IntervalPeriod, Substitute, DispenseBefore,
    // ValidPeriod.
    LayoutValues article(AidProvFacade::AidArticleFields().size() - 2);
    // The positions follow the list above, so a new field in the middle of the layout moves all
    // those after it. Positions 6 and 8 to 11 are left unset.
    article[0] = 1;
    article[1] = form.articleNo;
    article[2] = QStringLiteral("Test strips");
    article[3] = QStringLiteral("Glucose");
    article[4] = QStringLiteral("50 pcs");
    article[5] = form.instruction;
    article[7] = form.quantity;
    // An invalid date leaves its position unset, so a test can have a form with no last day.
    if (form.dispenseBefore.isValid())
        article[12] = WallClockMs(form.dispenseBefore.startOfDay());
    if (form.validPeriod.isValid())
        article[13] = WallClockMs(form.validPeriod.startOfDay());
    // The 1 has to equal the version stored above, since the articles belong to one version of the
    // form.
    AidProvisions::StoreArticles(Db(), id, 1, {article});
    return id;
}

int PrescriptionWorld::AddPharmacy(const QString& name, const QString& eid, bool active)
{
    return AddTestPharmacy(Db(), {name, eid, QStringLiteral("08-1234"), active}, QString(presc::kPrescriptionMessageType));
}

QVariant PrescriptionWorld::Value(const DataSet& rows, const QString& field)
{
    // A null value can mean an empty field or no row at all, so tests for which the difference
    // matters check the number of rows first.
    return rows.IsEmpty() ? QVariant() : rows.FieldByName(field).Value();
}

} // namespace qor::test
