/*
 * Fills a small grid with the latest status check of one template. LoadData parses the parameter
 * text, sets caption and column widths from it, then has Refill find the check among the patient's
 * checks and write its items row by row. The parameters are the only thing passed between the
 * steps, and the variant in them decides whether all items or just the remarked ones are shown.
 */
#include "Status_DynamicMini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "StatusCheckFacade.h"
#include "Status_Data.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

namespace {

namespace status = StatusCheckFacade;

const QString kAllItemsVariant = QStringLiteral("1");
const QString kRemarksVariant = QStringLiteral("2");
// The number of entries also sets the grid's column count, and their order is that of TColumn, so
// a new column needs an entry in both.
constexpr int kColumnWidths[] = {70, 100, 120};

} // namespace

TfrmStatusMini1::TfrmStatusMini1(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miStatus);
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("ColorGrd"));
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(int(std::size(kColumnWidths)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmStatusMini1::UpdateCaption(const TStatusMiniParams& params)
{
    if (params.variant == kAllItemsVariant)
        SetCaption(params.templateName);
    else if (params.variant == kRemarksVariant)
        SetCaption(params.templateName + QStringLiteral(" ") + tr("Remarks only"));
    else
        return;
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        m_grid->SetColWidth(column, kColumnWidths[column]);
}

void TfrmStatusMini1::Refill(const TStatusMiniParams& params)
{
    if (params.variant.isEmpty() || !Party())
        return;
    m_grid->ClearGrid();
    const FacadeSession session = StatusModuleOf(*this).Session();
    const FacadeDataSet checks = FacadeProxy::Call(session, status::GetPatientStatusChecks, PartyPatientID(),
                                                   Party()->JournalTypeID());
    // The parameters carry the template's name, so the checks are matched by name and not by an
    // ID.
    checks->SetFilter(
        [name = params.templateName](const Record& record) { return record[status::Fields::kSectionName].AsString() == name; });
    checks->SetFiltered(true);
    // The latest check is the one with the highest Created, while the date shown is its DataDate;
    // the two need not agree.
    checks->SetSort(QStringLiteral("Created DESC"));
    checks->First();
    if (checks->IsEmpty())
        return;
    const QString date = DateToShortStr(false, checks->FieldByName(QStringLiteral("DataDate")).AsDateTime());
    const auto [row, items] = StatusModuleOf(*this).StatusCheck(checks->FieldByName(QStringLiteral("DataRowID")).AsInteger());
    items->SetSort(QStringLiteral("SortOrder ASC"));
    const int fit = m_grid->CalcVisibleRows();
    const QColor marking = SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    const bool remarksOnly = params.variant == kRemarksVariant;
    int filled = 0;
    // The <= lets one row more than fits be filled: with room for 4 rows, up to 5 are written, and
    // the fifth is what makes the grid show its "more..." text.
    for (items->First(); !items->Eof() && filled <= fit; items->Next()) {
        const bool remark = items->FieldByName(status::ItemFields::kRemark).AsBoolean();
        if (remarksOnly && !remark)
            continue;
        // The grid grows with the rows written, not the items read, so skipped items leave no
        // gaps.
        m_grid->SetRowCount(filled + 1);
        // The date stands once, beside the first item shown.
        if (filled == 0)
            m_grid->GetCell(colDate, filled).SetText(date);
        const QString name = items->FieldByName(status::ItemFields::kItemName).AsString();
        m_grid->GetCell(colItemName, filled).SetText(remark ? QStringLiteral("*") + name : name);
        m_grid->GetCell(colValue, filled).SetText(items->FieldByName(status::ItemFields::kItemValue).AsString());
        if (remark)
            for (TColumn column : {colItemName, colValue})
                m_grid->GetCell(column, filled).SetFontColor(marking);
        ++filled;
    }
}

void TfrmStatusMini1::LoadData()
{
    // A text that cannot be parsed becomes default parameters, not an error.
    const TStatusMiniParams params = TStatusMiniParams::Parse(Params()).value_or(TStatusMiniParams{});
    UpdateCaption(params);
    Refill(params);
}

} // namespace qor
