/*
 * Defines the field layouts of drawings, body images, symbols and templates. Drawing and template
 * recordsets run in parallel: a head row, its images and its items, joined by ids repeated in the
 * rows. A change to the item fields usually concerns both DrawingItemFields() and
 * TemplateItemFields().
 */
#include "DrawFacade.h"

#include "FieldDefBuilders.h"

namespace qor::DrawFacade {

using namespace Fields;
using namespace FieldDefBuilders;

DataRowModule DrawModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("draw_rows"),
            .fields = {Text(kName, kNameSize), Memo(kComment)},
            .moduleId = kDrawModuleID};
}

QList<FieldDef> DrawingImageFields()
{
    // ImageName carries the catalogue image's Name, hence the same kNameSize limit.
    return {Integer(kDataRowID), Integer(kVersion), Integer(kImageID), Text(kImageName, kNameSize), Bytes(kThumbNail)};
}

QList<FieldDef> DrawingItemFields()
{
    // DataRowID, Version and ImageID lead the row as in DrawingImageFields(), placing an item on
    // one image of one drawing version.
    return {Integer(kDataRowID), Integer(kVersion),   Integer(kImageID),
            Memo(kItemXML),      Integer(kSortOrder), Text(kDisplayStr, kDisplayStrSize),
            Memo(kComment),      Integer(kSymbolID)};
}

QList<FieldDef> ImageListFields()
{
    return {Integer(kImageID), Text(kName, kNameSize)};
}

QList<FieldDef> ImageFields()
{
    return {Integer(kImageID), Text(kName, kNameSize), Bytes(kImage), Integer(kImageType), Memo(kImageData)};
}

QList<FieldDef> SymbolFields()
{
    return {Integer(kSymbolID), Integer(kSymbolType), Text(kName, kSymbolNameSize),
            Bytes(kSymbol),     Flag(kActive),        Memo(kDescription)};
}

QList<FieldDef> TemplateFields()
{
    return {Integer(kTemplateID), Integer(kJournalTypeID), Text(kName, kNameSize),
            Memo(kComment),       Integer(kCreatedBy),     Moment(kCreated)};
}

QList<FieldDef> TemplateImageFields()
{
    return {Integer(kTemplateID), Integer(kImageID), Bytes(kThumbNail)};
}

QList<FieldDef> TemplateItemFields()
{
    // The columns from ImageID on match DrawingItemFields() in order and type; TemplateID alone
    // replaces DataRowID and Version.
    return {Integer(kTemplateID), Integer(kImageID), Memo(kItemXML), Integer(kSortOrder), Text(kDisplayStr, kDisplayStrSize),
            Memo(kComment),       Integer(kSymbolID)};
}

} // namespace qor::DrawFacade
