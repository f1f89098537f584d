/*
 * Builds the rows that demo writers store, as values addressed by field name over a table's
 * layout. A writer first finds the demo casebook, then makes signed versions for it and fills in
 * the module's own fields with Set. The free functions add what goes with such rows: a pharmacy
 * and the version that a dose change leaves behind.
 */
#include "PrescriptionDemoRows.h"

#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "PrescSVFacade.h"
#include "PrescriptionRows.h"
#include "SqlValues.h"

namespace qor {

using namespace PrescSVFacade::Fields;

// The size is taken from m_layout, as the parameter has been moved from by then; this needs
// m_layout declared before m_values.
NamedRowValues::NamedRowValues(QList<FieldDef> layout) : m_layout(std::move(layout)), m_values(m_layout.size()) {}

// The values must be in layout order, one for each field, since Set finds its position in the
// layout alone.
NamedRowValues::NamedRowValues(QList<FieldDef> layout, QList<QVariant> values)
    : m_layout(std::move(layout)), m_values(std::move(values))
{
}

NamedRowValues& NamedRowValues::Set(const QString& field, const QVariant& value)
{
    m_values[PrescriptionRows::FieldIndex(m_layout, field)] = value;
    return *this;
}

bool PrescriptionDemoWriter::FindFirstPatientsCasebook()
{
    const std::optional<PrescriptionRows::DemoCasebook> casebook = PrescriptionRows::FindDemoCasebook(m_rows);
    // Without a casebook m_casebook keeps its null ids, and SignedVersion would copy those into
    // its rows.
    if (casebook)
        m_casebook = *casebook;
    return casebook.has_value();
}

qint64 PrescriptionDemoWriter::DaysAgo(int days)
{
    return WallClockMs(Now().addDays(-days));
}

NamedRowValues PrescriptionDemoWriter::SignedVersion(const DataRowTable& table, int dataRowId, int version, qint64 at) const
{
    return NamedRowValues(table.FieldDefs(), PrescriptionRows::SignedDemoVersion(table, m_casebook, dataRowId, version, at));
}

int EnsureDemoPharmacy(DemoWriter& rows, const DemoPharmacy& pharmacy, const QString& messageType)
{
    const QVariant phone = pharmacy.phone ? QVariant(Utf8(pharmacy.phone)) : QVariant(QMetaType::fromType<QString>());
    const QVariant id =
        rows.Ensure(QStringLiteral("SELECT address_id FROM addresses WHERE eid = :eid"),
                    QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, country, phone_number, eid, active) "
                                   "VALUES (:name, :address1, :zip, :city, :country, :phone, :eid, TRUE)"),
                    {{QStringLiteral("name"), Utf8(pharmacy.name)},
                     {QStringLiteral("address1"), Utf8(pharmacy.address1)},
                     {QStringLiteral("zip"), Utf8(pharmacy.zipCode)},
                     {QStringLiteral("city"), Utf8(pharmacy.city)},
                     {QStringLiteral("country"), Utf8(pharmacy.country)},
                     {QStringLiteral("phone"), SqlParameter(phone)},
                     {QStringLiteral("eid"), Utf8(pharmacy.eid)}});
    // Also done for a pharmacy that was already registered, so a second edition can add its own
    // message type to the same address.
    rows.EnsureAddressMessageType(id, messageType);
    return id.toInt();
}

void InsertDemoDoseChange(Database& database, const DataRowTable& table, NamedRowValues secondVersion, qint64 changed,
                          const QVariant& changedBy, int newDataRowId)
{
    secondVersion.Set(kDoseChangedDate, changed).Set(kDoseChangedBy, changedBy).Set(kDoseChangedDataRowID, newDataRowId);
    const int dataRowId = IntOf(secondVersion.Values(), DataRowColumn::DataRowID);
    // Both numbers are fixed: the row must stand at version 1, and secondVersion must carry
    // version 2 and the row's id.
    table.AdvanceNewest(database, dataRowId, 1, 2);
    table.InsertVersion(database, secondVersion.Values());
}

} // namespace qor
