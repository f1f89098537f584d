/*
 * Fills a tree with the stays of one unit at one date, optionally of one care provider, sorted by
 * name or by room and bed. The chosen unit, care provider and date are held in members beside
 * their controls: a handler compares the control with its member and reloads only when they
 * differ. The facade calls read these members and not the controls, so a member has to be updated
 * before the reload that depends on it. The settings must have been applied by the time
 * InitializeFrame reads them, since they decide the preselected care provider and the first sort
 * order.
 */
#include "InPatient_OverView_User.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "InPatientImages.h"
#include "InPatientSettings.h"
#include "InPatient_Data.h"
#include "JournalCommand.h"
#include "MacroCommand.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// A null flag counts as not outpatient, so such a stay lands in one of the two inpatient groups of
// BuildList.
bool IsOutPatient(const DataSet& rows)
{
    return !rows.FieldByName(kOutPatient).IsNull() && rows.FieldByName(kOutPatient).AsBoolean();
}

} // namespace

// The sixteen column definitions go by position and must keep the order of Column: the entry at
// index 6, for instance, is colRemittedFrom. A column inserted in only one of the two places would
// shift the captions and widths of those behind it. BuildSelectionPanel() runs as an argument, so
// the controls exist before BuildOverview() starts.
TfrmInPatientOverViewUser::TfrmInPatientOverViewUser(QWidget* owner, TZVBusDispatcher& bus)
    : TInPatientOverviewBase(owner, colStayID, bus)
{
    SetHelpContext(this, kHelpContext);
    // The optional columns stay hidden until the settings show them.
    BuildOverview(tr("Inpatient"), BuildSelectionPanel(), true,
                  {{tr("Patient"), 240},
                   {QString(), 20},
                   {QString(), -80},
                   {QString(), 20},
                   {tr("Room"), -33},
                   {tr("Bed"), -33},
                   {tr("Remitted from"), -75},
                   {tr("Care provider"), -56},
                   {tr("Cause"), -70},
                   {tr("Comment"), -70},
                   {QString(), -30},
                   {QString(), -30},
                   {QString(), -30},
                   {QString(), -30},
                   {QString(), -30},
                   {QString(), -30}});
    const std::pair<Column, int> minimumWidths[] = {{colRoom, 25},         {colBed, 25},   {colRemittedFrom, 50},
                                                    {colCareProvider, 50}, {colCause, 70}, {colComment, 30}};
    for (const auto& [column, width] : minimumWidths)
        TreeList().GetColumn(column)->SetMinWidth(width);
    TreeList().GetColumn(colComment)->SetAutoWidth(true);
}

QWidget* TfrmInPatientOverViewUser::BuildSelectionPanel()
{
    auto* panel = Named(new QWidget(SelectionParent()), QStringLiteral("SlideScrollBox"));
    m_cbSelectUnit = Named(new QComboBox(panel), QStringLiteral("cbSelectUnit"));
    m_cbSelectCareliable = Named(new QComboBox(panel), QStringLiteral("cbSelectCareliable"));
    m_ddSelectDate = Named(new QDateTimeEdit(panel), QStringLiteral("ddSelectDate"));
    m_ddSelectDate->setDisplayFormat(ShortDateTimeFormat());
    m_ddSelectDate->setCalendarPopup(true);
    auto* order = new QGroupBox(tr("Sort order"), panel);
    m_rbSortByName = Named(new QRadioButton(tr("Name"), order), QStringLiteral("rbSortByName"));
    m_rbSortByRoomAndBed = Named(new QRadioButton(tr("Room and bed"), order), QStringLiteral("rbSortByRoomAndBed"));
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(m_rbSortByName);
    orderLayout->addWidget(m_rbSortByRoomAndBed);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Unit:"), panel));
    layout->addWidget(m_cbSelectUnit);
    layout->addWidget(new QLabel(tr("Care provider:"), panel));
    layout->addWidget(m_cbSelectCareliable);
    layout->addWidget(new QLabel(tr("Date:"), panel));
    layout->addWidget(m_ddSelectDate);
    layout->addWidget(order);
    layout->addStretch();
    // A combo box emits activated only when the user picks an entry, so filling it or calling
    // setCurrentIndex() does not reach these handlers. dateTimeChanged also fires for
    // setDateTime(), which is why DateChanged() checks for idleness and for a real change.
    connect(m_cbSelectUnit, &QComboBox::activated, this, &TfrmInPatientOverViewUser::UnitChosen);
    connect(m_cbSelectCareliable, &QComboBox::activated, this, &TfrmInPatientOverViewUser::CareProviderChosen);
    connect(m_ddSelectDate, &QDateTimeEdit::dateTimeChanged, this, &TfrmInPatientOverViewUser::DateChanged);
    // Switching the order toggles both buttons, one off and one on. Testing checked gives one
    // reload instead of two.
    for (QRadioButton* button : {m_rbSortByName, m_rbSortByRoomAndBed})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Reload();
        });
    return panel;
}

