/*
 * Runs an economy report: it turns the report definition into matrix filters, loads transaction
 * articles for a session or a period, and converts the cell sums into output values. Setup must
 * come before a run. Each run rebuilds the definition, matrix and output grid, so figures from an
 * earlier run do not accumulate. The sorted row and column recordsets tie the parts together,
 * since a condition's position in them is both its filter index and its row or column in the
 * output.
 */
#include "EconomyReportClass.h"

#include "DataSet.h"
#include "EcReportFacade.h"
#include "Error.h"
#include "FacadeProxy.h"

#include <QHash>

namespace qor {

namespace {

namespace Fields = EcReportFacade::Fields;

constexpr double kCurrencyUnit = 10000.0;

// Conversion to double comes after all summing, so the sums stay in whole ten-thousandths; 12500
// becomes 1.25.
double CurrencyValue(TCurrency amount)
{
    return double(amount) / kCurrencyUnit;
}

// Separates the outputs read from per-item figures from those read from cell totals. It must list
// the same types as ItemValue.
bool IsItemOutput(int outputType)
{
    switch (outputType) {
    case otItemCount:
    case otItemFee:
    case otItemReimb:
    case otItemVAT:
    case otItemNetFee:
        return true;
    default:
        return false;
    }
}

// Expects a type accepted by IsItemOutput, as any type without its own case is computed as a net
// fee.
double ItemValue(int outputType, const TMatrixCell& cell, int itemID)
{
    switch (outputType) {
    case otItemCount:
        return cell.ItemCount(itemID);
    case otItemFee:
        return CurrencyValue(cell.ItemFee(itemID));
    case otItemReimb:
        return CurrencyValue(cell.ItemComp(itemID));
    case otItemVAT:
        return CurrencyValue(cell.ItemTax(itemID));
    default: // otItemNetFee
        return CurrencyValue(cell.ItemFee(itemID) - cell.ItemTax(itemID));
    }
}

// The refund and cancellation classes a condition's filter admits; a missing filter admits none.
TRefundCancelFlags FlagsOf(const TXMLRefundCancelFilter& filter)
{
    TRefundCancelFlags flags;
    const std::pair<bool, int> admitted[] = {
        {filter.AllNoRefundCancel(), 0},
        {filter.Refunded(), EcReportFacade::kRefundedPayment},
        {filter.Refunds(), EcReportFacade::kRefundingTransaction},
        {filter.Canceled(), EcReportFacade::kCancelledPayment},
        {filter.Cancellations(), EcReportFacade::kCancellingTransaction},
    };
    for (const auto& [on, status] : admitted) {
        if (on)
            flags.Include(status);
    }
    return flags;
}

// Empty lists are passed over because a fresh filter already treats them as no restriction. The
// refund and cancellation flags are set unconditionally, since a fresh filter admits nothing until
// it has them.
void ConfigureFilter(const TXMLConditionType& condition, TMatrixFilter& filter)
{
    if (const TIntegerArr articles = condition.EcArticleID().Values(); !articles.isEmpty())
        filter.SetArticles(articles, false);
    if (const TIntegerArr paymentTypes = condition.EcPaymentType().Values(); !paymentTypes.isEmpty())
        filter.SetPaymentTypes(paymentTypes);
    const TXMLIDItemType first = condition.EcItemCond1();
    if (const TIntegerArr items = first.IdList().Values(); !items.isEmpty())
        filter.SetItemCond1(items, first.NotOption());
    const TXMLIDItemType second = condition.EcItemCond2();
    if (const TIntegerArr items = second.IdList().Values(); !items.isEmpty())
        filter.SetItemCond2(items, second.NotOption());
    const TXMLEcItemCond3 third = condition.EcItemCond3();
    if (const TIntegerArr items = third.IdList().Values(); !items.isEmpty())
        filter.SetItemCond3(items, third.JoinsByOr(), third.NotOption());
    filter.SetRefundCancelFlags(FlagsOf(condition.RefundCancelFilter()));
}

// The 0-based position of the condition id in a sorted (SortOrder, ID) recordset; the last
// position when no row carries it, -1 for an empty recordset.
int PositionOf(DataSet& sorted, int id)
{
    int position = -1;
    for (sorted.First(); !sorted.Eof(); sorted.Next()) {
        ++position;
        if (sorted.FieldByName(QStringLiteral("ID")).AsInteger() == id)
            break;
    }
    return position;
}

EcReportFacade::IdSelection Ids(const TIntegerArr& ids)
{
    return {ids};
}

EcReportFacade::TextSelection Texts(const QStringList& texts)
{
    return {texts};
}

// The item rows of each transaction article, in the order received.
struct ItemRow {
    int ecItemID;
    TCurrency fee;
    TCurrency comp;
    TCurrency tax;
};

// Grouping once by article lets Fetch look up the items of each article without scanning the
// recordset again.
QHash<int, QList<ItemRow>> ItemsByTransactionArticle(DataSet& articleItems)
{
    QHash<int, QList<ItemRow>> items;
    for (articleItems.First(); !articleItems.Eof(); articleItems.Next()) {
        items[articleItems.FieldByName(Fields::kTrArticleID).AsInteger()].append(
            {articleItems.FieldByName(Fields::kEcItemID).AsInteger(), articleItems.FieldByName(Fields::kSubFee).AsCurrencyRaw(),
             articleItems.FieldByName(Fields::kSubComp).AsCurrencyRaw(),
             articleItems.FieldByName(Fields::kSubTax).AsCurrencyRaw()});
    }
    return items;
}

} // namespace

void TOutPutCell::Configure(int outputType, const TIntegerArr& itemIDs)
{
    m_outputType = outputType;
    m_itemIDs = itemIDs;
}

// Needs a fully filled matrix cell, because it stores a converted value and does not follow later
// additions.
void TOutPutCell::Compute(const TMatrixCell& cell)
{
    if (IsItemOutput(m_outputType)) {
        m_value = 0;
        for (const int itemID : m_itemIDs)
            m_value = ItemValue(m_outputType, cell, itemID);
        return;
    }
    switch (m_outputType) {
    case otNoOutput:
        m_value = -1;
        break;
    case otCount:
        m_value = cell.Count();
        break;
    case otFee:
        m_value = CurrencyValue(cell.Fee());
        break;
    case otReimb:
        m_value = CurrencyValue(cell.Comp());
        break;
    case otVAT:
        m_value = CurrencyValue(cell.Tax());
        break;
    case otNetFee:
        // The subtraction is done on the raw amounts and converted once: 12500 less 2500 is 10000,
        // shown as 1.0.
        m_value = CurrencyValue(cell.Fee() - cell.Tax());
        break;
    default:
        break;
    }
}

TOutPutMatrix::TOutPutMatrix(int rowCount, int colCount)
    : m_rowCount(rowCount), m_colCount(colCount), m_cells(std::size_t(rowCount) * std::size_t(colCount))
{
}

// Returns null outside the grid, including for the -1 that PositionOf gives for an empty
// recordset, so callers with looked-up positions must check the result.
const TOutPutCell* TOutPutMatrix::GetCell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rowCount || col >= m_colCount)
        return nullptr;
    return &m_cells[std::size_t(row) * std::size_t(m_colCount) + std::size_t(col)];
}

