/*
 * Shows a worklist of record entries as a tree, grouped by patient or by date and then patient,
 * with filters and a preview pane beside it. InitializeFrame collects the casebook types the user
 * may sign, then Reload fetches, sorts, filters and fills the tree. Every row keeps its ids as
 * text in hidden columns, and the toolbar, preview, commands and links read them back from the
 * focused row instead of from the data set. Hooks such as FetchEntries, PassesOwnFilters,
 * EntryAdded and ListFilled let a concrete worklist supply its data and add its own options.
 */
#include "EntryWorklist.h"

#include "AttestationFacade.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SignState.h"
#include "UPatientPreview.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVShadowPanel.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVdaModule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AttestationFacade::Fields;

// The sign state index for which AddEntryRow leaves the sign cell without an image.
constexpr int kNoSignImage = 3;
const QString kAll = QStringLiteral("All");

QString ShortDate(const QDateTime& moment)
{
    return DateToShortStr(false, moment);
}

// Heading of a patient group: the name alone when the code number is null, otherwise the name, two
// spaces and the formatted number.
QString PatientText(DataSet& entry)
{
    const QString name = entry.FieldByName(kPatientName).AsString();
    if (entry.FieldByName(kCodeNumber).IsNull())
        return name;
    return name + QStringLiteral("  ") +
           FormatCodeNumber(entry.FieldByName(kCodeNumber).AsString(), entry.FieldByName(kCodeNumberType).AsString(),
                            entry.FieldByName(kBirthDate).AsDateTime());
}

// The number in brackets of a casebook type item, raised by one.
QString CountedOnce(const QString& text)
{
    // Anchored to the end of the text, so digits in brackets inside a name are left alone: "Ward
    // (2) notes  (4)" becomes "Ward (2) notes  (5)". A text without a count at its end gets "
    // (1)".
    static const QRegularExpression count(QStringLiteral("\\((\\d+)\\)\\s*$"));
    const QRegularExpressionMatch match = count.match(text);
    if (!match.hasMatch())
        return text + QStringLiteral("  (1)");
    return text.left(match.capturedStart()) + QStringLiteral("(%1)").arg(match.captured(1).toInt() + 1);
}

} // namespace

