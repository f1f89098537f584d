/*
 * Lets the user pick a patient from the inpatients of a unit, narrowed by care provider, ward,
 * room and outpatient status, with a delayed preview of the highlighted row. Unit and care
 * provider are part of the facade call and need a new fetch; ward, room and outpatient status only
 * filter the stays already held in m_stays. The combo boxes depend on each other from unit to ward
 * to room, so they are filled in that order before the list is built. A highlighted row sets the
 * selected patient at once, while the preview follows by timer and reads its texts back from the
 * row's cells.
 */
#include "InPatient_PlugIn.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "InPatientSettings.h"
#include "InPatient_Data.h"
#include "OverviewRows.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "TreeListSearch.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPalette>
#include <QTreeView>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

constexpr int kMaleImage = 32;
constexpr int kFemaleImage = 33;
constexpr int kExclude = 1;
// Beside a cell's text.
constexpr int kCellMargins = 12;

// Active and inactive groups get the same colors, so the selected row looks alike whether or not
// the grid has the focus. The palette is copied from the grid first, which keeps its other colors.
void ShowSelectionInInactiveCaptionColors(QWidget& grid)
{
    QPalette palette = grid.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, TfrmInPatientPlugIn::kInactiveCaption);
        palette.setColor(group, QPalette::HighlightedText, TfrmInPatientPlugIn::kInactiveCaptionText);
    }
    grid.setPalette(palette);
}

// The column never gets narrower than minimum, neither fitted nor dragged.
void KeepMinimumWidth(QTreeView& grid, int column, int minimum)
{
    QHeaderView& header = *grid.header();
    // Applied at once, because the handler below hears only of later changes.
    if (header.sectionSize(column) < minimum)
        header.resizeSection(column, minimum);
    // The handler resizes the section it is being told about, so it runs once more. With a minimum
    // of 100 and a drag to 60 it sets 100; the nested call sees 100 < 100 as false and ends there.
    // The header is also the context object, so the connection goes when the header does.
    QObject::connect(&header, &QHeaderView::sectionResized, &header, [&header, column, minimum](int index, int, int width) {
        if (index == column && width < minimum)
            header.resizeSection(column, minimum);
    });
}

} // namespace

