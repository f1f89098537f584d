/*
 * Describes the recordsets of the casebook note, its templates and its keyword catalogue as
 * ordered lists of field definitions. Small file-local builders pair a name with a type, and the
 * public functions put the results in column order. Each call builds a new list, so no state is
 * shared between callers.
 */
#include "CaseBookMemoFacade.h"

namespace qor::CaseBookMemoFacade {

namespace {

constexpr int kTitleSize = 255;

FieldDef Text(const QString& name, int size)
{
    return {name, FieldType::String, size};
}

FieldDef Memo(const QString& name)
{
    return {name, FieldType::Memo};
}

FieldDef Integer(const QString& name)
{
    return {name, FieldType::Integer};
}

FieldDef SmallInt(const QString& name)
{
    return {name, FieldType::SmallInt};
}

} // namespace

DataRowModule CaseBookNoteModule()
{
    // Lists only the module's own field; the common data row fields are not named here.
    return {.coClass = kCoClass,
            .table = QStringLiteral("casebook_note_rows"),
            .fields = {Text(Fields::kTitle, kTitleSize)},
            .moduleId = kCaseBookNoteModuleID};
}

QList<FieldDef> KeywordFields()
{
    using namespace Fields;
    // ParentCBMKeyID holds the CBMKeyID of another keyword, so both stay SmallInt.
    return {SmallInt(kCBMKeyID), Integer(kSortOrder), Integer(kTermID),         Text(kTermName, kTermNameSize),
            Memo(kTermValue),    Memo(kText),         SmallInt(kParentCBMKeyID)};
}

QList<FieldDef> KeyValueFields()
{
    using namespace Fields;
    return {SmallInt(kCBMKeyID), Integer(kSortOrder), Integer(kTermID), Text(kTermName, kTermNameSize)};
}

QList<FieldDef> OfRows(QList<FieldDef> fields)
{
    // The list was taken by value, so the caller's own stays as it was: the four key value fields
    // come back as five, DataRowID first.
    fields.prepend(Integer(QStringLiteral("DataRowID")));
    return fields;
}

QList<FieldDef> TemplateFields()
{
    return {Integer(Fields::kTemplateID), Text(Fields::kTemplateName, kTemplateNameSize)};
}

QList<FieldDef> TemplateTermFields()
{
    using namespace Fields;
    return {Integer(kTTermID), Integer(kParentTTermID), Integer(kTermID), Memo(kTermValue), Memo(kText)};
}

QList<FieldDef> KeywordCatalogueFields()
{
    return {Integer(Fields::kTermID), Text(Fields::kTermName, kTermNameSize)};
}

} // namespace qor::CaseBookMemoFacade
