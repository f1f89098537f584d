/*
 * Finds the edition's demo casebook, asks the table for the patient's newest rows there, and keeps
 * those whose unit, owner and signer all match the casebook.
 */
#include "EditionDemoRows.h"

#include "DataRowTable.h"
#include "DataSetValue.h"

namespace qor::test {

QStringList EditionDemoTexts(Database& database, const DataRowTable& table, DemoEdition edition, const QString& field)
{
    const DemoEditionCasebook casebook = FindEditionCasebook(database, edition);
    if (!casebook.IsComplete())
        return {};
    int fieldIndex = -1;
    for (int i = 0; i < table.FieldDefs().size(); ++i)
        if (table.FieldDefs()[i].name == field)
            fieldIndex = i;
    QStringList texts;
    for (const DataRowValues& row :
         table.NewestOfPatient(database, casebook.patientId.toInt(), casebook.casebook.journalTypeId.toInt(),
                               casebook.casebook.unitId.toInt(), std::nullopt)) {
        // A null column never matches. Without that test it would convert to 0, so an unsigned row
        // would equal an id of 0.
        const auto is = [&row](DataRowColumn column, const QVariant& id) {
            return !row.value(int(column)).isNull() && row.value(int(column)).toLongLong() == id.toLongLong();
        };
        if (is(DataRowColumn::UnitID, casebook.casebook.unitId) && is(DataRowColumn::OwnedBy, casebook.casebook.userDataId) &&
            is(DataRowColumn::SignedBy, casebook.casebook.userDataId))
            texts << row.value(fieldIndex).toString();
    }
    return texts;
}

} // namespace qor::test