// Only creates the controls. Data is first fetched in ActivatePage(), and the list gets its
// columns in the first Build().
TfrmInPatientPlugIn::TfrmInPatientPlugIn(QWidget* owner) : TZVGetPatientFrame(owner)
{
    SetModuleId(TModuleID::miInPatient);
    SetCaption(tr("&Inpatients"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
}

TfrmInPatientPlugIn::~TfrmInPatientPlugIn() = default;

void TfrmInPatientPlugIn::BuildControls()
{
    auto* choices = Named(new QGroupBox(tr("Inpatient"), this), QStringLiteral("ZVGroupBox1"));
    m_cmbUnit = Named(new QComboBox(choices), QStringLiteral("cmbUnit"));
    m_cmbCareliable = Named(new QComboBox(choices), QStringLiteral("cmbCareliable"));
    m_cmbWard = Named(new QComboBox(choices), QStringLiteral("cmbWard"));
    m_cmbRoom = Named(new QComboBox(choices), QStringLiteral("cmbRoom"));
    auto* outPatients = Named(new QGroupBox(tr("OutPatients"), choices), QStringLiteral("RadioGroupOutPatient"));
    m_outPatients = new QButtonGroup(this);
    auto* outLayout = new QHBoxLayout(outPatients);
    // The button IDs double as the stored setting: 0 includes outpatients, kExclude leaves them
    // out. SavePageState() writes these numbers and LoadPageState() looks the button up by them.
    for (const auto& [index, caption] : {std::pair{0, tr("I&nclude")}, {kExclude, tr("&Exclude")}}) {
        auto* button = new QRadioButton(caption, outPatients);
        m_outPatients->addButton(button, index);
        outLayout->addWidget(button);
    }
    m_outPatients->button(0)->setChecked(true);
    auto* form = new QFormLayout(choices);
    form->addRow(tr("Uni&t:"), m_cmbUnit);
    form->addRow(tr("&Care provider:"), m_cmbCareliable);
    form->addRow(tr("&Ward:"), m_cmbWard);
    form->addRow(tr("&Room:"), m_cmbRoom);
    form->addRow(outPatients);

    auto* listBox = Named(new QGroupBox(tr("&List of inpatients"), this), QStringLiteral("grpBoxList"));
    m_treeList = Named(new TZVTreeList(listBox), QStringLiteral("TreeList"));
    new TTreeListSearch(*m_treeList, colPatientCode);
    ShowSelectionInInactiveCaptionColors(m_treeList->GetGrid());
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(m_treeList);
    m_previewSlide = Named(new TZVPreViewSlide(this), QStringLiteral("ZVPreViewSlide1"));
    m_preview = Named(new TfrmPreViewRich(m_previewSlide), QStringLiteral("frmPreview"));
    m_previewSlide->SetContent(m_preview);
    // Starts minimized, and does so before OnChangeState is connected below. LoadPageState()
    // changes this only if a state was stored.
    m_previewSlide->Button()->SetMiniMized(true);
    m_timerNodeChange = Named(new QTimer(this), QStringLiteral("TimerNodeChange"));
    // Restarted for each highlighted row, so running through the list with the arrow keys loads
    // one preview after the last stop instead of one per row.
    m_timerNodeChange->setSingleShot(true);
    m_timerNodeChange->setInterval(kPreviewDelayMs);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(listBox, 1);
    layout->addWidget(m_previewSlide);

    connect(m_cmbUnit, &QComboBox::activated, this, &TfrmInPatientPlugIn::UnitChosen);
    // The ID is noted even when the frame is busy, since FillCareProviders() and the next fetch go
    // by the member. A new care provider needs Build(true), because m_stays may hold only the
    // stays of the former one.
    connect(m_cmbCareliable, &QComboBox::activated, this, [this] {
        m_careProviderId = ChosenId(*m_cmbCareliable);
        if (IsIdle())
            Build(true);
    });
    connect(m_cmbWard, &QComboBox::activated, this, &TfrmInPatientPlugIn::WardChosen);
    connect(m_cmbRoom, &QComboBox::activated, this, [this] {
        if (IsIdle())
            Build(false);
    });
    // idClicked comes only from clicks, so the setChecked() call in LoadPageState() does not build
    // the list early.
    connect(m_outPatients, &QButtonGroup::idClicked, this, [this] {
        if (IsIdle())
            Build(false);
    });
    m_treeList->SetOnSelectRow([this](int) { RowHighlighted(); });
    m_treeList->SetOnRowDblClick([this](TZVTreeListRow& row) {
        if (!row.GetIsGroup())
            AcceptSelection(true);
    });
    connect(m_timerNodeChange, &QTimer::timeout, this, &TfrmInPatientPlugIn::RefreshPreview);
    // Minimizing also stops a pending timer and empties the preview; opening loads the highlighted
    // row at once without the delay.
    connect(m_previewSlide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (miniMized) {
            m_timerNodeChange->stop();
            m_preview->Clear();
        } else {
            RefreshPreview();
        }
    });
}

// Index 0 is "Show all" and -1 means no entry; both give 0, which the callers treat as no
// restriction. It is meant for the lists that start with "Show all", not for m_cmbUnit, whose
// first entry is a real unit.
int TfrmInPatientPlugIn::ChosenId(const QComboBox& combo) const
{
    return combo.currentIndex() > 0 ? combo.currentData().toInt() : 0;
}

// RowHighlighted() stores -1 when no patient row is highlighted, so a list with one entry is not
// yet a selection.
bool TfrmInPatientPlugIn::HasSelection()
{
    const TDynIntegerArray& selected = GetSelectedPatients();
    return !selected.isEmpty() && selected.first() >= 0;
}

void TfrmInPatientPlugIn::ActivatePage()
{
    TZVGetPatientFrame::ActivatePage();
    // The stored state is loaded on the first activation only; later ones keep the choices and the
    // list as they are. The flag is set before the call, so an activation during the load would
    // not start a second one.
    if (!m_stateLoaded) {
        m_stateLoaded = true;
        LoadPageState();
    }
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
}

// The order matters: FillCareProviders() and FillWards() read m_unitId, and Build() at the end
// reads all the choices.
void TfrmInPatientPlugIn::LoadPageState()
{
    const TZVFrameBusyScope busy(*this);
    const TZVInPatientSettings settings = InPatientUserSettings();
    m_cmbUnit->clear();
    const FacadeDataSet units = FacadeProxy::Call(FrameDataSession(), GetUnits);
    for (units->First(); !units->Eof(); units->Next())
        m_cmbUnit->addItem(units->FieldByName(kName).AsString(), units->FieldByName(kUnitID).AsInteger());
    // The stored default unit wins over the session's unit if it is in the list. With session unit
    // 4 and stored unit 7 the result is 7, or 4 if 7 is not listed. If neither is, the index is -1
    // and m_unitId becomes 0.
    int unit = m_cmbUnit->findData(SessionFrameData().UnitID());
    if (const int stored = m_cmbUnit->findData(settings.DefaultUnit()); settings.DefaultUnit() > 0 && stored >= 0)
        unit = stored;
    m_cmbUnit->setCurrentIndex(unit);
    m_unitId = m_cmbUnit->currentData().toInt();
    FillCareProviders();
    FillWards(settings.DefaultWard());
    // button() returns null for an ID it does not know, and the choice made in BuildControls()
    // then stays.
    if (QAbstractButton* button = m_outPatients->button(settings.ExcludeOutpatient()))
        button->setChecked(true);
    if (const std::optional<bool> miniMized = settings.PreViewSlide())
        m_previewSlide->Button()->SetMiniMized(*miniMized);
    Build(true);
}

void TfrmInPatientPlugIn::SavePageState()
{
    TZVGetPatientFrame::SavePageState();
    TZVInPatientSettings settings = InPatientUserSettings();
    settings.SetDefaultUnit(m_unitId);
    settings.SetDefaultWard(m_wardId);
    // Any checked ID other than kExclude, including -1 for none, is stored as 0.
    settings.SetExcludeOutpatient(m_outPatients->checkedId() == kExclude ? kExclude : 0);
    settings.SetPreViewSlide(m_previewSlide->IsMiniMized());
}

void TfrmInPatientPlugIn::FillCareProviders()
{
    m_cmbCareliable->clear();
    m_cmbCareliable->addItem(tr("Show all"));
    const FacadeDataSet providers = FacadeProxy::Call(FrameDataSession(), GetCareProviders, m_unitId);
    for (providers->First(); !providers->Eof(); providers->Next())
        m_cmbCareliable->addItem(providers->FieldByName(kName).AsString(), providers->FieldByName(kUserID).AsInteger());
    // The care provider is kept across a change of unit if the new unit lists the same ID.
    // Otherwise the choice returns to "Show all", and the member is read back from the combo box
    // so that both agree.
    const int remembered = m_careProviderId > 0 ? m_cmbCareliable->findData(m_careProviderId) : -1;
    m_cmbCareliable->setCurrentIndex(std::max(remembered, 0));
    m_careProviderId = ChosenId(*m_cmbCareliable);
}

void TfrmInPatientPlugIn::FillWards(int remembered)
{
    m_cmbWard->clear();
    m_cmbWard->addItem(tr("Show all"));
    const FacadeDataSet wards = FacadeProxy::Call(FrameDataSession(), GetWards, m_unitId);
    for (wards->First(); !wards->Eof(); wards->Next())
        m_cmbWard->addItem(wards->FieldByName(kName).AsString(), wards->FieldByName(kWardID).AsInteger());
    // UnitChosen() passes 0 to start at "Show all"; LoadPageState() passes the stored ward. A ward
    // the unit does not list also ends at "Show all".
    const int index = remembered > 0 ? m_cmbWard->findData(remembered) : -1;
    m_cmbWard->setCurrentIndex(std::max(index, 0));
    m_wardId = ChosenId(*m_cmbWard);
    // Refilled here because the rooms belong to the ward just set in m_wardId.
    FillRooms();
}

void TfrmInPatientPlugIn::FillRooms()
{
    m_cmbRoom->clear();
    m_cmbRoom->addItem(tr("Show all"));
    // Without a ward there are no rooms to offer, and the list holds "Show all" alone.
    // ChoiceFilter() then sets no limit by room.
    if (m_wardId > 0) {
        const FacadeDataSet rooms = FacadeProxy::Call(FrameDataSession(), GetRooms, m_wardId);
        for (rooms->First(); !rooms->Eof(); rooms->Next())
            m_cmbRoom->addItem(rooms->FieldByName(kName).AsString(), rooms->FieldByName(kRoomID).AsInteger());
    }
    m_cmbRoom->setCurrentIndex(0);
}

// The old rows go first, as they belong to the former unit. m_unitId must be set before the two
// fills, which fetch by it.
void TfrmInPatientPlugIn::UnitChosen()
{
    m_treeList->Clear();
    m_unitId = m_cmbUnit->currentData().toInt();
    {
        const TZVFrameBusyScope busy(*this);
        FillWards(0);
        FillCareProviders();
    }
    // Asked only after the inner scope has ended, since the frame is busy within it.
    if (IsIdle())
        Build(true);
}

void TfrmInPatientPlugIn::WardChosen()
{
    m_wardId = ChosenId(*m_cmbWard);
    {
        const TZVFrameBusyScope busy(*this);
        FillRooms();
    }
    // The fetched stays cover all wards of the unit, so a new filter is enough.
    Build(false);
}

RecordFilter TfrmInPatientPlugIn::ChoiceFilter() const
{
    const int unit = m_unitId;
    const int ward = m_wardId;
    const int room = ChosenId(*m_cmbRoom);
    const bool excludeOutPatients = m_outPatients->checkedId() == kExclude;
    // The choices are captured by value, so the filter keeps those of the moment it was made and
    // has to be made anew after a change; FillList() does so each time. A null ID reads as 0: with
    // unit 5 chosen, a stay with no location or one located at 7 drops out, while ward 0 lets all
    // wards pass. A null outpatient flag counts as not outpatient.
    return [=](const Record& row) {
        const auto id = [&row](const QString& field) { return row[field].IsNull() ? 0 : row[field].AsInteger(); };
        return (unit <= 0 || id(kLocatedAtUnit) == unit) && (ward <= 0 || id(kWardID) == ward) &&
               (room <= 0 || id(kRoomID) == room) &&
               !(excludeOutPatients && !row[kOutPatient].IsNull() && row[kOutPatient].AsBoolean());
    };
}

void TfrmInPatientPlugIn::Build(bool fetch)
{
    // Done once, as a second pass would connect another width handler to the header.
    // RefreshPreview() also takes this flag as the sign that there are cells to read.
    if (!m_columnsBuilt) {
        const QList<TZVTreeList::ColumnDef> columns = {{tr("Room"), 70},       {QString(), 30, false}, {QString(), 70, false},
                                                       {tr("Bed"), 50},        {tr("Patient ID"), 90}, {tr("Name"), 200},
                                                       {QString(), 30, false}, {QString(), 25, false}, {QString(), 30, false},
                                                       {QString(), 30, false}, {QString(), 30, false}, {QString(), 30, false},
                                                       {QString(), 30, false}, {QString(), 30, false}, {QString(), 30, false},
                                                       {QString(), 30, false}};
        m_treeList->SetColumns(columns);
        m_treeList->GetColumn(colName)->SetAutoWidth(true);
        m_treeList->FitColumns();
        KeepMinimumWidth(m_treeList->GetGrid(), colPatientCode, kPatientCodeMinWidth);
        m_columnsBuilt = true;
    }
    const TZVFrameBusyScope busy(*this);
    if (FillList(fetch) && m_treeList->isEnabled())
        m_treeList->setFocus();
}

bool TfrmInPatientPlugIn::FillList(bool fetch)
{
    // Index and stay ID must be read before Clear(), so that the selection can be restored after
    // the rows are rebuilt.
    const int index = m_treeList->GetSelectedIndex();
    const QString remembered = CellText(m_treeList->GetRow(index), colStayID);
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    if (fetch) {
        ++m_fetches;
        m_stays = m_careProviderId > 0
                      ? FacadeProxy::Call(FrameDataSession(), GetUnitUserStays, m_unitId, m_careProviderId, Now())
                      : FacadeProxy::Call(FrameDataSession(), GetUnitStays, m_unitId, Now());
    }
    // Without a result the list stays empty, and Build() leaves the focus where it is.
    if (!m_stays)
        return false;
    m_stays->SetFilter(ChoiceFilter());
    m_stays->SetFiltered(true);
    // WardID follows WardName because headings change with the ID. Two wards of the same name
    // would otherwise mix by room, and their headings would repeat.
    m_stays->SetSort(QStringLiteral("WardName ASC, WardID ASC, RoomName ASC, BedName ASC"));
    const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    bool first = true;
    int ward = 0;
    int widestCode = kPatientCodeMinWidth;
    for (m_stays->First(); !m_stays->Eof(); m_stays->Next()) {
        // ward starts at 0, so without first a leading stay whose ward ID reads as 0 would get no
        // heading.
        if (first || m_stays->FieldByName(kWardID).AsInteger() != ward) {
            const QString name = m_stays->FieldByName(kWardName).AsString().trimmed();
            TZVTreeListRow* heading = m_treeList->AddRow(0, true, name.isEmpty() ? tr("Ward not specified") : name);
            heading->SetIsGroup(true);
            QFont bold = heading->GetFont();
            bold.setBold(true);
            heading->SetFont(bold);
            heading->SetColor(colors.GetGroupRowColor());
            heading->SetFontColor(colors.GetGroupRowTextColor());
            ward = m_stays->FieldByName(kWardID).AsInteger();
            first = false;
        }
        TZVTreeListRow* row = m_treeList->AddRow(1, false, m_stays->FieldByName(kRoomName).AsString());
        const auto set = [row](Column column, const QString& text) { row->GetCell(column)->SetText(text); };
        set(colWardName, m_stays->FieldByName(kWardName).AsString());
        set(colBed, m_stays->FieldByName(kBedName).AsString());
        const QString code = FormatCodeNumber(m_stays->FieldByName(kCodeNumber).AsString(),
                                              m_stays->FieldByName(kCodeNumberType).AsString(),
                                              m_stays->FieldByName(kBirthDate).AsDateTime());
        // Measures the text in the grid's own font. A code 98 pixels wide asks for 98 + 12 = 110,
        // which counts only if it exceeds the widest so far; the start value keeps the column from
        // going below its minimum.
        widestCode = std::max(widestCode, m_treeList->GetGrid().fontMetrics().horizontalAdvance(code) + kCellMargins);
        set(colPatientCode, code);
        set(colName, m_stays->FieldByName(kName).AsString());
        set(colPatientID, m_stays->FieldByName(kPatientID).AsString());
        set(colSex, m_stays->FieldByName(kSex).AsString());
        set(colWardID, m_stays->FieldByName(kWardID).AsString());
        set(colRoomID, m_stays->FieldByName(kRoomID).AsString());
        set(colUserStr, m_stays->FieldByName(kUserStr).AsString());
        set(colWhyToDo, LineBreaksAsBlanks(m_stays->FieldByName(kWhyToDo).AsString()));
        set(colComment, LineBreaksAsBlanks(m_stays->FieldByName(kComment).AsString()));
        set(colCodeNumberType, m_stays->FieldByName(kCodeNumberType).AsString());
        set(colBirthDate, ShortDateText(m_stays->FieldByName(kBirthDate)));
        set(colStayID, m_stays->FieldByName(kIPItemID).AsString());
    }
    // The filter is lifted once the rows are copied, so m_stays again offers the whole fetch to a
    // later Build(false).
    m_stays->SetFiltered(false);
    // The patient IDs show whole; the names take what is left.
    if (TZVTreeListColumn* codes = m_treeList->GetColumn(colPatientCode); codes->GetWidth() != widestCode) {
        codes->SetWidth(widestCode);
        m_treeList->FitColumns();
    }
    m_treeList->ExpandMarkedRows();
    SelectRowOrIndex(*m_treeList, colStayID, remembered, index);
    return true;
}

void TfrmInPatientPlugIn::RowHighlighted()
{
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    if (row && !row->GetIsGroup() && !row->GetCell(colPatientID)->GetText().isEmpty()) {
        // The selection is set without delay, so accepting a row does not depend on the preview
        // having caught up.
        SetSelectedPatients({row->GetCell(colPatientID)->GetText().toInt()});
        m_timerNodeChange->start();
        return;
    }
    // The -1 is what HasSelection() turns away. A timer still running from an earlier row needs no
    // stop here, as RefreshPreview() looks at the highlighted row again and clears the preview.
    SetSelectedPatients({-1});
    m_preview->Clear();
    m_preview->Head()->SetImageIndex(-1);
}

void TfrmInPatientPlugIn::RefreshPreview()
{
    // This is also called directly when the slide opens; stopping the timer prevents a second load
    // of the same row.
    m_timerNodeChange->stop();
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    if (m_previewSlide->IsMiniMized() || !m_columnsBuilt)
        return;
    // Tested before BeginLoad(), so that each begun load reaches EndLoad().
    if (!row || row->GetIsGroup() || row->GetCell(colPatientID)->GetText().isEmpty()) {
        m_preview->Clear();
        return;
    }
    const auto text = [row](Column column) { return row->GetCell(column)->GetText(); };
    m_preview->BeginLoad();
    TZVPanelHead& head = *m_preview->Head();
    head.SetCols(3);
    head.SetImages(ImageModule2().Common_Images16().Icons());
    const QString sex = text(colSex);
    // An empty text shows no image, "M" the male one, and any other text the female one.
    head.SetImageIndex(sex.isEmpty() ? -1 : (sex == QStringLiteral("M") ? kMaleImage : kFemaleImage));
    head.GetColumn(0)->SetText(text(colName));
    // With code number type "B" the head shows the birth date in place of the patient code.
    head.GetColumn(1)->SetText(text(colCodeNumberType) == QStringLiteral("B") ? text(colBirthDate)
                                                                              : text(colPatientCode).trimmed());
    // Counts the rows actually added, since empty texts are skipped. With cause and comment filled
    // but no care provider, ShowPatientPhoto() is given 2.
    int rows = 0;
    for (const auto& [caption, column] :
         {std::pair{tr("Cause"), colWhyToDo}, {tr("Careliable"), colUserStr}, {tr("Comment"), colComment}})
        if (!text(column).isEmpty()) {
            m_preview->AddTextRow(caption, text(column));
            ++rows;
        }
    ShowPatientPhoto(rows, text(colPatientID).toInt(), *m_preview);
    head.update();
    m_preview->EndLoad();
}

} // namespace qor
