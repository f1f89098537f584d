/*
 * Lists the examinations of the party as date and type name, latest first, in a small grid that is
 * emptied and refilled on each load.
 */
#include "ChildDevelop_Mini.h"

#include "ChildDevelop_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

namespace qor {

namespace {

// The values index the two widths given to the base class: colDate is column 0 (70) and
// colExamType column 1 (110).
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
    TZVMiniStringGrid& grid = Grid();
    // Done before the party check, so that without a party no old rows remain.
    grid.ClearGrid();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> rows = ChildDevelopModuleOf(*this).GetExaminations();
    // Sorted before the loop, so that when space is short the oldest examinations are the ones
    // left out.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const int fit = grid.CalcVisibleRows();
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        grid.SetCells(colDate, row,
                      QLocale().toString(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(),
                                         QLocale::ShortFormat));
        grid.SetCells(colExamType, row, TZVChildDevelopData::GetExamTypeName(rows->FieldByName(QStringLiteral("ExamType")).AsInteger()));
    }
}

} // namespace qor
