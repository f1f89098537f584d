/*
 * Fills a two-column grid, date and text, with the patient's medications or prescription lines
 * fetched from the server. Fill measures the visible rows and picks the variant; the chosen method
 * sorts newest first and passes rows to AddRow until that answers false. Both variant methods use
 * the party unchecked, so they rely on the test in Fill.
 */
#include "Prescription_Mini.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"
#include "Prescription_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

QString ShortDate(const DataSet& row)
{
    return DateToShortStr(false, row.FieldByName(kDataDate).AsDateTime());
}

QString OneLine(QString text)
{
    // A carriage return with line feed becomes a single space.
    return text.replace(u'\r', u' ').remove(u'\n');
}

} // namespace

TfrmPrescriptionMini::TfrmPrescriptionMini(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmMedicationMini(owner, bus, TModuleID::miPrescription, tr("Prescriptions"))
{
}

void TfrmPrescriptionMini::Fill()
{
    // Clearing comes before the party check, so a panel without a party keeps no rows of the
    // former patient.
    m_grid->ClearGrid();
    if (!Party())
        return;
    // Must be set before a variant runs, since AddRow and the request for lines both use it.
    m_visibleRows = m_grid->CalcVisibleRows();
    if (Params() == kCurrentVariant)
        FillCurrentDrugs();
    else if (Params() == kFormsVariant)
        FillPrescriptionLines();
}

bool TfrmPrescriptionMini::AddRow(int row, const QString& date, const QString& text)
{
    m_grid->SetCells(0, row, date);
    m_grid->SetCells(1, row, text);
    // The row is written before the test: with 5 visible rows, indexes 0 to 4 answer true, and
    // index 5 is still added but ends the caller's loop.
    return row + 1 <= m_visibleRows;
}

void TfrmPrescriptionMini::FillCurrentDrugs()
{
    SetCaption(tr("Current prescriptions"));
    auto rows = FacadeProxy::Call(PrescriptionSession(Party()), PrescSVFacade::GetCurrentDrugs, PartyPatientID(),
                                  Party()->JournalTypeID());
    rows->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    for (rows->First(); !rows->Eof(); rows->Next(), ++row) {
        const QString text = rows->FieldByName(kName).AsString() + u' ' + rows->FieldByName(kStrength).AsString() +
                             QStringLiteral(", ") + OneLine(rows->FieldByName(kDosage).AsString());
        if (!AddRow(row, ShortDate(*rows), text))
            break;
    }
}

void TfrmPrescriptionMini::FillPrescriptionLines()
{
    SetCaption(tr("Prescription forms"));
    // The count passed equals the number of rows AddRow takes before it stops the loop.
    auto [lines, articles] = FacadeProxy::Call(PrescriptionSession(Party()), PrescSVFacade::GetPrescriptionLines,
                                               PartyPatientID(), Party()->JournalTypeID(), m_visibleRows + 1);
    lines->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    for (lines->First(); !lines->Eof(); lines->Next(), ++row) {
        QString text = lines->FieldByName(kName).AsString() + u' ' + lines->FieldByName(kStrength).AsString() +
                       QStringLiteral(", ") + lines->FieldByName(kShortDosage).AsString();
        // The articles of all lines come in one set, so each line scans it from the start;
        // quantity 2 of package 100 appends ", 2x100".
        for (articles->First(); !articles->Eof(); articles->Next())
            if (articles->FieldByName(kDataRowID).AsInteger() == lines->FieldByName(kDataRowID).AsInteger() &&
                articles->FieldByName(kVersion).AsInteger() == lines->FieldByName(kVersion).AsInteger() &&
                articles->FieldByName(kSortOrder).AsInteger() == lines->FieldByName(kSortOrder).AsInteger())
                text += QStringLiteral(", ") + articles->FieldByName(kQuantity).AsString() + u'x' +
                        articles->FieldByName(kPackage).AsString();
        if (!AddRow(row, ShortDate(*lines), text))
            break;
    }
}

} // namespace qor