// Builds the controls and connects them but loads no entries; that waits for InitializeFrame.
TEntryWorklistFrame::TEntryWorklistFrame(const TWorklistSetup& setup, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_setup(setup), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_patientPreview(Named(new TfrmPreViewRich(this), QStringLiteral("PatientPreview")))
{
    StartOverview(setup.caption, QStringLiteral("btnAvbryt"));
    SetHelpContext(this, setup.helpContext);
    SetCanPrint(false);
    SetCanRefresh(true);
    SetModuleId(setup.moduleId);
    KeepPreviewState();
    m_btnView = AddTextToolButton(*ToolBar(), QStringLiteral("btnView"), tr("&View"));
    m_btnOpenJournal = AddTextToolButton(*ToolBar(), QStringLiteral("btnOpenJournal"), tr("&Open casebook..."));
    PlaceOverviewList(*m_list, BuildOptions(), m_patientPreview);
    m_patientPreview->hide();
    // Matches the Name button, which BuildOptions has checked. LoadList sets the columns up again
    // whenever the order may have changed.
    SetupColumns(true);
    connect(m_btnView, &QToolButton::clicked, this, [this] { ReportingFailures([this] { View(); }); });
    connect(m_btnOpenJournal, &QToolButton::clicked, this, [this] { ReportingFailures([this] { OpenCasebook(); }); });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          // Each entry sits below at least one group row, so a
                                          // list with fewer than two rows has nothing to open.
                                          if (!Focused() || m_list->GetRowCount() < 2)
                                              return false;
                                          // Going through the button keeps its enabled state in
                                          // force: click() does nothing on a disabled button, so a
                                          // group row is not opened this way.
                                          m_btnView->click();
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { ShowPreview(); }); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

QWidget* TEntryWorklistFrame::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_options = panel;
    m_optionsLayout = layout;
    // Adds a label and a combo box, two layout items per call. AddTrailingOption counts on the
    // four items that the two calls below produce.
    const auto addList = [&](const QString& caption, const char* name, QLabel** label = nullptr) {
        auto* combo = Named(new QComboBox(panel), QString::fromLatin1(name));
        auto* text = NewFieldLabel(caption, *combo);
        layout->addWidget(text);
        layout->addWidget(combo);
        if (label)
            *label = text;
        return combo;
    };
    m_cmbJournalSelect = addList(tr("Casebook type:"), "cmbJournalSelect");
    m_cmbPatientSelect = addList(tr("Patient:"), "cmbPatientSelect", &m_lblPatientSelect);
    auto* order = Named(new QGroupBox(tr("Sort order"), panel), QStringLiteral("grpSortOrder"));
    auto* orderLayout = new QVBoxLayout(order);
    m_rdoName = Named(new QRadioButton(tr("Name"), order), QStringLiteral("rdoName"));
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending"), order), QStringLiteral("rdoAscending"));
    m_rdoDescending = Named(new QRadioButton(tr("Date descending"), order), QStringLiteral("rdoDescending"));
    m_rdoName->setChecked(true);
    for (QRadioButton* option : {m_rdoName, m_rdoAscending, m_rdoDescending}) {
        orderLayout->addWidget(option);
        // clicked comes from the user or from click(), not from setChecked, so checking a button
        // in code starts no reload.
        connect(option, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { Reload(); }); });
    }
    layout->addWidget(order);
    layout->addStretch();
    // activated is emitted only when the user picks an item. LoadList, RefillPatients and
    // SortAfterFirst can therefore clear, refill and reselect these boxes without setting off
    // another Reload.
    for (QComboBox* combo : {m_cmbJournalSelect, m_cmbPatientSelect})
        connect(combo, &QComboBox::activated, this, [this] { ReportingFailures([this] { Reload(); }); });
    return panel;
}

// Leading options stay in the order they are added, above the casebook type list. Needs the layout
// made by BuildOptions, as does AddTrailingOption.
void TEntryWorklistFrame::AddLeadingOption(QWidget* control)
{
    m_optionsLayout->insertWidget(m_leadingCount++, control);
}

void TEntryWorklistFrame::AddTrailingOption(QWidget* control)
{
    // After the leading options and the four controls of the casebook type and patient lists.
    m_optionsLayout->insertWidget(m_leadingCount + 4 + m_trailingCount++, control);
}