TOutPutCell* TOutPutMatrix::GetCell(int row, int col)
{
    // std::as_const selects the const overload, without which this would call itself endlessly.
    // Casting const away is allowed because the object itself is not const here.
    return const_cast<TOutPutCell*>(std::as_const(*this).GetCell(row, col));
}

TEcReport::TEcReport() = default;
TEcReport::~TEcReport() = default;

// Takes over the document and keeps the selection for later runs; nothing is parsed or loaded
// until a run starts.
void TEcReport::Setup(XmlDocument document, const FacadeSession& facade, int ecModuleID, int printDefinitionID,
                      const TEcReportSelection& selection)
{
    m_document.emplace(std::move(document));
    m_facade = facade;
    m_ecModuleID = ecModuleID;
    m_printDefinitionID = printDefinitionID;
    m_selection = selection;
    m_sortedRowConditions = std::make_unique<DataSet>();
    m_sortedColConditions = std::make_unique<DataSet>();
}

// The run kind makes Fetch use the session list; a period left from an earlier run is then
// ignored.
int TEcReport::RunForSession(int sessionID)
{
    m_runKind = rkSession;
    m_sessionIDs = {sessionID};
    return Run();
}

// Returns, like the session run, the number of cell additions and not the number of articles.
int TEcReport::RunForPeriod(const QDateTime& fromDate, const QDateTime& toDate)
{
    m_runKind = rkPeriod;
    SetPeriod(fromDate, toDate);
    return Run();
}

void TEcReport::SetPeriod(const QDateTime& fromDate, const QDateTime& toDate)
{
    m_fromDate = fromDate;
    m_toDate = toDate;
}

// The order matters: the matrix is sized from the definition, the filters need the matrix, the
// output grid needs the sorted recordsets, and Fetch needs both the filters and the states.
int TEcReport::Run()
{
    if (!m_document)
        throw Exception(QStringLiteral("An economy report runs only after its setup"));
    m_definition.emplace(GetEcReport(*m_document));
    // The identifiers must be in place before the recordsets are built, since conditions are found
    // again by the ID in each record.
    AssignEcReportConditionIDs(*m_definition);
    m_matrix = NewMatrix(m_definition->RowCond().Count(), m_definition->ColCond().Count());
    m_sortedRowConditions = ConditionsToRecordset(m_definition->RowCond());
    m_sortedColConditions = ConditionsToRecordset(m_definition->ColCond());
    ConfigureFilters(m_matrix->GetRowFilters(), *m_sortedRowConditions);
    ConfigureFilters(m_matrix->GetColFilters(), *m_sortedColConditions);
    LoadStates();
    BuildOutputMatrix();
    const int found = Fetch();
    // With no additions the output cells are not computed, so a result of 0 tells the caller that
    // the grid holds no figures from this run.
    if (found > 0)
        FillOutput();
    return found;
}

