/*
 * Shows the lab results of a period in two groups, with the dates, a pathological check box and
 * combo filters in the selection panel deciding what is listed. The two dates go to the facade in
 * Load, so a change of either marks the list for reloading. The check box is only reported to the
 * base frame through OnlyPathological and works on rows already read. TLabWatchFrame drives the
 * order of calls, and AddRows turns the dataset into tree rows.
 */
#include "Lab_ResultWatch.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "LabPreviewTexts.h"
#include "LabFacade.h"
#include "LabSettings.h"
#include "ParamList.h"
#include "ZVDateEdit.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLocale>

namespace qor {

namespace {

using namespace LabFacade::Fields;

QDateEdit* CalendarEdit(QWidget* parent, const QString& name)
{
    auto* edit = Named(new TZVDateEdit(parent), name);
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// The edits can take SelectionPanel() as parent here because the base class is constructed before
// the members.
TfrmLabResultWatch::TfrmLabResultWatch(QWidget* owner, TZVBusDispatcher& bus)
    : TLabWatchFrame(tr("Lab tracking - Results"), kHelpContext,
                     {kColumnCount, colPrio, colLab, colPatient, colInit, colSign, colDataRowID}, owner, bus),
      m_calFrom(CalendarEdit(SelectionPanel(), QStringLiteral("CalFrom"))),
      m_calTo(CalendarEdit(SelectionPanel(), QStringLiteral("CalTo"))),
      m_onlyPathological(Named(new QCheckBox(tr("Only pathological"), SelectionPanel()), QStringLiteral("cbOnlyPathological")))
{
    // The cast is unchecked, so the panel's layout has to be a QFormLayout by the time the base
    // constructor returns.
    auto& form = *static_cast<QFormLayout*>(SelectionPanel()->layout());
    form.addRow(tr("From:"), m_calFrom);
    form.addRow(tr("To:"), m_calTo);
    form.addRow(m_onlyPathological);
    AddFilter(QStringLiteral("cmbCareliable"), tr("Care provider:"), QStringLiteral("OwnedBy"),
              UserOfDataID(QStringLiteral("OwnedBy")));
    AddLaboratoryAndCasebookFilters();
    for (QDateEdit* calendar : {m_calFrom, m_calTo})
        connect(calendar, &QDateEdit::dateChanged, this, [this] { SetReload(); });
}

void TfrmLabResultWatch::InitializeFrame()
{
    {
        // Setting the start dates would otherwise emit dateChanged and run SetReload. The inner
        // braces lift the blocking before the base class initializes, so later date changes are
        // noticed again. On 10 March the period becomes 3 to 10 March.
        const QSignalBlocker fromBlocker(m_calFrom);
        const QSignalBlocker toBlocker(m_calTo);
        m_calFrom->setDate(Now().addDays(-7).date());
        m_calTo->setDate(Today());
    }
    TLabWatchFrame::InitializeFrame();
}

void TfrmLabResultWatch::LoadUserSettings(TRegItem& item)
{
    TLabWatchFrame::LoadUserSettings(item);
    SetDescending(TZVLabSettings(&item).GetResultWatchSort());
}

void TfrmLabResultWatch::SaveUserSettings(TRegItem& item)
{
    TLabWatchFrame::SaveUserSettings(item);
    TZVLabSettings(&item).SetResultWatchSort(Descending());
}

std::unique_ptr<DataSet> TfrmLabResultWatch::Load(const FacadeSession& session)
{
    return FacadeProxy::Call(session, LabFacade::GetResultsToTrack, session.unitId, m_calFrom->date(), m_calTo->date());
}

bool TfrmLabResultWatch::OnlyPathological() const
{
    return m_onlyPathological->isChecked();
}

void TfrmLabResultWatch::AddRows(DataSet& rows)
{
    // Both groups are added before any result, so each shows even when it stays empty, and "Not
    // signed" comes first.
    TZVTreeListRow* notSigned = AddGroupRow(tr("Not signed"), 0);
    TZVTreeListRow* isSigned = AddGroupRow(tr("Signed"), 0);
    // One pass over the sorted rows feeds both groups, so each group keeps the date order by
    // itself.
    rows.SetSort(Descending() ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    const QColor highlight = SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A result without a laboratory name still shows its status, as in " - Order results
        // completed".
        QString laboratory = rows.FieldByName(kAddressName).AsString();
        if (const QString status = LabPreviewTexts::StatusText(rows.FieldByName(kStatus).AsString()); !status.isEmpty())
            laboratory += QStringLiteral(" - ") + status;
        TZVTreeListRow* row = AddDataRow(rows.FieldByName(QStringLiteral("SignedBy")).AsInteger() != 0 ? *isSigned : *notSigned,
                                         DateToShortStr(false, rows.FieldByName(QStringLiteral("DataDate")).AsDateTime()),
                                         laboratory);
        if (rows.FieldByName(kPathologicalResult).AsBoolean())
            row->SetFontColor(highlight);
    }
}

void TfrmLabResultWatch::AddEditParams(TZVParamList& params)
{
    params.AddParam(QStringLiteral("Results"), QStringLiteral("True"));
    params.AddParam(QStringLiteral("FromWatch"), QStringLiteral("True"));
}

} // namespace qor