// The same columns serve both layouts. Sorted by name, the date, record type and casebook have a
// column each; sorted by date, the first column is wider and holds dates, patient names and record
// types at their tree levels, while the casebook moves into colType and colCasebook is hidden.
void TEntryWorklistFrame::SetupColumns(bool byName)
{
    m_list->SetColCount(kColumnCount);
    struct TColumnDef {
        int column;
        QString caption;
        int width;
    };
    const QString date = byName ? tr("Date") : tr("Date") + u'/' + tr("Name") + u'/' + tr("Type of record");
    const TColumnDef columns[] = {
        {colDate, date, byName ? 100 : 200},
        {colType, byName ? tr("Type of record") : tr("Casebook"), 100},
        {colCasebook, byName ? tr("Casebook") : QString(), 100},
        {colSign, tr("Sign"), 30},
        {colCreated, tr("Created date"), 120},
        {colPerson, m_setup.personCaption, 100},
    };
    for (const TColumnDef& def : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(def.column);
        column.SetCaption(def.caption);
        column.SetWidth(def.width);
    }
    m_list->GetColumn(colType)->SetAutoWidth(!byName);
    m_list->GetColumn(colCasebook)->SetAutoWidth(byName);
    m_list->GetColumn(colCasebook)->SetVisible(byName);
    // All columns from colDataRowID on carry row data, not display text, so a new visible column
    // must come before it in the enumeration.
    for (int hidden = colDataRowID; hidden < kColumnCount; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

void TEntryWorklistFrame::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // Comes before the first load because InstallFilter reads the chosen patient from this list.
    RefillPatients();
    std::unique_ptr<DataSet> access = FetchAccess();
    // Without the access rows it is unknown which casebook types can be signed, so the frame
    // closes and loads nothing.
    if (!access) {
        CloseFrame();
        return;
    }
    // Must be complete before Reload: both fill methods skip an entry whose casebook type is not
    // in this set, so an empty set gives an empty list.
    m_signable.clear();
    for (access->First(); !access->Eof(); access->Next())
        if (access->FieldByName(kAccessType).AsInteger() == AttestationFacade::kSignAccess)
            m_signable.insert(access->FieldByName(kJournalTypeID).AsInteger());
    Reload();
    RefillPatients();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

void TEntryWorklistFrame::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TEntryWorklistFrame::Reload()
{
    // A request that arrives while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    if (m_list->isVisible())
        m_list->setFocus();
    // LoadList has deleted the entry preview, so it is built again here for the row that now has
    // focus.
    ShowPreview();
    UpdateToolBar();
}

void TEntryWorklistFrame::LoadList()
{
    m_list->BeginUpdate();
    // Ends the update on every way out, including the early return when no entries come back and
    // an exception from a fetch or fill.
    const auto endUpdate = qScopeGuard([this] { m_list->EndUpdate(); });
    const TZVFrameBusyScope busy(*this);
    // Asked once and passed on, so that emptying the casebook type list, counting its entries and
    // resetting the choices all follow the same answer.
    const bool rebuild = BeginsRebuild();
    if (rebuild) {
        m_cmbJournalSelect->clear();
        // Item 0 stands for no restriction and carries the id 0. CountCasebookType raises its
        // count for every entry row, so it has to exist before the fill.
        m_cmbJournalSelect->addItem(kAll + QStringLiteral("  (0)"), 0);
    }
    m_entries = FetchEntries();
    m_list->Clear();
    ClearEntryPreview();
    if (!m_entries)
        return;
    const bool byName = m_rdoName->isChecked();
    SetupColumns(byName);
    m_entries->SetFiltered(false);
    // The fill methods compare an entry only with the one before it, so this order decides which
    // entries share a group. The order must lead with the field of the outermost group: patient
    // name for FillByName, date for FillByDate.
    m_entries->SetSort(byName                        ? QStringLiteral("PatientName ASC, DataDate ASC, ModuleID ASC")
                       : m_rdoAscending->isChecked() ? QStringLiteral("DataDate ASC, PatientName ASC, ModuleID ASC")
                                                     : QStringLiteral("DataDate DESC, PatientName ASC, ModuleID ASC"));
    InstallFilter(*m_entries);
    // Restarts the group colours, so the first group has the same band colour after each load.
    m_groupBand = 0;
    byName ? FillByName(*m_entries, rebuild) : FillByDate(*m_entries, rebuild);
    if (rebuild) {
        for (QComboBox* combo : {m_cmbJournalSelect, m_cmbPatientSelect})
            combo->setCurrentIndex(0);
    }
    ListFilled(rebuild);
    m_list->ExpandAll();
    m_list->FitColumnToContent(colDate);
    m_list->WidenColumnsToContent({colCreated});
}

// Limits the data set to the chosen casebook type and patient, where the id 0 means no limit; an
// empty combo box also yields 0. The two ids are copied into the filter, so a new choice takes
// effect only when the filter is installed again, while PassesOwnFilters is asked for each record
// tested.
void TEntryWorklistFrame::InstallFilter(DataSet& entries) const
{
    const int journalTypeId = m_cmbJournalSelect->currentData().toInt();
    const int patientId = m_cmbPatientSelect->currentData().toInt();
    if (journalTypeId == 0 && patientId == 0 && !HasOwnFilters()) {
        entries.SetFiltered(false);
        return;
    }
    entries.SetFilter([this, journalTypeId, patientId](const Record& record) {
        return (journalTypeId == 0 || record[kJournalTypeID].AsInteger() == journalTypeId) &&
               (patientId == 0 || record[kPatientID].AsInteger() == patientId) && PassesOwnFilters(record);
    });
    entries.SetFiltered(true);
}

bool TEntryWorklistFrame::IsSignable(int journalTypeId) const
{
    return m_signable.contains(journalTypeId);
}

// Makes one level of patient groups with the entries below them. A group opens when the patient
// differs from that of the last entry kept; skipped entries do not affect this.
void TEntryWorklistFrame::FillByName(DataSet& entries, bool rebuild)
{
    TZVTreeListRow* patient = nullptr;
    int patientId = -1;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (!IsSignable(entries.FieldByName(kJournalTypeID).AsInteger()))
            continue;
        if (!patient || entries.FieldByName(kPatientID).AsInteger() != patientId) {
            patient = AddPatientGroup(nullptr, entries, true);
            patientId = entries.FieldByName(kPatientID).AsInteger();
        }
        AddEntryRow(*patient, entries, true, rebuild);
    }
}

// Makes date groups, patient groups within them, and entries below those. For patient 7 on 1 May,
// 7 on 2 May and 9 on 2 May it adds: date, patient 7, entry; date, patient 7 again, entry; patient
// 9, entry.
void TEntryWorklistFrame::FillByDate(DataSet& entries, bool rebuild)
{
    TZVTreeListRow* date = nullptr;
    TZVTreeListRow* patient = nullptr;
    QDate groupDate;
    int patientId = -1;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (!IsSignable(entries.FieldByName(kJournalTypeID).AsInteger()))
            continue;
        const QDate entryDate = entries.FieldByName(kDataDate).AsDateTime().date();
        const int entryPatient = entries.FieldByName(kPatientID).AsInteger();
        if (!date || entryDate != groupDate) {
            date = AddGroupRow(nullptr, ShortDate(entries.FieldByName(kDataDate).AsDateTime()), true);
            // A key such as "D2024-05-02" cannot equal the key of a patient or entry row, which is
            // a plain id.
            date->GetCell(colKey)->SetText(QStringLiteral("D") + entryDate.toString(Qt::ISODate));
            groupDate = entryDate;
            // The same patient continues on a new day, so the test below would see no change and
            // the entry would land under the previous day's group. When the patient changes as
            // well, only the test below adds the group, which avoids a double.
            if (entryPatient == patientId)
                patient = AddPatientGroup(date, entries, false);
        }
        if (entryPatient != patientId) {
            patient = AddPatientGroup(date, entries, false);
            patientId = entryPatient;
        }
        AddEntryRow(*patient, entries, false, rebuild);
    }
}

