/*
 * Shows the newest examinations in a small two-column grid: the base class asks the first callback
 * for the records and has the second one write a record into a grid row.
 */
#include "ChildDevelop_Mini.h"

#include "ChildDevelop_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

namespace qor {

namespace {

// Used as column indexes, so the date is column 0 and the type name column 1.
enum TMiniColumn { colDate, colExamType };

} // namespace

TfrmChildDevelopMini::TfrmChildDevelopMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 110}, bus)
{
    SetCaption(tr("Child development"));
    SetModuleId(TModuleID::miChildDevelop);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmChildDevelopMini::LoadData()
{
    LoadNewestRows(
        QStringLiteral("DataDate"), [this](const TZVParty&, int) { return ChildDevelopModuleOf(*this).GetExaminations(); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, DateToShortStr(false, record.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
            // The record holds the type as a number, which is turned into its name for display.
            grid.SetCells(colExamType, row,
                          TZVChildDevelopData::GetExamTypeName(record.FieldByName(QStringLiteral("ExamType")).AsInteger()));
        });
}

} // namespace qor
