/*
 * Lists a patient's stays in a tree, split into a current and a previous group, for a unit and
 * date order chosen in a side panel. The constructor builds panel and columns, LoadUserSettings()
 * remembers the order, and InitializeFrame() puts it into the controls and fills the tree through
 * BuildList(). From then on the controls hold the choice: building, printing and saving settings
 * read them directly. A change in the panel triggers a reload through the base class.
 */
#include "InPatient_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "InPatientImages.h"
#include "InPatientSettings.h"
#include "InPatient_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

} // namespace

TfrmInPatientOverView::TfrmInPatientOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TInPatientOverviewBase(owner, colStayID, bus)
{
    SetHelpContext(this, kHelpContext);
    // The entries must stay in the order of the Column values, since BuildList() addresses cells
    // by those.
    BuildOverview(tr("Care episodes"), BuildSelectionPanel(), false,
                  {{tr("Admitted"), 100},
                   {tr("Discharged"), 80},
                   {QString(), 20},
                   {QString(), 20},
                   {QString(), 70},
                   {tr("Admitted at"), 150},
                   {tr("Cause"), 140},
                   {tr("Comment"), 200},
                   {QString(), -30},
                   {QString(), -30},
                   {tr("Ver"), -30}});
    TreeList().GetColumn(colComment)->SetAutoWidth(true);
}

QWidget* TfrmInPatientOverView::BuildSelectionPanel()
{
    // Runs while the arguments of BuildOverview() are evaluated, so before that call has set
    // anything up. The tree may be touched only inside the handlers, which run later.
    auto* panel = Named(new QWidget(SelectionParent()), QStringLiteral("SlideScrollBox"));
    m_cbSelectUnit = Named(new QComboBox(panel), QStringLiteral("cbSelectUnit"));
    // As parent of both radio buttons, the group box makes them exclusive, so checking one
    // unchecks the other.
    auto* order = new QGroupBox(tr("Sort order"), panel);
    m_rbDateDesc = Named(new QRadioButton(tr("Date descending"), order), QStringLiteral("rbDateDesc"));
    m_rbDateAsc = Named(new QRadioButton(tr("Date ascending"), order), QStringLiteral("rbDateAsc"));
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(m_rbDateDesc);
    orderLayout->addWidget(m_rbDateAsc);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Select unit"), panel));
    layout->addWidget(m_cbSelectUnit);
    layout->addWidget(order);
    layout->addStretch();
    // Qt emits activated only for a choice by the user, so setting the index in InitializeFrame()
    // does not end up here. A choice made while the frame is busy is ignored.
    connect(m_cbSelectUnit, &QComboBox::activated, this, [this] {
        if (!IsIdle())
            return;
        Reload();
        TreeList().SelectFirstRow();
    });
    for (QRadioButton* button : {m_rbDateDesc, m_rbDateAsc})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching the order toggles both buttons, one off and one on. Reacting only to the
            // checked one gives a single reload.
            if (checked)
                Reload();
        });
    return panel;
}

void TfrmInPatientOverView::LoadUserSettings(TRegItem& item)
{
    TInPatientOverviewBase::LoadUserSettings(item);
    // Takes effect only when InitializeFrame() checks a button, so the settings have to be loaded
    // before that.
    m_order = InPatientUserSettings().SortRegistrered();
}

void TfrmInPatientOverView::SaveUserSettings(TRegItem& item)
{
    TInPatientOverviewBase::SaveUserSettings(item);
    // 0 stands for descending and 1 for ascending, matching the test in InitializeFrame(), where
    // any value but 1 selects descending.
    InPatientUserSettings().SetSortRegistrered(m_rbDateDesc->isChecked() ? 0 : 1);
}

int TfrmInPatientOverView::ChosenUnit() const
{
    // Without a current entry the data is invalid and toInt() gives 0.
    return m_cbSelectUnit->currentData().toInt();
}

