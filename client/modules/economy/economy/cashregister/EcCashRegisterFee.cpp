// The cash register view in fee calculation mode: the module's fee calculations, the article
// that carries the chosen fee and the fee calculation step of a registration.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EcClientFacade.h"
#include "EcFeeCalculate.h"
#include "EcRegistrationFacade.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;

namespace {

// The primary function of the item whose article carries the calculated fee.
constexpr int kFeeCalculationFunction = 101;

// Builds the empty table that LoadFeeCalculations fills. Its field names are those of the facade's
// answer, because AppendCopy matches fields by name.
std::unique_ptr<DataSet> NewFeeCalculationTable()
{
    namespace Fee = EcRegistrationFacade::Fields;
    auto table = std::make_unique<DataSet>();
    for (const FieldDef& field : {Integer(Fee::kEcFeeCalculateID), Text(Fee::kName, EcClientFacade::kNameSize), Memo(Fee::kExpr),
                                  Memo(Fee::kExprVar), Decimal(Fee::kVAT), Flag(Fee::kFeeIncludesVat)})
        table->AddFieldDef(field);
    return table;
}

// The fields of the receiving table decide what is copied, so the row must have each of them,
// while further fields of the row are left out.
void AppendCopy(DataSet& into, const DataSet& row)
{
    into.Append();
    for (const Field* field : into.Fields())
        into.FieldByName(field->FieldName()).SetValue(row.FieldByName(field->FieldName()).Value());
    into.Post();
}

} // namespace

// Asks first for the module's list of calculations and then for each calculation by its ID, one
// call apiece, gathering the rows in one table. Switched on but with nothing to gather, the
// outcome is that of ConfigurationEmpty.
bool TfrmeconomyOverView::LoadFeeCalculations()
{
    // Made even when fee calculation is off, so that the table exists, though empty, for code that
    // dereferences it as RunFeeStep does.
    m_feeCalculations = NewFeeCalculationTable();
    if (m_moduleSettings->EcFeeCalculate() != 1)
        return true;
    const FacadeSession facade = m_session->Facade();
    const FacadeDataSet calculations = FacadeProxy::Call(facade, EcRegistrationFacade::GetEcFeeCalculations,
                                                         int(m_session->EcModuleID));
    for (calculations->First(); !calculations->Eof(); calculations->Next()) {
        const FacadeDataSet calculation =
            FacadeProxy::Call(facade, EcRegistrationFacade::GetEcFeeCalculation,
                              calculations->FieldByName(EcRegistrationFacade::Fields::kEcFeeCalculateID).AsInteger());
        calculation->First();
        // A calculation that comes back without a row is passed over, and the others still load.
        if (!calculation->IsEmpty())
            AppendCopy(*m_feeCalculations, *calculation);
    }
    if (m_feeCalculations->IsEmpty())
        return ConfigurationEmpty(tr("Cash register"), QStringLiteral("ADOEcFeeCalculate"));
    return true;
}

// Goes from the function to its item and from the item to an article that holds it. Returns 0 when
// either step finds nothing, which callers treat as no article. Although const, it moves the
// current rows of m_items and m_articleItems, so a caller must not count on their positions
// afterwards.
int TfrmeconomyOverView::ArticleOfItemFunction(int primaryFunction) const
{
    if (m_items->Locate(kItemPrimaryFunction, primaryFunction) &&
        m_articleItems->Locate(kEcItemID, m_items->FieldByName(kEcItemID).AsInteger()))
        return m_articleItems->FieldByName(kEcArticleID).AsInteger();
    return 0;
}

// Works as FindEditableFeeArticle does: true with an ID of 0 means that fee calculation is off,
// and RemoveFeeCalculationLine then has nothing to remove.
bool TfrmeconomyOverView::FindFeeCalculationArticle()
{
    m_feeCalcArticleID = 0;
    if (m_moduleSettings->EcFeeCalculate() != 1)
        return true;
    m_feeCalcArticleID = ArticleOfItemFunction(kFeeCalculationFunction);
    if (m_feeCalcArticleID > 0)
        return true;
    Dialogs().ShowMessage({tr("Cash register"), tr("Article for fee calculation not found."), MsgDlgType::mtError, mbOK});
    return false;
}

// Needs a new receipt and the loaded calculations, as both are dereferenced. The chosen fee comes
// back through the callback, which puts it on the receipt as a line.
bool TfrmeconomyOverView::RunFeeStep(int payingPart)
{
    return RunFeeCalculation(
        payingPart, *m_newReceipt, *m_feeCalculations, [this](const TChosenFee& fee) { return AddFeeCalculationLine(fee); },
        this);
}

bool TfrmeconomyOverView::AddFeeCalculationLine(const TChosenFee& fee)
{
    ResetSearch();
    if (!m_articleItems->Locate(kEcArticleID, m_feeCalcArticleID))
        return true;
    // The line has this one item, so the item's fee and its accumulated fee are the same amount.
    TSelectedItem item;
    item.ItemID = m_articleItems->FieldByName(kEcItemID).AsInteger();
    item.ItemTypeID = m_articleItems->FieldByName(kEcItemTypeID).AsInteger();
    item.Name = fee.ArticleName;
    item.Fee = fee.Fee;
    item.AccumulatedFee = fee.Fee;
    // The patient's fee is claimed as the unit's articles are, at the unit's level.
    return AddSingleItemLine({.ecArticleId = m_feeCalcArticleID,
                              .name = fee.ArticleName,
                              .taxPercentage = fee.VAT,
                              .compLevel = GetEcUnitReimbLevel(),
                              .ecContractId = GetEcUnitContractID()},
                             item);
}

// Wraps the item in a list of one, so that the two fee articles go the same way onto the receipt
// through AddLineOfArticle.
bool TfrmeconomyOverView::AddSingleItemLine(const TSingleItemArticle& of, const TSelectedItem& item)
{
    return AddLineOfArticle(of, {item});
}

void TfrmeconomyOverView::RemoveFeeCalculationLine()
{
    RemoveLineOfArticle(m_feeCalcArticleID);
}

// An ID of 0 stands for an article that was not found or is switched off, and a missing receipt
// has no lines; in both cases nothing happens.
void TfrmeconomyOverView::RemoveLineOfArticle(int ecArticleId)
{
    if (!m_newReceipt || ecArticleId <= 0)
        return;
    // When the removed line was the last one, the receipt itself is dropped instead of being shown
    // empty.
    m_newReceipt->RemoveArticle(ecArticleId);
    if (m_newReceipt->Count() > 0)
        ShowNewReceipt();
    else
        DropNewReceipt();
}

} // namespace qor
