/*
 * Fills a small grid with the newest growth measurements. The constructor sets the caption, module
 * and column widths; LoadData hands the base class a sort field, a function that fetches the rows
 * and one that writes a record into a grid row.
 */
#include "Growth_Mini.h"

#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ZVDRFacade.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

namespace qor {

namespace {

// The values are grid column indexes and follow the order of the widths given in the constructor.
enum TMiniColumn { colDate, colHeight, colWeight };

// The value with its unit; "" when it is not recorded.
QString Measured(const DataSet& rows, const QString& name, const QString& unit)
{
    const Field& field = rows.FieldByName(name);
    return field.IsNull() ? QString() : QLocale().toString(field.AsFloat(), 'g', QLocale::FloatingPointShortest) + u' ' + unit;
}

} // namespace

TfrmGrowthMini::TfrmGrowthMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 60, 60}, bus)
{
    SetCaption(tr("Growth"));
    SetModuleId(TModuleID::miGrowth);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmGrowthMini::LoadData()
{
    // The fetch ignores the party and number it is offered and asks the facade of the frame's own
    // module instead.
    LoadNewestRows(
        QStringLiteral("DataDate"), [this](const TZVParty&, int) { return DataRowFrameModuleOf(*this).Facade().GetDataRows(); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, DateToShortStr(false, record.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
            // A missing height or weight leaves its cell blank, while a recorded 0 shows with its
            // unit.
            grid.SetCells(colHeight, row, Measured(record, QStringLiteral("Height"), QStringLiteral("cm")));
            grid.SetCells(colWeight, row, Measured(record, QStringLiteral("Weight"), QStringLiteral("kg")));
        });
}

} // namespace qor
