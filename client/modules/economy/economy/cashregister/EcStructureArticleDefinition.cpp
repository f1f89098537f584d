/*
 * Joins three data sets into a new one held in memory. FillStructureArticleDefinition walks the
 * parts, looks up the article of each and adds the values of its module item through
 * ModuleItemValuesOf. The cursors of the source data sets move along the way, and the caller owns
 * the result.
 */
#include "EcStructureArticleDefinition.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcClientFacade.h"
#include "EcUnitArticleFilter.h"
#include "FieldDefBuilders.h"

#include <QCoreApplication>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;

namespace {

const QString kEcStructureArticleID = QStringLiteral("EcStructureArticleID");

// Copies from the current row of one data set into the row being edited in the other; the named
// fields are looked up in both.
void CopyFields(DataSet& into, const DataSet& from, const QStringList& fields)
{
    for (const QString& field : fields)
        into.FieldByName(field).SetValue(from.FieldByName(field).Value());
}

// Declares the fields before any row is added. A field that the fill or WriteTo writes must be
// listed here.
std::unique_ptr<DataSet> NewStructureArticleDefinition()
{
    auto definition = std::make_unique<DataSet>();
    for (const FieldDef& field :
         {Integer(kEcStructureArticleID), Integer(kEcArticleID), Integer(kPayingPart), Integer(kSortOrder),
          Decimal(kTaxPercentage), Text(kAccount, kCodeSize), Text(kShortName, kShortNameSize), Text(kName, kNameSize),
          Text(kEcArticleCode, kCodeSize), Integer(kCompLevel), Flag(kAckumulate), Text(kExtFilterValue, kExtFilterSize),
          Flag(kNetCompensation)})
        definition->AddFieldDef(field);
    return definition;
}

} // namespace

std::unique_ptr<DataSet> FillStructureArticleDefinition(DataSet& parts, DataSet& articles, DataSet& articleItems,
                                                        int moduleItemTypeId)
{
    std::unique_ptr<DataSet> made = NewStructureArticleDefinition();
    DataSet& definition = *made;
    for (parts.First(); !parts.Eof(); parts.Next()) {
        definition.Append();
        CopyFields(definition, parts, {kEcStructureArticleID, kEcArticleID, kPayingPart, kSortOrder});
        const int ecArticleId = parts.FieldByName(kEcArticleID).AsInteger();
        // Locate also puts articles on the row that the copy below reads.
        const bool known = articles.Locate(kEcArticleID, ecArticleId);
        if (known) {
            CopyFields(definition, articles, {kTaxPercentage, kAccount, kShortName, kName, kEcArticleCode});
            ModuleItemValuesOf(articleItems, ecArticleId, moduleItemTypeId).WriteTo(definition);
        }
        definition.Post();
        // Shown after Post, so the row is already stored while the message is open, and the loop
        // then goes on with the next part.
        if (!known)
            Dialogs().ShowMessage({QString(), QCoreApplication::translate("TfrmeconomyOverView", "Error. Article not found"),
                                   MsgDlgType::mtError, mbOK});
    }
    // Hands the result over standing on its first row instead of the last one added.
    definition.First();
    return made;
}

} // namespace qor