void TfrmInPatientOverViewUser::ApplySettings(const TZVInPatientSettings& settings)
{
    // Character i governs column colRoom + i: '1' shows it, any other character hides it. "101000"
    // shows colRoom and colRemittedFrom and hides the four others. Characters past
    // kBoardColumnCount are cut off so that they cannot reach columns behind the optional ones; a
    // shorter string leaves the remaining columns as they were.
    const QString columns = settings.ColumnsToShow().left(TZVInPatientSettings::kBoardColumnCount);
    for (int index = 0; index < columns.size(); ++index)
        TreeList().GetColumn(colRoom + index)->SetVisible(columns[index] == QLatin1Char('1'));
    m_preSelectMyself = settings.PreSelectMyself();
    m_sortMyWork = settings.SortMyWork();
}

void TfrmInPatientOverViewUser::LoadUserSettings(TRegItem& item)
{
    TInPatientOverviewBase::LoadUserSettings(item);
    ApplySettings(InPatientUserSettings());
    TreeList().FitColumns();
}

void TfrmInPatientOverViewUser::SaveUserSettings(TRegItem& item)
{
    TInPatientOverviewBase::SaveUserSettings(item);
    // Stored as 0 for name and 1 for room and bed, the value InitializeFrame() tests in
    // m_sortMyWork.
    InPatientUserSettings().SetSortMyWork(m_rbSortByName->isChecked() ? 0 : 1);
}

// Changed settings take effect in steps: the columns at once, m_preSelectMyself at the next
// RefillCareProviders(). m_sortMyWork is read only in InitializeFrame(), so the order chosen on
// screen stays.
void TfrmInPatientOverViewUser::DoModuleNotify(int)
{
    ApplySettings(InPatientUserSettings());
    Reload();
}

void TfrmInPatientOverViewUser::InitializeFrame()
{
    TInPatientOverviewBase::InitializeFrame();
    TreeList().ApplyWorkspaceColors();
    // Set before the care providers are listed, so that RefillCareProviders() can look this user
    // up. If the unit does not list the user, the filter falls back to 0 and the stays of all care
    // providers are shown.
    m_careProviderId = m_preSelectMyself ? SessionFrameData().LoginUser().ID() : 0;
    {
        // The frame is busy while its controls are filled, because the date field and the radio
        // buttons emit their signals even when set by code. The list is built after the block,
        // when all choices stand.
        const TZVFrameBusyScope busy(*this);
        InPatientModule(*this).FillUnitList(*m_cbSelectUnit);
        const int current = m_cbSelectUnit->findData(SessionFrameData().UnitID());
        m_cbSelectUnit->setCurrentIndex(current >= 0 ? current : 0);
        m_unitId = m_cbSelectUnit->currentData().toInt();
        RefillCareProviders();
        m_boardDate = Now();
        m_ddSelectDate->setDateTime(m_boardDate);
        (m_sortMyWork == 1 ? m_rbSortByRoomAndBed : m_rbSortByName)->setChecked(true);
    }
    // Only a failed fetch closes the frame. An empty result still counts as built and shows the
    // four group headings.
    if (!BuildList()) {
        CloseFrame();
        return;
    }
    TreeList().SelectFirstRow();
    UpdateToolButtons();
    TreeList().FitColumns();
}