// Adds a bold group row, at the top level when parent is null. Only banded groups take a colour
// and advance m_groupBand, so patient groups inside a date group leave the sequence of the dates
// undisturbed.
TZVTreeListRow* TEntryWorklistFrame::AddGroupRow(TZVTreeListRow* parent, const QString& text, bool banded)
{
    TZVTreeListRow* group = parent ? parent->AddChildRow(text) : m_list->AddRow(0, true, text);
    group->SetIsGroup(true);
    QFont bold = group->GetFont();
    bold.setBold(true);
    group->SetFont(bold);
    if (banded && FrameData()) {
        const TZVDivWorkSpaceColor& colours = FrameData()->FramesetColor().GetDivWorkSpaceColor();
        group->SetColor(colours.GetGroupRowBandColor(m_groupBand++));
        group->SetFontColor(colours.GetGroupRowTextColor());
    }
    return group;
}

TZVTreeListRow* TEntryWorklistFrame::AddPatientGroup(TZVTreeListRow* parent, DataSet& entry, bool banded)
{
    TZVTreeListRow* group = AddGroupRow(parent, PatientText(entry), banded);
    const QString patientId = entry.FieldByName(kPatientID).AsString();
    group->GetCell(colPatientID)->SetText(patientId);
    // Taken from the first entry of the group. UpdateToolBar needs it non-empty to enable opening
    // the casebook from a patient row, but OpenCasebook does not use its value for a group.
    group->GetCell(colJournalTypeID)->SetText(entry.FieldByName(kJournalTypeID).AsString());
    group->GetCell(colKey)->SetText(patientId);
    return group;
}

