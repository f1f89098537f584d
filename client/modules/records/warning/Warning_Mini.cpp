/*
 * Fills the small warnings grid on the overview page. LoadData() supplies the base class with a
 * sort field, a function that fetches the wanted number of rows for the party, one that writes a
 * record into the grid, and the test that lets current warnings through.
 */
#include "Warning_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "WarningFacade.h"
#include "WarningRows.h"
#include "Warning_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QScopeGuard>

namespace qor {

namespace {

using namespace WarningFacade::Fields;

// The order matches the three column widths given to the base constructor.
enum MiniColumn { colDate, colAtc, colText };
constexpr int kHelpContext = 2005;

} // namespace

TfrmWarningMini::TfrmWarningMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdWarning"), {70, 70, 200}, bus)
{
    SetCaption(tr("Warnings"));
    SetHelpContext(this, kHelpContext);
    SetModuleId(TModuleID::miWarning);
    SetEnabledMark(true);
}

void TfrmWarningMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.hide();
    // Facade errors leave this method as exceptions, so a guard brings the hidden grid back on
    // that path as well.
    const auto showAgain = qScopeGuard([&grid] { grid.show(); });
    LoadNewestRows(
        QStringLiteral("DataDate"),
        [this](const TZVParty& party, int wanted) {
            return FacadeProxy::Call(WarningModuleOf(*this).Session(), WarningFacade::GetWarnings, party.Patient().ID(),
                                     party.JournalTypeID(), wanted);
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, DateToShortStr(false, record.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
            grid.SetCells(colAtc, row, record.FieldByName(kATCCode).AsString());
            grid.SetCells(colText, row, record.FieldByName(kText).AsString());
        },
        WarningRows::IsCurrent);
}

} // namespace qor
