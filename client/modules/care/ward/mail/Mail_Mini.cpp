/*
 * Shows unread mail in a small grid with a count label above it and keeps nothing of the mail
 * between calls. Loading, refreshing, a module notification and an added data row all end in
 * LoadUnread, which fetches the mail again and rewrites label and grid. Opening the overview, by
 * call or by double click, runs the base class's handling first and then passes to the mail
 * module.
 */
#include "Mail_Mini.h"

#include "BusFlags.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Mail_Data.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MailFacade::Fields;

constexpr int kColumnWidths[] = {130, 20, 70, 100};
constexpr int kRowHeight = 16;

} // namespace

TfrmMailMini::TfrmMailMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_lblCount(Named(new QLabel(this), QStringLiteral("lblCount"))),
      m_grid(Named(new TZVMiniStringGrid(this), QStringLiteral("grdMail")))
{
    SetModuleId(TModuleID::miMail);
    SetCaption(tr("Messages"));
    SetEnabledMark(true);
    m_grid->SetColCount(int(std::size(kColumnWidths)));
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        m_grid->SetColWidth(column, kColumnWidths[column]);
    m_grid->SetDefaultRowHeight(kRowHeight);
    m_grid->SetMoreText(tr("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblCount);
    layout->addWidget(m_grid, 1);
}

void TfrmMailMini::LoadData()
{
    if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
        SetMessageFlags(kBusDeliverWhilePartyInactive);
    LoadUnread();
}

void TfrmMailMini::LoadUnread()
{
    const ContainerType container = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    // Both conditions joined by || belong to the test, so either container yields its patient's
    // id; any other container, or no party, yields 0.
    const int patientId = container == ContainerType::ctCasebook || container == ContainerType::ctPatientAdm ? PartyPatientID()
                                                                                                             : 0;
    FacadeDataSet unread = MailModule(*this).GetUnreadMail(patientId);
    m_grid->ClearGrid();
    unread->SetSort(QStringLiteral("CreatedDate DESC"));
    // Counted from the data set, so the label includes mails the loop below leaves out of the
    // grid.
    m_lblCount->setText(tr("Unread messages:") + QString::number(unread->RecordCount()));
    TZVFrameData& frameData = SessionFrameData();
    const int fitting = m_grid->CalcVisibleRows();
    int row = 0;
    for (unread->First(); !unread->Eof(); unread->Next(), ++row) {
        const Field& sender = unread->FieldByName(kSender);
        // A mail without a sender id leaves the cell blank, and no user is looked up.
        m_grid->SetCells(0, row, sender.IsNull() ? QString() : frameData.GetUserByUserID(sender.AsInteger()).Name());
        m_grid->SetCells(1, row, unread->FieldByName(kImportance).AsString() == u"H" ? QStringLiteral("!") : QString());
        m_grid->SetCells(2, row, DateToShortStr(false, unread->FieldByName(kSendDate).AsDateTime()));
        m_grid->SetCells(3, row, unread->FieldByName(kSubject).AsString());
        // Tested after the row is written, so one row beyond the visible ones goes in: with
        // fitting 5, the sixth row brings RowCount to 6 and ends the loop.
        if (m_grid->RowCount() > fitting)
            break;
    }
}

void TfrmMailMini::RefreshData()
{
    LoadUnread();
}

void TfrmMailMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    MailModule(*this).OpenOverview();
}

void TfrmMailMini::DoModuleNotify(int)
{
    LoadUnread();
}

void TfrmMailMini::DoDataRowAdded(TModuleID, int)
{
    LoadUnread();
}

void TfrmMailMini::mouseDoubleClickEvent(QMouseEvent* event)
{
    TZVMiniFrame::mouseDoubleClickEvent(event);
    MailModule(*this).OpenOverview();
}

} // namespace qor
