/*
 * Reads and saves drawings, each made of one data row plus the images and items belonging to one
 * version of that row. The engine looks after the row, its versions and signing; DrawImages and
 * DrawItems store the lines under the row id and version the engine gives. Reading therefore
 * fetches the row first and uses its keys for the lines, while saving checks everything, saves the
 * row to learn its version, then writes the lines and signs last.
 */
#include "Drawings.h"

#include "CallContext.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawCatalogs.h"
#include "DrawRows.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>

namespace qor::Drawings {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;
using PrescriptionRows::FieldIndex;

DrawingSet WithLines(CallContext& context, FacadeDataSet drawing)
{
    // The keys are taken out before the drawing is moved into the result below. With an empty
    // drawing both stay -1 and the line tables are still asked, so the answer has its three parts
    // either way.
    int dataRowId = -1;
    int version = -1;
    if (!drawing->IsEmpty()) {
        drawing->First();
        dataRowId = drawing->FieldByName(kDataRowID).AsInteger();
        version = drawing->FieldByName(kVersion).AsInteger();
    }
    return {std::move(drawing), DrawImages().Read(context.Db(), dataRowId, version),
            DrawItems().Read(context.Db(), dataRowId, version)};
}

// The images with the catalogue's names; 1002 for an image not in the catalogue or given twice.
// Answers the image ids.
QSet<int> NamedImages(Database& database, QList<LayoutValues>& images)
{
    const int imageId = FieldIndex(DrawingImageFields(), kImageID);
    const int imageName = FieldIndex(DrawingImageFields(), kImageName);
    QSet<int> ids;
    for (LayoutValues& image : images) {
        // The catalogue's name replaces whatever name the caller sent. With image ids 4, 7, 4 the
        // third row is refused, since 4 is already in the set.
        const QVariant name = DrawCatalogs::ImageName(database, image[imageId]);
        if (name.isNull() || ids.contains(image[imageId].toInt()))
            throw FacadeError(kUnknownImageCode, QStringLiteral("A drawing image is a catalogue image, once"));
        ids.insert(image[imageId].toInt());
        image[imageName] = name;
    }
    return ids;
}

void CheckItems(const QSet<int>& imageIds, const QList<LayoutValues>& items)
{
    const int imageId = FieldIndex(DrawingItemFields(), kImageID);
    const int itemXml = FieldIndex(DrawingItemFields(), kItemXML);
    for (const LayoutValues& item : items) {
        // Null is tested on its own because toInt would turn it into 0. A document of nothing but
        // white space counts as missing.
        if (item[imageId].isNull() || !imageIds.contains(item[imageId].toInt()) || item[itemXml].toString().trimmed().isEmpty())
            throw FacadeError(kItemRefusedCode,
                              QStringLiteral("A drawing item has a document and lies on an image of its drawing"));
        RequireWithinLimit(item[itemXml], kDrawItemLimit);
    }
}

// Every field of the source's current record into the target's of the same name, but those left out.
void CopyFields(const DataSet& source, DataSet& target, const QStringList& leftOut)
{
    for (int i = 0; i < source.FieldCount(); ++i) {
        const Field& field = source.FieldByIndex(i);
        // The target needs a field for each name not left out, and an open record to take the
        // values; Preview appends one before copying and posts it afterwards.
        if (!leftOut.contains(field.FieldName()))
            target.FieldByName(field.FieldName()).SetValue(field.Value());
    }
}

} // namespace

DrawingSet New()
{
    return {DrawEngine().NewRecordset(), LayoutRowsToDataSet(DrawingImageFields(), {}),
            LayoutRowsToDataSet(DrawingItemFields(), {})};
}

DrawingSet Get(CallContext& context, int dataRowId)
{
    return WithLines(context, DrawEngine().GetDataRow(context, dataRowId));
}

DrawingSet GetVersion(CallContext& context, int dataRowId, int version)
{
    return WithLines(context, DrawEngine().GetDataRowVersion(context, dataRowId, version));
}

int Save(CallContext& context, const DataSet& drawing, DataSet& images, DataSet& items)
{
    const DataRowEngine& engine = DrawEngine();
    const QList<FieldDef> layout = DataRowFieldDefs(engine.Module());
    const PrescriptionRows::DeltaRowValues row = PrescriptionRows::TheOnlyRow(drawing, layout, kDrawingRowsCode);
    // Not const, because NamedImages writes the catalogue names into these rows before they are
    // stored.
    QList<LayoutValues> imageRows = DrawImages().RowsOf(images);
    const QList<LayoutValues> itemRows = DrawItems().RowsOf(items);
    Database& database = context.Db();
    // A deletion skips the checks: its lines are copied from the version before, not taken from
    // the call.
    if (row.status != RowStatus::Deleted) {
        if (row.values[FieldIndex(layout, kName)].toString().trimmed().isEmpty())
            throw FacadeError(kNameMissingCode, QStringLiteral("A drawing needs its name"));
        // The inner call runs first, so an unknown or repeated image is reported before any fault
        // in the items. All of this comes before the row is saved.
        CheckItems(NamedImages(database, imageRows), itemRows);
    }
    const FacadeDataSet saved = engine.SaveRecordset(context, drawing);
    const int dataRowId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int version = PrescriptionRows::IntOfSaved(*saved, kVersion);
    // as_const gives both pairs the same type, which the braced list needs in order to be looped
    // over.
    for (const auto& [lines, rows] : {std::pair{&DrawImages(), &std::as_const(imageRows)}, std::pair{&DrawItems(), &itemRows}}) {
        // A deletion is a version of its own and keeps the lines it had: deleted as version 4, the
        // drawing gets a copy of the lines of version 3.
        if (row.status == RowStatus::Deleted)
            lines->Copy(database, dataRowId, version - 1, version);
        else
            lines->Write(database, dataRowId, version, *rows);
    }
    // Signing waits until the lines are written, so the signed version already has its images and
    // items.
    if (row.status != RowStatus::Deleted)
        PrescriptionRows::SignWhenAsked(context, engine, row, dataRowId, version);
    return dataRowId;
}

void Sign(CallContext& context, int dataRowId, int version)
{
    DrawEngine().SignDataRow(context, dataRowId, version);
}

FacadeDataSet List(CallContext& context, int patientId, int journalTypeId)
{
    return DrawEngine().GetDataRows(context, patientId, journalTypeId);
}

FacadeDataSet Preview(CallContext& context, int dataRowId)
{
    auto [drawing, images, items] = Get(context, dataRowId);
    auto preview = std::make_unique<DataSet>();
    // The result has the drawing's fields followed by the image fields, without the first two of
    // those. Row id and version come from the drawing, which is why the image copy below leaves
    // them out.
    for (const FieldDef& field : DrawTable().FieldDefs() + DrawingImageFields().mid(2))
        preview->AddFieldDef(field);
    if (drawing->IsEmpty())
        return preview;
    drawing->First();
    // One record per image, each repeating the drawing's fields: two images give two records, and
    // a drawing without images gives none.
    for (images->First(); !images->Eof(); images->Next()) {
        preview->Append();
        CopyFields(*drawing, *preview, {});
        CopyFields(*images, *preview, {kDataRowID, kVersion});
        preview->Post();
    }
    return preview;
}

} // namespace qor::Drawings