// Fills one entry row. The visible cells depend on the sort order, as the date is already in the
// group heading when sorting by date; the hidden ids are the same in both layouts.
void TEntryWorklistFrame::AddEntryRow(TZVTreeListRow& parent, DataSet& entry, bool byName, bool rebuild)
{
    TZVTreeListRow& row = *parent.AddChildRow(QString());
    const int moduleId = entry.FieldByName(kModuleID).AsInteger();
    const QString module = ModuleCaption(moduleId);
    const QString casebook = entry.FieldByName(kJournalTypeName).AsString();
    row.GetCell(colDate)->SetText(byName ? ShortDate(entry.FieldByName(kDataDate).AsDateTime()) : module);
    row.GetCell(colType)->SetText(byName ? module : casebook);
    row.GetCell(colCasebook)->SetText(byName ? casebook : QString());
    const int sign = GetSignStateImageIndex(entry.FieldByName(kVersion).AsInteger(),
                                            entry.FieldByName(kFirstSignedVersion).AsInteger(),
                                            entry.FieldByName(kSignedBy).AsInteger(), false);
    if (sign != kNoSignImage)
        row.GetCell(colSign)->SetImageIndex(sign);
    row.GetCell(colCreated)->SetText(DateTimeToShortStr(entry.FieldByName(kCreated).AsDateTime()));
    if (FrameData())
        row.GetCell(colPerson)->SetText(FrameData()->GetUserByDataID(entry.FieldByName(m_setup.personField).AsInteger()).Name());
    row.GetCell(colDataRowID)->SetText(entry.FieldByName(kDataRowID).AsString());
    row.GetCell(colVersion)->SetText(entry.FieldByName(kVersion).AsString());
    row.GetCell(colModuleID)->SetText(QString::number(moduleId));
    row.GetCell(colPatientID)->SetText(entry.FieldByName(kPatientID).AsString());
    row.GetCell(colJournalTypeID)->SetText(entry.FieldByName(kJournalTypeID).AsString());
    row.GetCell(colKey)->SetText(entry.FieldByName(kDataRowID).AsString());
    // An entry whose module the party does not have stays in the list, but disabled, and
    // UpdateToolBar then keeps its casebook button off.
    row.SetEnabled(ContainerModule(moduleId) != nullptr);
    // Only a rebuild starts from an emptied list with zero counts. Counting on other loads would
    // add the same entries to the totals again.
    if (rebuild)
        CountCasebookType(entry);
    EntryAdded(entry, rebuild);
}

// Counts an entry under its own type and under item 0. The first entry of type "Surgery" adds
// "Surgery  (1)" and turns "All  (0)" into "All  (1)"; a second one makes both 2.
void TEntryWorklistFrame::CountCasebookType(DataSet& entry)
{
    const int journalTypeId = entry.FieldByName(kJournalTypeID).AsInteger();
    const int index = m_cmbJournalSelect->findData(journalTypeId);
    if (index < 0)
        m_cmbJournalSelect->addItem(entry.FieldByName(kJournalTypeName).AsString().trimmed() + QStringLiteral("  (1)"),
                                    journalTypeId);
    else
        m_cmbJournalSelect->setItemText(index, CountedOnce(m_cmbJournalSelect->itemText(index)));
    m_cmbJournalSelect->setItemText(0, CountedOnce(m_cmbJournalSelect->itemText(0)));
}