void TfrmInPatientOverView::InitializeFrame()
{
    TInPatientOverviewBase::InitializeFrame();
    TreeList().ApplyWorkspaceColors();
    {
        // Marks the frame busy while the controls get their starting values. The braces end this
        // before BuildList() runs.
        const TZVFrameBusyScope busy(*this);
        InPatientModule(*this).FillUnitList(*m_cbSelectUnit);
        const int current = m_cbSelectUnit->findData(SessionFrameData().UnitID());
        // findData() gives -1 if the session's unit is not in the list, and the first entry is
        // then chosen.
        m_cbSelectUnit->setCurrentIndex(current >= 0 ? current : 0);
        (m_order == 1 ? m_rbDateAsc : m_rbDateDesc)->setChecked(true);
    }
    // Without a list there is nothing to show, so the frame closes and returns before it touches
    // rows or buttons.
    if (!BuildList()) {
        CloseFrame();
        return;
    }
    TreeList().SelectFirstRow();
    UpdateToolButtons();
}

bool TfrmInPatientOverView::BuildList()
{
    return RebuildKeepingSelection([this] {
        TZVInPatientData& module = InPatientModule(*this);
        const FacadeDataSet stays = FacadeProxy::Call(module.Session(), GetPatientStays, ChosenUnit(), PartyPatientID());
        // Only a null result counts as failure. A patient without stays still succeeds and gets
        // the two headings.
        if (!stays)
            return false;
        // The end date decides the order among stays that start at the same time.
        stays->SetSort(m_rbDateAsc->isChecked() ? QStringLiteral("StartDate ASC, EndDate ASC")
                                                : QStringLiteral("StartDate DESC, EndDate DESC"));
        // Goes through the same recordset twice, so each group keeps the sort order. With A ended,
        // B open and C ended, the tree shows B under "Current", then A and C under "Previous".
        for (const bool current : {true, false}) {
            AddGroupRow(0, current ? tr("Current") : tr("Previous"), false);
            for (stays->First(); !stays->Eof(); stays->Next()) {
                if (stays->FieldByName(kEndDate).IsNull() != current)
                    continue;
                TZVTreeListRow* row = TreeList().AddRow(1, false, ShortDateText(stays->FieldByName(kStartDate)));
                const auto set = [row](Column column, const QString& text) { row->GetCell(column)->SetText(text); };
                const int unit = stays->FieldByName(kUnit).AsInteger();
                const int locatedAt = stays->FieldByName(kLocatedAtUnit).AsInteger();
                set(colDischarged, ShortDateText(stays->FieldByName(kEndDate)));
                if (stays->FieldByName(kDataRowCount).AsInteger() != 0)
                    row->GetCell(colLinks)->SetImageIndex(iiLinks);
                // A stay registered at one unit but placed at another gets an icon here and both
                // names below, as in "Unit A (Unit B)". If they are equal, the name appears once.
                if (locatedAt != unit)
                    row->GetCell(colPlaced)->SetImageIndex(iiPlacedElsewhere);
                if (!stays->FieldByName(kOutPatient).IsNull() && stays->FieldByName(kOutPatient).AsBoolean())
                    set(colOutPatient, tr("Outpatient"));
                set(colAdmittedAt, locatedAt != unit
                                       ? UnitName(unit) + QStringLiteral(" (") + UnitName(locatedAt) + QLatin1Char(')')
                                       : UnitName(unit));
                set(colCause, LineBreaksAsBlanks(stays->FieldByName(kWhyToDo).AsString()));
                set(colComment, LineBreaksAsBlanks(stays->FieldByName(kComment).AsString()));
                set(colPatientID, stays->FieldByName(kPatientID).AsString());
                set(colStayID, stays->FieldByName(kIPItemID).AsString());
                set(colVersion, stays->FieldByName(kVersion).AsString());
            }
        }
        return true;
    });
}

void TfrmInPatientOverView::PrintList()
{
    TZVInPatientData& module = InPatientModule(*this);
    // Fetches the stays again for the chosen unit, so the report reflects the data at the time of
    // printing and not the rows in the tree.
    const FacadeDataSet stays = FacadeProxy::Call(module.Session(), GetPatientStays, ChosenUnit(), PartyPatientID());
    module.PrintStays(QString(TZVInPatientData::kPatientListReport), *stays, nullptr, false);
}

} // namespace qor