void TEcReport::ConfigureFilters(TMatrixFilterList& filters, DataSet& sorted)
{
    // The sort stays on the recordset, and BuildOutputMatrix relies on it: PositionOf counts
    // records in this same order to find the row or column of an output cell.
    sorted.SetSort(QStringLiteral("SortOrder ASC"));
    int k = 0;
    // The index advances even when no condition is found, so later filters stay aligned with their
    // records. The skipped filter remains fresh and admits nothing.
    for (sorted.First(); !sorted.Eof(); sorted.Next(), ++k) {
        const std::optional<TXMLConditionType> condition =
            FindReportCondition(*m_definition, sorted.FieldByName(QStringLiteral("ID")).AsInteger());
        if (condition)
            ConfigureFilter(*condition, filters.GetFilter(k));
    }
}

// The states restrict the data request itself and are not part of the matrix filters, so they must
// be read before Fetch.
void TEcReport::LoadStates()
{
    const TXMLReportCond states = m_definition->ReportCond();
    m_includeStates = states.IncludeState().Values();
    m_excludeStates = states.ExcludeState().Values();
}

void TEcReport::BuildOutputMatrix()
{
    // The output grid takes its size from the matrix, which is what lets FillOutput use one pair
    // of indexes for both.
    m_outputMatrix = std::make_shared<TOutPutMatrix>(m_matrix->RowCount(), m_matrix->ColCount());
    const TXMLOutputCellList cells = m_definition->OutputCell();
    for (int i = 0; i < cells.Count(); ++i) {
        const TXMLOutputCell cell = cells.Item(i);
        const int row = PositionOf(*m_sortedRowConditions, cell.Row());
        const int col = PositionOf(*m_sortedColConditions, cell.Col());
        if (TOutPutCell* output = m_outputMatrix->GetCell(row, col))
            output->Configure(cell.OutputType(), cell.ItemID().Values());
    }
}

// Returns 0 both when no article was loaded and when none of the loaded ones passed the filters.
// An article that lands in several cells counts once for each.
int TEcReport::Fetch()
{
    using namespace EcReportFacade;
    const TEcReportSelection& s = m_selection;
    // Both requests return the articles and their item rows as a pair and take the same
    // selections; only the period request also needs the module and the dates.
    auto [articles, articleItems] = m_runKind == rkSession
                                        ? FacadeProxy::Call(m_facade, GetSessionReportData, Ids(m_sessionIDs),
                                                            Ids(s.CashRegisterIDs), Ids(s.EcUnitIDs), Ids(s.CashierIDs),
                                                            Ids(s.CareProviderIDs), Texts(m_includeStates),
                                                            Texts(m_excludeStates), Ids(s.CompanyIDs), Ids(s.QorUnitIDs))
                                        : FacadeProxy::Call(m_facade, GetPeriodReportData, m_ecModuleID, m_fromDate, m_toDate,
                                                            Ids(s.CashRegisterIDs), Ids(s.EcUnitIDs), Ids(s.CashierIDs),
                                                            Ids(s.CareProviderIDs), Texts(m_includeStates),
                                                            Texts(m_excludeStates), Ids(s.CompanyIDs), Ids(s.QorUnitIDs));
    if (articles->RecordCount() == 0)
        return 0;
    const QHash<int, QList<ItemRow>> itemsOf = ItemsByTransactionArticle(*articleItems);
    for (articles->First(); !articles->Eof(); articles->Next()) {
        const int trArticleID = articles->FieldByName(Fields::kTrArticleID).AsInteger();
        // An article without item rows gets an empty list here and can still be counted in the
        // cell totals.
        const QList<ItemRow> items = itemsOf.value(trArticleID);
        // The identifiers are gathered before the article is added because the item conditions of
        // the filters test them.
        TIntegerArr itemIDs;
        for (const ItemRow& item : items)
            itemIDs.append(item.ecItemID);
        TMatrixCellList cells = m_matrix->AddTransaction(articles->FieldByName(Fields::kEcArticleID).AsInteger(),
                                                         articles->FieldByName(Fields::kEcPaymentType).AsInteger(), itemIDs,
                                                         articles->FieldByName(Fields::kSubFee).AsCurrencyRaw(),
                                                         articles->FieldByName(Fields::kSubComp).AsCurrencyRaw(),
                                                         articles->FieldByName(Fields::kSubTax).AsCurrencyRaw(), trArticleID,
                                                         articles->FieldByName(Fields::kCancelRefundStatus).AsInteger());
        // Once a cell has admitted the article it receives every item row, including items its
        // filter does not name. Two rows with the same item raise that item's count by two while
        // the article counts once.
        for (const ItemRow& item : items)
            cells.AddItemAmounts(item.ecItemID, item.fee, item.comp, item.tax);
    }
    return m_matrix->HitCount();
}

// Visits every cell, also those without an output definition. The pointer needs no null check
// because both grids have the same size.
void TEcReport::FillOutput()
{
    for (int r = 0; r < m_matrix->RowCount(); ++r)
        for (int c = 0; c < m_matrix->ColCount(); ++c)
            m_outputMatrix->GetCell(r, c)->Compute(m_matrix->GetCell(r, c));
}

} // namespace qor
