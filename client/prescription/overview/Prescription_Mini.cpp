/*
 * Fills a small two-column grid, date and text, with either current drugs or prescription lines,
 * as the frame's Params value selects. Loading, refreshing and a matching bus message all end in
 * Fill, which empties the grid, measures how many rows fit and then runs one of the two queries.
 * Both queries share m_visibleRows, so it has to be measured before either runs. Rows go in newest
 * first until AddRow reports that the grid is full.
 */
#include "Prescription_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PrescSVFacade.h"
#include "Prescription_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

QString ShortDate(const DataSet& row)
{
    return QLocale().toString(row.FieldByName(kDataDate).AsDateTime().date(), QLocale::ShortFormat);
}

// Keeps a dosage on its single grid row: in a Windows line break the CR becomes the space and the
// LF goes, so "1 tablet\r\ndaily" reads "1 tablet daily".
QString OneLine(QString text)
{
    return text.replace(u'\r', u' ').remove(u'\n');
}

} // namespace

TfrmPrescriptionMini::TfrmPrescriptionMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Prescriptions"));
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColCount(2);
    m_grid->SetColWidth(0, 70);
    m_grid->SetColWidth(1, 350);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmPrescriptionMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

void TfrmPrescriptionMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

QString TfrmPrescriptionMini::GetNewCaption() const
{
    return tr("prescription");
}

void TfrmPrescriptionMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPrescription));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

// The base class handles the message first. Only row messages sent by the prescription module
// cause a refill, so changes in other modules cost no facade call here.
void TfrmPrescriptionMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    if (rowsChanged && senderModuleID == TModuleID::miPrescription) {
        Fill();
        // Comes after the refill, which has already fetched the current rows from the server.
        ClearMessageQueue();
    }
}

// Clearing comes first, so a frame without a party, or with a Params value other than the two
// variants, ends up empty instead of showing old rows.
void TfrmPrescriptionMini::Fill()
{
    m_grid->ClearGrid();
    if (!Party())
        return;
    m_visibleRows = m_grid->CalcVisibleRows();
    if (Params() == kCurrentVariant)
        FillCurrentDrugs();
    else if (Params() == kFormsVariant)
        FillPrescriptionLines();
}

// The row is written before the check, so one row more than fits is stored. With 5 visible rows,
// rows 0 to 4 return true and row 5 is still added but returns false, which ends the caller's
// loop.
bool TfrmPrescriptionMini::AddRow(int row, const QString& date, const QString& text)
{
    m_grid->SetCells(0, row, date);
    m_grid->SetCells(1, row, text);
    return row + 1 <= m_visibleRows;
}

void TfrmPrescriptionMini::FillCurrentDrugs()
{
    SetCaption(tr("Current prescriptions"));
    auto rows = FacadeProxy::Call(PrescriptionSession(Party()), PrescSVFacade::GetCurrentDrugs, Party()->Patient().ID(),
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

// Unlike the current drugs, the lines are limited on the server.
void TfrmPrescriptionMini::FillPrescriptionLines()
{
    SetCaption(tr("Prescription forms"));
    // One line beyond the visible rows is requested, matching the extra row that AddRow stores
    // before it stops the loop.
    auto [lines, articles] = FacadeProxy::Call(PrescriptionSession(Party()), PrescSVFacade::GetPrescriptionLines,
                                               Party()->Patient().ID(), Party()->JournalTypeID(), m_visibleRows + 1);
    lines->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    for (lines->First(); !lines->Eof(); lines->Next(), ++row) {
        QString text = lines->FieldByName(kName).AsString() + u' ' + lines->FieldByName(kStrength).AsString() +
                       QStringLiteral(", ") + lines->FieldByName(kShortDosage).AsString();
        // The articles come as one set for all lines, so it is rewound and scanned again for each
        // line. Row id, version and sort order must all agree, since one prescription can hold
        // several lines. Each match appends its quantity and package, such as ", 2x30 st".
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
