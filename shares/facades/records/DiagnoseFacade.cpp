/*
 * Defines the field layouts of diagnosis rows, their complements and the registers they are picked
 * from. The layouts share name and size constants, so a code or name has the same limit in a
 * register item, a diagnosis and a complement. Changing kCodeSize or kNameSize therefore changes
 * several recordsets at once.
 */
#include "DiagnoseFacade.h"

#include "FieldDefBuilders.h"

namespace qor::DiagnoseFacade {

using namespace Fields;
using namespace FieldDefBuilders;

DataRowModule DiagnoseModule()
{
    // The last three fields belong together: they stay null until CancelDiagnose discontinues the
    // diagnosis.
    return {.coClass = kCoClass,
            .table = QStringLiteral("diagnose_rows"),
            .fields = {Text(kCode, kCodeSize), Text(kName, kNameSize), Integer(kDiaListId), Integer(kDiaItemId),
                       Flag(kChronicDia), Text(kChronicYear, kChronicYearSize), Flag(kMainDia), Flag(kSecDia), Memo(kComment),
                       Integer(kCancelDataRowID), Moment(kCanceledDate), Integer(kCanceledBy)},
            .moduleId = kDiagnoseModuleID};
}

QList<FieldDef> ComplementFields()
{
    // DataRowId ties the complement to its diagnosis row, which lets one recordset carry the
    // complements of many diagnoses.
    return {Text(kCode, kCodeSize), Text(kName, kNameSize), Integer(kDataRowId)};
}

QList<FieldDef> ListFields()
{
    return {Integer(kListId), Text(kListName, kNameSize), Flag(kActive)};
}

QList<FieldDef> FolderFields()
{
    return {Integer(kDiaFolderId),  Integer(kDiaListId),    Integer(kParentFolderId),
            Text(kCode, kCodeSize), Text(kName, kNameSize), Memo(kDescription)};
}

QList<FieldDef> ItemFields()
{
    return {Integer(kDiaItemId),    Integer(kDiaListId),  Integer(kDiaFolderId), Text(kCode, kCodeSize),
            Text(kName, kNameSize), Text(kSex, kSexSize), Memo(kDescription),    Text(kForceLink, kForceLinkSize)};
}

QList<FieldDef> LinkFolderFields()
{
    return {Text(kName, kNameSize), Text(kCode, kCodeSize), Integer(kDiaFolderId), Memo(kDescription)};
}

QList<FieldDef> LinkItemFields()
{
    // The linked item's id is named LinkDiaItemId here, not DiaItemId as in ItemFields().
    return {Text(kName, kNameSize), Integer(kLinkDiaItemId), Text(kCode, kCodeSize), Memo(kDescription), Text(kSex, kSexSize)};
}

} // namespace qor::DiagnoseFacade