void TfrmInPatientOverViewUser::RefillCareProviders()
{
    m_cbSelectCareliable->clear();
    m_cbSelectCareliable->addItem(tr("[All Users]"));
    const FacadeDataSet providers = FacadeProxy::Call(InPatientModule(*this).Session(), GetCareProviders, m_unitId);
    for (providers->First(); !providers->Eof(); providers->Next())
        m_cbSelectCareliable->addItem(providers->FieldByName(kName).AsString(), providers->FieldByName(kUserID).AsInteger());
    // The order of preference is the care provider chosen so far, then the user's own entry if
    // preselection is on, then "[All Users]". With 12 chosen, a unit that does not list 12 and
    // preselection off, index goes from -1 to 0.
    int index = m_careProviderId > 0 ? m_cbSelectCareliable->findData(m_careProviderId) : -1;
    if (index < 0 && m_preSelectMyself)
        index = m_cbSelectCareliable->findData(SessionFrameData().LoginUser().ID());
    m_cbSelectCareliable->setCurrentIndex(std::max(index, 0));
    // Called by hand because setCurrentIndex() does not emit activated. It reloads only if the ID
    // changed, so a care provider kept across the refill causes no further load.
    CareProviderChosen();
}

void TfrmInPatientOverViewUser::CareProviderChosen()
{
    // "[All Users]" carries no data, so it converts to 0, which stands for no filter.
    const int chosen = m_cbSelectCareliable->currentData().toInt();
    if (chosen == m_careProviderId)
        return;
    m_careProviderId = chosen;
    Reload();
}

void TfrmInPatientOverViewUser::UnitChosen()
{
    if (!IsIdle())
        return;
    const int chosen = m_cbSelectUnit->currentData().toInt();
    if (chosen != m_unitId) {
        m_unitId = chosen;
        // m_careProviderId still holds the former choice during this load. RefillCareProviders()
        // below loads again if the new unit's list changes that choice.
        Reload();
    }
    TreeList().SelectFirstRow();
    RefillCareProviders();
}

void TfrmInPatientOverViewUser::DateChanged()
{
    if (!IsIdle())
        return;
    const QDateTime chosen = m_ddSelectDate->dateTime();
    if (chosen == m_boardDate)
        return;
    m_boardDate = chosen;
    Reload();
}

void TfrmInPatientOverViewUser::AddStayRow(const DataSet& stays)
{
    const QString codeNumber = FormatCodeNumber(stays.FieldByName(kCodeNumber).AsString(),
                                                stays.FieldByName(kCodeNumberType).AsString(),
                                                stays.FieldByName(kBirthDate).AsDateTime());
    // Level 2 places the stay below its ward (1) and group (0). Trimming drops the leading blank
    // when there is no code number.
    TZVTreeListRow* row = TreeList().AddRow(2, false,
                                            (codeNumber + QLatin1Char(' ') + stays.FieldByName(kName).AsString()).trimmed());
    const auto set = [row](Column column, const QString& text) { row->GetCell(column)->SetText(text); };
    const int unit = stays.FieldByName(kUnit).AsInteger();
    const int locatedAt = stays.FieldByName(kLocatedAtUnit).AsInteger();
    // A stay of unit 3 located at unit 5 is marked on the board of unit 5, with the name of unit 3
    // beside it. On the board of unit 3 it gets no mark, as BuildList() puts it under the groups
    // placed at other units.
    const bool remittedHere = unit != locatedAt && locatedAt == m_unitId;
    if (remittedHere) {
        row->GetCell(colRemittedHere)->SetImageIndex(iiRemittedHere);
        set(colRemittedFrom, UnitName(unit));
    }
    if (stays.FieldByName(kDataRowCount).AsInteger() != 0)
        row->GetCell(colLinks)->SetImageIndex(iiLinks);
    set(colRoom, stays.FieldByName(kRoomName).AsString());
    set(colBed, stays.FieldByName(kBedName).AsString());
    set(colCareProvider, CareProviderText(stays.FieldByName(kUserStr).AsString()));
    set(colCause, LineBreaksAsBlanks(stays.FieldByName(kWhyToDo).AsString()));
    set(colComment, LineBreaksAsBlanks(stays.FieldByName(kComment).AsString()));
    set(colStartDate, stays.FieldByName(kStartDate).AsString());
    set(colEndDate, stays.FieldByName(kEndDate).AsString());
    set(colUnitName, UnitName(unit));
    set(colStayID, stays.FieldByName(kIPItemID).AsString());
    set(colVersion, stays.FieldByName(kVersion).AsString());
    set(colPatientID, stays.FieldByName(kPatientID).AsString());
}

