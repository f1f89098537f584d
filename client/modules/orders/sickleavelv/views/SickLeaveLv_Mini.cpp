/*
 * Fills a small grid with the patient's latest certificates for the current casebook type.
 * LoadData hands the base class two functions: one fetches the records from the server, the other
 * writes one record into one row. Registration makes the panel available for the sick-leave
 * module.
 */
#include "SickLeaveLv_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleFrameMakers.h"
#include "SickLeaveLvFacade.h"
#include "SickLeaveLv_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// The order matches the three column widths given in the constructor, 140, 90 and 90.
enum TMiniColumn { colPeriod, colSheet, colContinuation };

TZVSickLeaveLvData& ModuleOf(const TZVModuleFrame& frame)
{
    // qobject_cast gives null both for no module and for one of another class, so either case ends
    // in the exception instead of a null reference.
    auto* module = qobject_cast<TZVSickLeaveLvData*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The sick-leave panel has no sick-leave module"));
    return *module;
}

} // namespace

TfrmSickLeaveLvMini::TfrmSickLeaveLvMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {140, 90, 90}, bus)
{
    SetCaption(tr("SickLeave (LV)"));
    SetModuleId(TModuleID::miSickLeaveLv);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmSickLeaveLvMini::LoadData()
{
    LoadNewestRows(
        QStringLiteral("DataDate"),
        [this](const TZVParty& party, int wanted) {
            // The patient and journal type come from the party passed in at each load, and wanted
            // limits how many records are asked for.
            return FacadeProxy::Call(ModuleOf(*this).Session(), GetLatestSickLeaves, party.Patient().ID(), party.JournalTypeID(),
                                     wanted);
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colPeriod, row, CertificatePeriodText(record));
            // Form A with number 31 reads "Lapa A, 31", with "Lapa" translated.
            grid.SetCells(colSheet, row,
                          tr("Lapa") + QLatin1Char(' ') + record.FieldByName(kFormType).AsString() + QStringLiteral(", ") +
                              record.FieldByName(kSequence).AsString());
            // A certificate that extends nothing gets an empty text, so the cell is written for
            // each record.
            grid.SetCells(colContinuation, row,
                          record.FieldByName(kExtension).AsBoolean() ? QLatin1Char(' ') + tr("Continuation") : QString());
        });
}

bool RegisterSickLeaveLvMini()
{
    TModuleMiniMaker<TZVSickLeaveLvData>::Set(
        [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmSickLeaveLvMini(owner, bus); });
    return true;
}

} // namespace qor
