#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <tuple>

// Drawings on body images: versioned journal rows of the data-row engine on the co-class "Draw"
// (the Name and Comment of a drawing), each version with its images (one per body image, with the
// thumbnail of the image and its objects) and its items (one per object, a "DrawItem" document);
// the catalogue of body images, drawing symbols and templates (docs/protocol.md, Draw).
namespace qor::DrawFacade {

inline constexpr FacadeCoClass kCoClass{"Draw"};
// The drawing module's id in the client (miDraw).
inline constexpr int kDrawModuleID = 17;
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kDeleted = QStringLiteral("Deleted");
// The drawing row and templates.
inline const QString kName = QStringLiteral("Name");
inline const QString kComment = QStringLiteral("Comment");
// Images of a drawing or template.
inline const QString kImageID = QStringLiteral("ImageID");
inline const QString kImageName = QStringLiteral("ImageName");
inline const QString kThumbNail = QStringLiteral("ThumbNail");
// Items.
inline const QString kItemXML = QStringLiteral("ItemXML");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kDisplayStr = QStringLiteral("DisplayStr");
inline const QString kSymbolID = QStringLiteral("SymbolID");
// Body images.
inline const QString kImage = QStringLiteral("Image");
inline const QString kImageType = QStringLiteral("ImageType");
inline const QString kImageData = QStringLiteral("ImageData");
// Symbols.
inline const QString kSymbolType = QStringLiteral("SymbolType");
inline const QString kSymbol = QStringLiteral("Symbol");
inline const QString kActive = QStringLiteral("Active");
inline const QString kDescription = QStringLiteral("Description");
// Templates.
inline const QString kTemplateID = QStringLiteral("TemplateID");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kCreated = QStringLiteral("Created");
} // namespace Fields

inline constexpr int kNameSize = 100;
inline constexpr int kDisplayStrSize = 500;
inline constexpr int kSymbolNameSize = 100;
// ImageType of a body image with an acupuncture point map.
inline constexpr int kAcupunctureImageType = 2;

// Server codes of the drawing operations.
inline constexpr int kDrawingRowsCode = 1000;     // a save carries one drawing row
inline constexpr int kNameMissingCode = 1001;     // a drawing or template without a name
inline constexpr int kUnknownImageCode = 1002;    // an image row of no catalogue image, or twice
inline constexpr int kItemRefusedCode = 1003;     // an item on no image of its drawing, or without a document
inline constexpr int kUnknownTemplateCode = 1004; // no such template
inline constexpr int kUnknownSymbolCode = 1005;   // no such symbol
inline constexpr int kTemplateRowsCode = 1006;    // a template save carries one template row

// Name (100) and Comment (memo) in the table draw_rows; client module 17.
DataRowModule DrawModule();
// DataRowID, Version, ImageID, ImageName (the catalogue's), ThumbNail (JPEG).
QList<FieldDef> DrawingImageFields();
// DataRowID, Version, ImageID, ItemXML, SortOrder, DisplayStr, Comment, SymbolID.
QList<FieldDef> DrawingItemFields();
// ImageID, Name of the body images of a journal type.
QList<FieldDef> ImageListFields();
// ImageID, Name, Image, ImageType, ImageData.
QList<FieldDef> ImageFields();
// SymbolID, SymbolType, Name, Symbol, Active, Description.
QList<FieldDef> SymbolFields();
// TemplateID, JournalTypeID, Name, Comment, CreatedBy, Created.
QList<FieldDef> TemplateFields();
// TemplateID, ImageID, ThumbNail (the image with the template's objects; null when not kept).
QList<FieldDef> TemplateImageFields();
// TemplateID, ImageID, ItemXML, SortOrder, DisplayStr, Comment, SymbolID.
QList<FieldDef> TemplateItemFields();

// The data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// A drawing: Drawing (its data row), DrawingImages, DrawingItems.
using DrawingSet = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// A template: Template, TemplateImages, TemplateItems.
using TemplateSet = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// Empty recordsets in the three layouts.
inline constexpr Op<DrawingSet()> NewDrawing{kCoClass, "NewDrawing", Read};
// The newest version with its images and items; empty recordsets for no such drawing.
inline constexpr Op<DrawingSet(int dataRowId)> GetDrawing{kCoClass, "GetDrawing", Read};
inline constexpr Op<DrawingSet(int dataRowId, int version)> GetDrawingVersion{kCoClass, "GetDrawingVersion", Read};
// The newest version of every drawing of the casebook that is not deleted and that the caller
// may see, newest DataDate first.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetDrawingList{kCoClass, "GetDrawingList", Read};
// The drawing row (one row New, Modified or Deleted, 1000 otherwise), then every image and item
// of the version the save makes; a deleted drawing keeps its last images and items. A row sent
// with SignedBy set is signed at once. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta drawing, FacadeRows images, FacadeRows items)> SaveDrawing{kCoClass, "SaveDrawing", Write};
inline constexpr Op<void(int dataRowId, int version)> SignDrawing{kCoClass, "SignDrawing", Write};
// The body images of the journal type and those of every type, by name.
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetImageList{kCoClass, "GetImageList", Read};
// Every symbol, by name.
inline constexpr Op<FacadeDataSet()> GetSymbols{kCoClass, "GetSymbols", Read};
// One body image with its picture and point map; empty for no such image.
inline constexpr Op<FacadeDataSet(int imageId)> GetImage{kCoClass, "GetImage", Read};
// The templates of the journal type and those of every type, by name.
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetTemplateList{kCoClass, "GetTemplateList", Read};
// A template with its images and items; 1004 for no such template.
inline constexpr Op<TemplateSet(int templateId)> GetTemplate{kCoClass, "GetTemplate", Read};
inline constexpr Op<TemplateSet()> NewTemplate{kCoClass, "NewTemplate", Read};
// Deletes the template with its images and items; 1004 for no such template.
inline constexpr Op<void(int templateId)> DeleteTemplate{kCoClass, "DeleteTemplate", Write};
// Stores a new template (one row, 1006 otherwise) with its images and items; answers the
// stored template again.
inline constexpr Op<TemplateSet(FacadeRows templateRow, FacadeRows images, FacadeRows items)> SaveTemplate{kCoClass,
                                                                                                           "SaveTemplate", Write};
// One row per image of the newest version: the drawing row's fields, ImageName, ThumbNail.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetDrawingPreview{kCoClass, "GetDrawingPreview", Read};
// One symbol; empty for no such symbol.
inline constexpr Op<FacadeDataSet(int symbolId)> GetSymbol{kCoClass, "GetSymbol", Read};
// As GetDrawing, for the overview's expansion of a drawing.
inline constexpr Op<DrawingSet(int dataRowId)> GetDrawingDetails{kCoClass, "GetDrawingDetails", Read};
// Renames a template and replaces its comment; 1004 for no such template, 1001 for no name.
inline constexpr Op<void(int templateId, QString name, QString comment)> UpdateTemplate{kCoClass, "UpdateTemplate", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewDrawing,     GetDrawing,   GetDrawingVersion, GetDrawingList,  SaveDrawing,       SignDrawing,
    GetImageList,   GetSymbols,   GetImage,          GetTemplateList, GetTemplate,       NewTemplate,
    DeleteTemplate, SaveTemplate, GetDrawingPreview, GetSymbol,       GetDrawingDetails, UpdateTemplate,
};

} // namespace qor::DrawFacade