bool TfrmInPatientOverViewUser::BuildList()
{
    const bool built = RebuildKeepingSelection([this] {
        const FacadeSession session = InPatientModule(*this).Session();
        const FacadeDataSet stays = m_careProviderId > 0
                                        ? FacadeProxy::Call(session, GetUnitUserStays, m_unitId, m_careProviderId, m_boardDate)
                                        : FacadeProxy::Call(session, GetUnitStays, m_unitId, m_boardDate);
        if (!stays)
            return false;
        // Unit and ward must lead the sort, since a ward heading is added whenever it differs from
        // the one before. Sorted by name first, the same ward would come up again and again.
        stays->SetSort(QStringLiteral("LocatedAtUnit DESC, WardName ASC, ") +
                       (m_rbSortByName->isChecked() ? QStringLiteral("Name ASC") : QStringLiteral("RoomName ASC, BedName ASC")) +
                       QStringLiteral(", StartDate DESC"));
        const QString unitName = UnitName(m_unitId);
        const struct {
            QString heading;
            bool atUnit;
            bool outPatient;
        } groups[] = {{tr("Inpatients at ") + unitName, true, false},
                      {tr("Inpatients placed at other units "), false, false},
                      {tr("Outpatients at ") + unitName, true, true},
                      {tr("Outpatients placed at other units"), false, true}};
        // Each group walks through the whole result and picks its own stays, so every stay falls
        // into exactly one of the four. The group heading is added even if no stay follows.
        for (const auto& group : groups) {
            AddGroupRow(0, group.heading, false);
            bool first = true;
            QString ward;
            for (stays->First(); !stays->Eof(); stays->Next()) {
                // On the board of unit 5, a stay located at 7 with a null outpatient flag fails
                // the first and third group by its unit and the fourth by its flag, and is listed
                // in the second.
                if ((stays->FieldByName(kLocatedAtUnit).AsInteger() == m_unitId) != group.atUnit ||
                    IsOutPatient(*stays) != group.outPatient)
                    continue;
                const QString wardName = stays->FieldByName(kWardName).AsString();
                const QString heading = group.atUnit ? (wardName.isEmpty() ? tr("Ward not specified") : wardName)
                                                     : UnitName(stays->FieldByName(kLocatedAtUnit).AsInteger()) +
                                                           QLatin1Char(' ') + wardName;
                if (first || heading != ward) {
                    AddGroupRow(1, heading, true);
                    ward = heading;
                    first = false;
                }
                AddStayRow(*stays);
            }
        }
        return true;
    });
    // Fitted after the rows are in, as the widths depend on their content.
    for (const Column column : {colPatient, colRoom, colBed, colRemittedFrom, colCareProvider})
        TreeList().FitColumnToContent(column);
    TreeList().FitColumns();
    return built;
}

// Prints from a fetch of its own by unit and date, for all care providers, so neither the rows in
// the tree nor their order matter here.
void TfrmInPatientOverViewUser::PrintList()
{
    TZVInPatientData& module = InPatientModule(*this);
    const FacadeDataSet stays = FacadeProxy::Call(module.Session(), GetUnitStays, m_unitId, m_boardDate);
    module.PrintStays(QString(TZVInPatientData::kMyWorkListReport), *stays, nullptr, false);
}

void TfrmInPatientOverViewUser::OpenCasebook()
{
    const TZVTreeListRow* row = TreeList().GetRow(TreeList().GetSelectedIndex());
    if (!row || row->GetIsGroup())
        return;
    // Text that is empty or not a number converts to 0 and is turned away below with the other IDs
    // that are not positive.
    const int patient = row->GetCell(colPatientID)->GetText().toInt();
    if (patient <= 0)
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(-1);
    macro.Journal().SetPatientID(patient);
    macro.Journal().SetShowPopUps(true);
    ExecuteCommand(this, macro.ToString());
}

} // namespace qor