// Returns null when there is no party or no module with this id, which callers must handle. The
// module is not owned by the caller.
TZVdaModule* TEntryWorklistFrame::ContainerModule(int moduleId) const
{
    if (!Party())
        return nullptr;
    for (TZVdaModule* module : Party()->GetModules())
        if (module && ModuleIDToInt(module->ModuleID()) == moduleId)
            return module;
    return nullptr;
}

QString TEntryWorklistFrame::ModuleCaption(int moduleId) const
{
    if (const TZVdaModule* module = ContainerModule(moduleId))
        return module->Caption();
    return tr("Module %1 is not available").arg(QString::number(moduleId) + u':' + ModuleIDToStr(IntToModuleID(moduleId)));
}

// Compares ids, not texts, so two patients with the same name both get an item, and the first text
// stored for an id stays.
void TEntryWorklistFrame::AddItemOnce(QComboBox& combo, const QString& text, int id)
{
    if (combo.findData(id) < 0)
        combo.addItem(text, id);
}

// Sorts by the user's locale and leaves item 0 on top. The selection is restored by its data
// because the position of the item may change; if it is not found, item 0 is chosen.
void TEntryWorklistFrame::SortAfterFirst(QComboBox& combo)
{
    const QVariant selected = combo.currentData();
    QList<std::pair<QString, QVariant>> items;
    for (int index = 1; index < combo.count(); ++index)
        items.append({combo.itemText(index), combo.itemData(index)});
    std::sort(items.begin(), items.end(),
              [](const auto& left, const auto& right) { return QString::localeAwareCompare(left.first, right.first) < 0; });
    while (combo.count() > 1)
        combo.removeItem(1);
    for (const auto& [text, data] : items)
        combo.addItem(text, data);
    combo.setCurrentIndex(std::max(0, combo.findData(selected)));
}

// Rebuilds the list from the open patients and keeps the current choice where it can.
void TEntryWorklistFrame::RefillPatients()
{
    const int selected = m_cmbPatientSelect->currentData().toInt();
    m_cmbPatientSelect->clear();
    m_cmbPatientSelect->addItem(kAll, 0);
    if (TZVFrameData* frameData = FrameData()) {
        for (const OpenPatient& patient : frameData->GetOpenPatients())
            AddItemOnce(*m_cmbPatientSelect, patient.name, patient.patientId);
        // The chosen patient may no longer be open. Adding the item back keeps the selection, and
        // so the filter, from falling back to all patients unnoticed.
        if (selected > 0 && m_cmbPatientSelect->findData(selected) < 0)
            m_cmbPatientSelect->addItem(frameData->GetPatientPerson(selected).Name(), selected);
    }
    m_cmbPatientSelect->setCurrentIndex(std::max(0, m_cmbPatientSelect->findData(selected)));
    // With only the "All" item there is nothing to choose, so the list and its label are disabled.
    const bool choice = m_cmbPatientSelect->count() >= 2;
    m_cmbPatientSelect->setEnabled(choice);
    m_lblPatientSelect->setEnabled(choice);
}

void TEntryWorklistFrame::DoPartyActivated(const TZVParty* party)
{
    TZVSlideFrame::DoPartyActivated(party);
    RefillPatients();
}

// Returns null for an empty list, so that no row is looked up by index then.
TZVTreeListRow* TEntryWorklistFrame::Focused() const
{
    return m_list->GetRowCount() > 0 ? m_list->GetRow(m_list->GetSelectedIndex()) : nullptr;
}

// Gives an empty text for a missing row or cell, so callers can test isEmpty without checking for
// null first. Converted with toInt, such a text becomes 0.
QString TEntryWorklistFrame::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

