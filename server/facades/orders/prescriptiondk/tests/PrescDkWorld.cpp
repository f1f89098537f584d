/*
 * Sets up the server, casebook and patients that the Danish prescription tests share, and the
 * helpers that save rows the way a client does. Each helper fetches an empty data set from the
 * facade, fills it and sends it back, so the tests pass through the same field definitions and
 * checks as real calls. Rows are built in Anna's session, and only the saving of a prescription
 * can be switched to another one.
 */
#include "PrescDkWorld.h"

#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "PrescDkFacadeOperations.h"
#include "PrescDkSchema.h"
#include "PrescSVFacadeOperations.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "WarningServer.h"

namespace qor::test {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

QList<Migration> PrescDkServer::Migrations() const
{
    // The Danish migrations follow the address and Swedish prescription areas, whose tables must
    // exist before them.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() + PrescriptionDkMigrations() +
           WarningTables();
}

void PrescDkServer::RegisterFacades(Dispatcher& dispatcher) const
{
    // The Swedish facades are registered too, because one test signs Danish rows through them.
    RegisterPrescriptionFacades(dispatcher);
    RegisterPrescDkFacade(dispatcher);
    RegisterWarnings(dispatcher);
}

void PrescDkWorld::SetUp()
{
    CasebookWorld::SetUp();
    // The base class may have skipped the test, and then there is no prepared database to add to.
    if (IsSkipped())
        return;
    // Without this offer on the journal type, the patient information calls are refused for lack
    // of access.
    OfferModule(Db(), m_primary, dk::kPrescriptionDkModuleID);
    m_soren = AddTestPatient(Db(), {.name = QStringLiteral("Kjærgaard, Søren")});
    m_mette = AddTestPatient(Db(), {.name = QStringLiteral("Kjærgaard, Mette")});
}

FacadeDataSet PrescDkWorld::NewPrescriptionRow(const Drug& drug)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), dk::GetNewPrescription);
    row->Append();
    // Patient 0 stands for none given and becomes Søren.
    row->FieldByName(kPatientID).SetAsInteger(drug.patient ? drug.patient : m_soren);
    row->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
    row->FieldByName(kName).SetAsString(drug.name);
    row->FieldByName(kDosage).SetAsString(QStringLiteral("1 tablet daglig"));
    row->FieldByName(kStartDate).SetAsDateTime(QDate(2026, 1, 10).startOfDay());
    // Without an end date the field is left unset, so the prescription is open-ended.
    if (drug.end.isValid())
        row->FieldByName(kEndDate).SetAsDateTime(drug.end.startOfDay());
    if (!drug.comment.isEmpty())
        row->FieldByName(kComment).SetAsString(drug.comment);
    row->Post();
    return row;
}

int PrescDkWorld::SavePrescription(const Drug& drug, const FacadeSession* session)
{
    const FacadeDataSet row = NewPrescriptionRow(drug);
    return FacadeProxy::Call(session ? *session : Anna(), dk::SavePrescription, *row);
}

QVariant PrescDkWorld::Field(int dataRowId, const QString& field)
{
    const FacadeDataSet row = FacadeProxy::Call(Anna(), dk::GetPrescription, dataRowId);
    // Gives a null value for an empty answer, as there is no row to read a field from.
    return row->IsEmpty() ? QVariant() : row->FieldByName(field).Value();
}

int PrescDkWorld::SaveForm(const QList<Record>& records, int packageSortOrder)
{
    auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetNewPrescriptionForm);
    head->Append();
    head->FieldByName(kPatientID).SetAsInteger(m_soren);
    head->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
    head->FieldByName(kDeliveryType).SetAsString(QStringLiteral("P"));
    head->Post();
    for (const Record& record : records) {
        drugs->Append();
        drugs->FieldByName(kSortOrder).SetAsInteger(record.sortOrder);
        drugs->FieldByName(kName).SetAsString(record.name);
        // 0 means no prescription, so the field is left unset and not stored as 0.
        if (record.prescription)
            drugs->FieldByName(kPrescDataRowID).SetAsInteger(record.prescription);
        drugs->FieldByName(kIteration).SetAsInteger(1);
        drugs->FieldByName(kSubstitute).SetAsInteger(2);
        drugs->Post();
        for (const QString& package : record.packages) {
            packages->Append();
            packages->FieldByName(kSortOrder).SetAsInteger(packageSortOrder ? packageSortOrder : record.sortOrder);
            // Only the first x separates: "1xbox" gives quantity 1 and package "box", since the
            // second section runs to the end of the text. A text that does not start with a number
            // gives quantity 0.
            packages->FieldByName(kQuantity).SetAsInteger(package.section(QLatin1Char('x'), 0, 0).toInt());
            packages->FieldByName(kPackage).SetAsString(package.section(QLatin1Char('x'), 1));
            packages->Post();
        }
    }
    return FacadeProxy::Call(Anna(), dk::SavePrescriptionForm, *head, *drugs, *packages);
}

int PrescDkWorld::AddPharmacy(const QString& name)
{
    // The identifier is built from the name, so pharmacies with different names get different
    // ones.
    return AddTestPharmacy(Db(), {name, QStringLiteral("579-") + name}, QString(dk::kPrescriptionDkMessageType));
}

} // namespace qor::test
