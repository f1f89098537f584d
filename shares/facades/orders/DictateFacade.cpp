/*
 * Describes the dictation row and the recordsets around it: audio, templates, template terms and
 * casebook types with their counts. Each function builds its list anew from constants and keeps no
 * state.
 */
#include "DictateFacade.h"

#include "FieldDefBuilders.h"

namespace qor::DictateFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

constexpr int kCodeSize = 1;

} // namespace

DataRowModule DictateModule()
{
    // The row carries only RecordingID, and the sound itself travels in the separate recordset of
    // AudioFields.
    return {.coClass = kCoClass,
            .table = QStringLiteral("dictate_rows"),
            .fields = {Text(kName, kNameSize), Integer(kTemplateID), Text(kPriority, kCodeSize), Text(kStatus, kCodeSize),
                       Memo(kComment), Memo(kInstruction), Integer(kDuration), Integer(kRecordingID)},
            .moduleId = kDictateModuleID};
}

QList<FieldDef> AudioFields()
{
    return {Bytes(kAudio)};
}

QList<FieldDef> TemplateFields()
{
    return {Text(kTemplateName, kNameSize), Integer(kTemplateID)};
}

QList<FieldDef> TemplateTermFields()
{
    return {Integer(kTTermID), Integer(kParentTtermID), Integer(kTermID)};
}

QList<FieldDef> CasebookTypeFields()
{
    return {Integer(kJournalTypeID), Text(kName, 200)};
}

QList<FieldDef> CasebookCountFields()
{
    // This field is spelled Journalname, unlike the JournalName of kJournalName, so the two
    // constants are not interchangeable.
    return {Text(kJournalname, 200), Integer(kCountByJournal)};
}

} // namespace qor::DictateFacade