bool TEntryWorklistFrame::IsEntryRow(const TZVTreeListRow* row) const
{
    return row && !row->GetIsGroup() && !Cell(row, colDataRowID).isEmpty();
}

// Viewing and copying a link need an entry row. Opening a casebook also works from a patient row,
// but not from a date row, whose casebook type cell is empty.
void TEntryWorklistFrame::UpdateToolBar()
{
    const TZVTreeListRow* focused = Focused();
    const bool entry = IsEntryRow(focused);
    m_btnView->setEnabled(entry);
    m_btnOpenJournal->setEnabled(focused && !Cell(focused, colJournalTypeID).isEmpty() && focused->GetEnabled());
    SetCanCopyLink(m_list->GetRowCount() > 0 && entry);
    UpdateOwnButtons(focused);
}

// Sends a view command for the focused row as macro text. Date rows have no patient id and are
// ignored; for a patient row, the casebook type, module and data row are sent as -1.
void TEntryWorklistFrame::View()
{
    const TZVTreeListRow* row = Focused();
    if (!row || Cell(row, colPatientID).isEmpty())
        return;
    const bool entry = IsEntryRow(row);
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(entry ? Cell(row, colJournalTypeID).toInt() : -1);
    macro.Journal().SetPatientID(Cell(row, colPatientID).toInt());
    macro.Journal().SetShowPopUps(false);
    macro.Journal().SetRunDefaultMacro(false);
    macro.Module().SetModuleID(entry ? Cell(row, colModuleID).toInt() : -1);
    macro.Module().SetCommand(TModuleCommand::mcView);
    macro.Module().ParamCommand().SetViewState(TViewState::vsView);
    macro.Module().ParamCommand().SetDataRowID(entry ? Cell(row, colDataRowID).toInt() : -1);
    ExecuteCommand(this, macro.ToString());
}

// Unlike View, this fills in only the journal part and no module, allows pop-ups, and leaves the
// default macro to the setup. From a patient row the casebook type is -1.
void TEntryWorklistFrame::OpenCasebook()
{
    const TZVTreeListRow* row = Focused();
    if (!row || Cell(row, colPatientID).isEmpty())
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(IsEntryRow(row) ? Cell(row, colJournalTypeID).toInt() : -1);
    macro.Journal().SetPatientID(Cell(row, colPatientID).toInt());
    macro.Journal().SetShowPopUps(true);
    macro.Journal().SetRunDefaultMacro(m_setup.openRunsDefaultMacro);
    ExecuteCommand(this, macro.ToString());
}

// Resetting the pointer lets this run repeatedly, since ShowPreview and LoadList both call it and
// there may be no preview.
void TEntryWorklistFrame::ClearEntryPreview()
{
    delete m_entryPreview;
    m_entryPreview = nullptr;
}

// Shows at most one of two previews: the module's own frame for an entry, or the patient preview
// for a patient row. For a date row, an empty list or a minimised panel, both are gone.
void TEntryWorklistFrame::ShowPreview()
{
    const TZVTreeListRow* row = Focused();
    const bool open = !PreViewSlide()->IsMiniMized();
    // Happens even when the panel is minimised, so a frame for an earlier row never remains.
    ClearEntryPreview();
    if (open && IsEntryRow(row)) {
        m_patientPreview->hide();
        TZVdaModule* module = ContainerModule(Cell(row, colModuleID).toInt());
        // The patient preview is already hidden here, so the panel stays empty for an entry
        // without a module.
        if (!module)
            return;
        TZVOpenModuleCommand command;
        command.SetModuleID(Cell(row, colModuleID).toInt());
        command.SetCommand(TModuleCommand::mcPreView);
        command.ParamCommand().SetDataRowID(Cell(row, colDataRowID).toInt());
        QWidget* frame = nullptr;
        module->CreateFrameForCommand(PreViewSlide(), frame, command);
        // Stored before the check because the module may leave frame null; the next
        // ClearEntryPreview then has nothing to delete.
        m_entryPreview = frame;
        if (frame) {
            PlaceBelowSlideTop(*frame);
            frame->show();
        }
        return;
    }
    if (open && row && !Cell(row, colPatientID).isEmpty()) {
        ShowPatientPreview(*m_patientPreview, Cell(row, colPatientID).toInt());
        m_patientPreview->show();
    } else {
        m_patientPreview->hide();
    }
}

