/*
 * Fills a two-column grid in the casebook with dates and drug texts. Loading, refreshing and
 * messages about data rows all end in Fill, which clears the grid, measures how many rows fit and
 * picks the list by the panel's variant. Both lists add their lines through AddLine and stop when
 * it answers false. They share m_lines, the next free row, and m_visibleRows, the limit, so Fill
 * has to set both before a list runs.
 */
#include "PrescriptionDk_Mini.h"

#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "PrescDkFacade.h"
#include "PrescriptionDk_Data.h"
#include "PrescriptionOverviewCells.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kDateWidth = 70;
constexpr int kTextWidth = 350;

// A changed dose or a cancellation rules a row out whatever its end date is. Otherwise it is
// current while the end date is open or not yet past: a row ending on 10 March still counts on the
// 10th and drops out on the 11th.
bool IsCurrentToday(const DataSet& row, const QDate& today)
{
    if (!row.FieldByName(kDoseChangedDate).IsNull() || !row.FieldByName(kCanceledDate).IsNull())
        return false;
    const Field& end = row.FieldByName(kEndDate);
    // Null is tested first, as it means no end. Only the date part is compared, so a time of day
    // in the field has no effect.
    return end.IsNull() || end.AsDateTime().date() >= today;
}

QString DrugText(const DataSet& row)
{
    return row.FieldByName(kName).AsString() + u' ' + row.FieldByName(kStrength).AsString() + QStringLiteral(", ") +
           row.FieldByName(kDosage).AsString();
}

} // namespace

TfrmPrescriptionDkMini::TfrmPrescriptionDkMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Prescriptions (DK)"));
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(2);
    m_grid->SetColWidth(0, kDateWidth);
    m_grid->SetColWidth(1, kTextWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmPrescriptionDkMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

void TfrmPrescriptionDkMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

void TfrmPrescriptionDkMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPrescriptionDk));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmPrescriptionDkMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        // A refill reads the whole list again, so messages already waiting need no refill of their
        // own.
        Fill();
        ClearMessageQueue();
    }
}

void TfrmPrescriptionDkMini::Fill()
{
    // Clearing comes before the party check, so without a patient the panel is empty instead of
    // showing old lines.
    m_grid->ClearGrid();
    m_lines = 0;
    if (!Party() || !Party()->FrameData())
        return;
    // Measured at each fill, because the panel may have changed its height since the last one.
    m_visibleRows = m_grid->CalcVisibleRows();
    if (Params() == kCurrentVariant)
        FillCurrent();
    else if (Params() == kFormsVariant)
        FillForms();
}

bool TfrmPrescriptionDkMini::AddLine(const QString& date, const QString& text)
{
    m_grid->SetCells(0, m_lines, date);
    m_grid->SetCells(1, m_lines, text);
    ++m_lines;
    // With 5 visible rows, the first five calls answer true; the sixth still writes its line and
    // then answers false.
    return m_lines <= m_visibleRows;
}

void TfrmPrescriptionDkMini::FillCurrent()
{
    SetCaption(tr("Current prescriptions (DK)"));
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(PartySession(Party()), PrescDkFacade::GetPrescriptions,
                                                            PartyPatientID(), Party()->JournalTypeID());
    // With the newest rows first, stopping early leaves out the oldest ones.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    // Read once, so that all rows are judged by the same day even if midnight passes during the
    // loop.
    const QDate today = Today();
    // The order of the two conditions matters: AddLine writes to the grid, so it may run only for
    // a current row. A row that is not current is skipped without ending the loop.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (IsCurrentToday(*rows, today) && !AddLine(ShortDateOf(*rows, kDataDate), DrugText(*rows)))
            break;
}

void TfrmPrescriptionDkMini::FillForms()
{
    SetCaption(tr("Prescription forms (DK)"));
    auto [lines, packages] = FacadeProxy::Call(PartySession(Party()), PrescDkFacade::GetPrescriptionForms, PartyPatientID(),
                                               Party()->JournalTypeID());
    lines->SetSort(QStringLiteral("DataDate DESC"));
    for (lines->First(); !lines->Eof(); lines->Next()) {
        QString text = DrugText(*lines);
        // The packages are searched from the start for each drug. A package belongs to the drug
        // only if row ID, version and sort order all agree, since the sort order alone repeats
        // from form to form. Quantity 2 of package "100 g" adds ", 2x100 g"; several packages are
        // added one after another, and a drug without packages keeps its plain text.
        for (packages->First(); !packages->Eof(); packages->Next())
            if (packages->FieldByName(kDataRowID).AsInteger() == lines->FieldByName(kDataRowID).AsInteger() &&
                packages->FieldByName(kVersion).AsInteger() == lines->FieldByName(kVersion).AsInteger() &&
                packages->FieldByName(kSortOrder).AsInteger() == lines->FieldByName(kSortOrder).AsInteger())
                text += QStringLiteral(", ") + packages->FieldByName(kQuantity).AsString() + u'x' +
                        packages->FieldByName(kPackage).AsString();
        if (!AddLine(ShortDateOf(*lines, kDataDate), text))
            break;
    }
}

} // namespace qor
