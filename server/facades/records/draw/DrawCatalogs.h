#pragma once

#include "DrawFacade.h"

#include <QStringList>

namespace qor {

class CallContext;
class Database;
class DataSet;

// The catalogue of the drawing editor: body images (each offered to the casebook types it is
// bound to), drawing symbols and drawing templates.
namespace DrawCatalogs {

QStringList TableStatements();
// draw_journal_type_images: the casebook types' body images, filled from the images' types.
QStringList JournalTypeImageStatements();
// Offers the image to the casebook type; nothing when it is offered already.
void BindImage(Database& database, const QVariant& journalTypeId, const QVariant& imageId);

// The images bound to the casebook type, for its readers only (15); by name.
FacadeDataSet ImageList(CallContext& context, int journalTypeId);
FacadeDataSet Image(CallContext& context, int imageId);
// The catalogue's name of the image; null for no such image.
QVariant ImageName(Database& database, const QVariant& imageId);
FacadeDataSet Symbols(CallContext& context);
FacadeDataSet Symbol(CallContext& context, int symbolId);

// Readers of the casebook type only (15); by name.
FacadeDataSet TemplateList(CallContext& context, int journalTypeId);
DrawFacade::TemplateSet Template(CallContext& context, int templateId);
DrawFacade::TemplateSet NewTemplate();
// One template row (1006), with a name (1001), of a casebook type the caller writes (242), its
// images of the catalogue (1002), its items on them (1003). CreatedBy and Created are the
// caller's and now. Answers the stored template.
DrawFacade::TemplateSet SaveTemplate(CallContext& context, DataSet& templateRow, DataSet& images, DataSet& items);
// 1004 for no such template; writers of its casebook type only (242).
void DeleteTemplate(CallContext& context, int templateId);
void UpdateTemplate(CallContext& context, int templateId, const QString& name, const QString& comment);

} // namespace DrawCatalogs

} // namespace qor
