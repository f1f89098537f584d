/*
 * Fills the small "Current medication" grid and registers the makers for it and for the full
 * overview. Fill asks the facade for a limited number of rows, sorts them newest first and writes
 * those that ShowsInPrescMini accepts on their dates alone.
 */
#include "Presc_Mini.h"

#include "DateUtils.h"
#include "Presc_OverView.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PrescFacade.h"
#include "Presc_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

} // namespace

bool ShowsInPrescMini(const DataSet& row, const QDate& today)
{
    if (!row.FieldByName(kDoseChangedDate).IsNull() || !row.FieldByName(kCanceledDate).IsNull())
        return false;
    // The comparison is strict: a row ending today is left out here, while the overview still
    // lists it among the current groups.
    return row.FieldByName(kEndDate).IsNull() || row.FieldByName(kEndDate).AsDateTime().date() > today;
}

TfrmPrescMini::TfrmPrescMini(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmMedicationMini(owner, bus, TModuleID::miPresc, tr("Current medication"))
{
}

void TfrmPrescMini::Fill()
{
    m_grid->ClearGrid();
    IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData)
        return;
    // With room for 4 rows, 5 are requested and the loop may write rows 0 to 4. The counter moves
    // only for accepted rows, so the grid has no gaps.
    const int fits = m_grid->CalcVisibleRows();
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(frameData->Facade(), PrescFacade::GetLatestPrescriptions,
                                                            PartyPatientID(), Party()->JournalTypeID(), fits + 1);
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const QDate today = Today();
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fits; rows->Next()) {
        if (!ShowsInPrescMini(*rows, today))
            continue;
        m_grid->SetCells(0, row, DateToShortStr(false, rows->FieldByName(kDataDate).AsDateTime()));
        m_grid->SetCells(1, row,
                         rows->FieldByName(kName).AsString() + QStringLiteral(", ") + rows->FieldByName(kDosage).AsString());
        ++row;
    }
}

bool RegisterPrescOverviewFrames()
{
    PrescMiniMaker::Set([](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmPrescMini(owner, bus); });
    // The overview receives its module and command later through setters, so both arguments are
    // ignored here.
    PrescFrameMakers::Set(TPrescFrame::OverView, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TfrmPrescOverView(owner);
    });
    return true;
}

} // namespace qor