// Picks the row to focus once row is removed, and must be called while it is still in the tree. It
// climbs past parents that would be left empty, just as RemoveWithEmptiedAncestors does, so the
// result is outside the removed branch. It then takes the next sibling, or the previous one for
// the last. Null means that nothing would remain.
TZVTreeListRow* TEntryWorklistFrame::RowAfterRemoving(TZVTreeListRow* row) const
{
    TZVTreeListRow* node = row;
    while (node) {
        TZVTreeListRow* parent = node->GetParent();
        const int siblings = parent ? parent->GetChildCount() : 0;
        if (!parent) {
            // Top rows have no parent to ask for siblings, so they are collected from the flat row
            // list, which also contains the child rows.
            QList<TZVTreeListRow*> tops;
            for (int index = 0; index < m_list->GetRowCount(); ++index)
                if (!m_list->GetRow(index)->GetParent())
                    tops << m_list->GetRow(index);
            if (tops.size() <= 1)
                return nullptr;
            const qsizetype at = tops.indexOf(node);
            return at == tops.size() - 1 ? tops[at - 1] : tops[at + 1];
        }
        // An only child takes its parent with it. For the single entry of a patient on a date with
        // two patients, the search moves up to the patient row and returns the other patient.
        if (siblings == 1) {
            node = parent;
            continue;
        }
        const int at = node->GetIndexInParent();
        return at == siblings - 1 ? parent->GetChild(at - 1) : parent->GetChild(at + 1);
    }
    return nullptr;
}

// Removes the row along with each ancestor that had it as its only content, and returns the index
// of the topmost row removed. With a date at 4, its only patient at 5 and the only entry at 6,
// passing 6 returns 4. The index must be that of an existing row.
int TEntryWorklistFrame::RemoveWithEmptiedAncestors(int index)
{
    TZVTreeListRow* row = m_list->GetRow(index);
    while (row->GetParent() && row->GetParent()->GetChildCount() == 1)
        row = row->GetParent();
    // Read before the deletion, after which row must not be used.
    const int removed = row->GetAbsoluteIndex();
    m_list->DeleteRow(removed);
    return removed;
}

// Selects a row, or clears the current one when row is null, as RowAfterRemoving may return.
void TEntryWorklistFrame::FocusRow(TZVTreeListRow* row)
{
    if (!row) {
        m_list->GetGrid().setCurrentIndex(QModelIndex());
        return;
    }
    if (row->GetChildCount() > 0) {
        row->SetExpanded(true);
        m_list->ExpandMarkedRows();
        // Only a date group has grandchildren. Focus moves to its first patient, because a date
        // row has no patient id to preview or open.
        if (row->GetChild(0)->GetChildCount() > 0)
            row = row->GetChild(0);
    }
    m_list->SetSelectedIndex(row->GetAbsoluteIndex());
}

// Adds a link for the focused entry to whatever the base class supplies; a group row adds none, in
// line with the copy state set in UpdateToolBar.
void TEntryWorklistFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    const TZVTreeListRow* row = Focused();
    if (!IsEntryRow(row))
        return;
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = Cell(row, colDataRowID).toInt();
    link.ModuleID = IntToModuleID(Cell(row, colModuleID).toInt());
    link.PatientID = Cell(row, colPatientID).toInt();
    link.JournalTypeID = Cell(row, colJournalTypeID).toInt();
    link.Text = Cell(row, colType);
}

} // namespace qor
