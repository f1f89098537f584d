/*
 * Fills two small grids through the talon facade, one with a patient's talons and one with a
 * unit's talon counts. Each load takes its session from the talon module, passes that session's
 * unit id to the facade and writes plain text into the cells.
 */
#include "Talon_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "TalonLvFacade.h"
#include "Talon_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// The null test comes first, so a talon without the date gets an empty cell.
QString DayText(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

} // namespace

TfrmTalonMini::TfrmTalonMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 70, 100}, bus)
{
    SetCaption(tr("Talon"));
    SetModuleId(TModuleID::miTalon);
    SetOffersNew(true);
}

void TfrmTalonMini::LoadData()
{
    // The first callback fetches, the second writes one record into its row and the third decides
    // which records stay. Status "R" is dropped whatever the end date is.
    LoadNewestRows(
        kStartDate,
        [this](const TZVParty& party, int) {
            const FacadeSession session = TalonModuleOf(*this).Session();
            return FacadeProxy::Call(session, GetPatientTalons, session.unitId, party.Patient().ID());
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(0, row, DayText(record.FieldByName(kStartDate)));
            grid.SetCells(1, row, DayText(record.FieldByName(kEndDate)));
            grid.SetCells(2, row, record.FieldByName(kDiagnoseCode).AsString());
        },
        [](const DataSet& record) { return record.FieldByName(kStatus).AsString() != u"R"; });
}

TfrmTalonMiniUser::TfrmTalonMiniUser(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {120, 100, 70, 70}, bus)
{
    SetCaption(tr("Talon"));
    SetModuleId(TModuleID::miTalon);
    SetOffersNew(true);
}

void TfrmTalonMiniUser::LoadData()
{
    // Cleared before the party test, so that without a party no old counts stay on screen.
    Grid().ClearGrid();
    if (!Party())
        return;
    const FacadeSession session = TalonModuleOf(*this).Session();
    const FacadeDataSet counts = FacadeProxy::Call(session, GetUserTalonCounts, session.unitId);
    counts->First();
    const std::pair<QString, QString> rows[] = {{tr("Open"), kOpen},
                                                {tr("Passed 30 days"), kPassed30Days},
                                                {tr("Closed"), kClosed}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        Grid().SetCells(0, row, caption);
        // The row advances in this second call, so caption and count share a row: "Open" in 0,
        // "Closed" in 2. An empty result gives "0" in each.
        Grid().SetCells(1, row++, counts->IsEmpty() ? QStringLiteral("0") : counts->FieldByName(field).AsString());
    }
}

} // namespace qor
