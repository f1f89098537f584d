/*
 * Defines the vaccination module's descriptor and the layouts of the register, term and signal
 * recordsets. Columns shared by the row and the register use the same size constants, so a
 * register value fits the row.
 */
#include "VaccinationFacade.h"

#include "FieldDefBuilders.h"

namespace qor::VaccinationFacade {

using namespace Fields;
using namespace FieldDefBuilders;

DataRowModule VaccinationModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("vaccination_rows"),
            .fields = {Text(kName, kNameSize), Memo(kDisease), Text(kATC, kAtcSize), Integer(kIteration),
                       Text(kQuantity, kEntrySize), Text(kAdministration, kEntrySize), Text(kLocation, kEntrySize),
                       Text(kManufacturer, kEntrySize), Text(kBatchNr, kEntrySize), Text(kCounterIndication, 1), Flag(kNotTaken),
                       Memo(kComment), Moment(kSideEffectReported), Memo(kSideEffectComment)},
            .moduleId = kVaccinationModuleID};
}

QList<FieldDef> RegisterFields()
{
    // Administration and location are ids here but text in the vaccination row, so they cannot be
    // copied across directly as Name or ATC can.
    return {Text(kName, kNameSize),
            Memo(kDisease),
            Memo(kDescription),
            Text(kQuantity, kEntrySize),
            Integer(kAdministrationID),
            Integer(kLocationID),
            Text(kManufacturer, kEntrySize),
            Text(kATC, kAtcSize),
            Text(kInfoURL, 500)};
}

QList<FieldDef> TermFields()
{
    // TermName has the same limit of 50 as the row's Administration and Location, so a term's full
    // name fits either.
    return {Integer(kTermID), Text(kTermName, kEntrySize)};
}

QList<FieldDef> SignalFields()
{
    return {Text(kATCCode, kAtcSize), Integer(kCancelDataRowID), Text(kCategory, 1)};
}

} // namespace qor::VaccinationFacade
