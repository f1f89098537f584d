/*
 * Edits feeding intervals, keeping each one in three places at once: a line in the list, a record
 * in m_rows and a bar in the graph. List line n belongs to record n + 1, and the id in the line's
 * first column finds the bar. A user's change runs through IntervalChanged(), which copies the
 * controls to all three; a change of the focused line runs the other way, from the record to the
 * controls. A new note may hold several intervals, while an opened one holds a single stored row.
 * Save() stamps and posts the records before it hands them to the facade.
 */
#include "Nutrition_Edit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ZVAutoCorrection.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NutritionFacade.h"
#include "NutritionGraph.h"
#include "Nutrition_Data.h"
#include "OverviewRows.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDRFacade.h"
#include "ZVDataRowEditFrame.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace NutritionFacade::Fields;

constexpr int kGraphPanelWidth = 650;
constexpr int kGraphPanelHeight = 175;

// Indexed by TNutritionKind, so the order must follow the enum. The ampersand marks the shortcut
// letter; the plain names come from NutritionKindName().
const char* const kKindCaptions[kNutritionKindCount] = {
    QT_TRANSLATE_NOOP("TfrmNutritionEdit", "&Breast milk"), QT_TRANSLATE_NOOP("TfrmNutritionEdit", "&Mother's milk substitute"),
    QT_TRANSLATE_NOOP("TfrmNutritionEdit", "No&rmal diet"), QT_TRANSLATE_NOOP("TfrmNutritionEdit", "&Special diet"),
    QT_TRANSLATE_NOOP("TfrmNutritionEdit", "&D-vitamines"), QT_TRANSLATE_NOOP("TfrmNutritionEdit", "&Other...")};

// Makes the record at the 1-based position current.
void GoToRecord(DataSet& rows, int recNo)
{
    // Steps from the first record, so position 1 moves by 0 and position 3 by 2.
    rows.First();
    rows.MoveBy(recNo - 1);
}

QString ShortDate(const QDate& date)
{
    return DateToShortStr(date);
}

} // namespace

// Controls are being filled: their change handlers do nothing meanwhile.
class TfrmNutritionEdit::TLoading {
public:
    // A counter and not a flag, so that an inner scope which ends does not switch the handlers on
    // again while an outer one is still filling controls.
    explicit TLoading(TfrmNutritionEdit& frame) : m_frame(frame) { ++m_frame.m_loading; }
    ~TLoading() { --m_frame.m_loading; }
    // A copy would count down a second time without having counted up.
    TLoading(const TLoading&) = delete;
    TLoading& operator=(const TLoading&) = delete;

private:
    TfrmNutritionEdit& m_frame;
};

TfrmNutritionEdit::TfrmNutritionEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_graphPanel(Named(new QWidget, QStringLiteral("GraphPanel"))),
      m_list(Named(new TZVTreeList, QStringLiteral("IntervalList"))),
      m_newBtn(Named(new QPushButton(tr("&New")), QStringLiteral("NewBtn"))),
      m_deleteBtn(Named(new QPushButton(tr("&Delete")), QStringLiteral("DeleteBtn"))),
      m_fromDate(Named(new TZVDropDownMonthCalendar, QStringLiteral("FromDate"))),
      m_toDate(Named(new TZVDropDownMonthCalendar, QStringLiteral("ToDate"))),
      m_occasion(Named(new QComboBox, QStringLiteral("ComboBoxOccasion"))),
      m_otherText(Named(new QLineEdit, QStringLiteral("OtherText"))),
      m_comments(Named(new QPlainTextEdit, QStringLiteral("Comments"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("New Nutrition"));
    SetModuleId(TModuleID::miNutrition);
    SetHelpContext(this, kHelpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    QToolButton* save = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    QToolButton* sign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    save->setEnabled(false);
    SetNoteButtons(save, sign);
    SaveAndCloseOn(save);
    connect(sign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { btnSignClick(); }); });

    auto* graphBox = Named(new QGroupBox(tr("Nutrition Graph")), QStringLiteral("GraphBox"));
    m_graphPanel->setFixedSize(kGraphPanelWidth, kGraphPanelHeight);
    (new QVBoxLayout(m_graphPanel))->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(graphBox))->addWidget(m_graphPanel);
    auto* addedBox = Named(new QGroupBox(tr("Add&ed intervals")), QStringLiteral("AddedIntervalsBox"));
    m_list->SetColumns({{tr("ID"), 40, false}, {tr("From"), 100}, {tr("To"), 100}});
    auto* added = new QHBoxLayout(addedBox);
    added->addWidget(m_list);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_newBtn);
    buttons->addWidget(m_deleteBtn);
    buttons->addStretch();
    added->addLayout(buttons);
    auto* back = new QVBoxLayout(BackPanel());
    for (QWidget* box : {static_cast<QWidget*>(graphBox), static_cast<QWidget*>(addedBox), BuildIntervalBox()})
        back->addWidget(box);
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    // Choosing another version replaces m_rows and m_version with that version's, so the note
    // buttons are worked out again afterwards.
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            LoadRow(m_dataRowID, m_strip->GetVersion());
            UpdateNoteButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    ConnectControls();
}

TfrmNutritionEdit::~TfrmNutritionEdit() = default;

QWidget* TfrmNutritionEdit::BuildIntervalBox()
{
    auto* box = Named(new QGroupBox(tr("Edit Interval")), QStringLiteral("IntervalBox"));
    auto* form = new QFormLayout(box);
    for (TZVDropDownMonthCalendar* date : {m_fromDate, m_toDate})
        date->Calendar()->SetWeekNumbers(true);
    form->addRow(tr("&From:"), m_fromDate);
    form->addRow(tr("&To:"), m_toDate);
    form->addRow(Named(new QLabel(tr("Occasion:")), QStringLiteral("LabelOccasion")), m_occasion);
    // Filled by enum value, which is how the other methods index m_kinds. The check box for Other
    // shares its form line with the text field, which stays disabled until that box is checked.
    for (TNutritionKind kind : kNutritionKinds) {
        m_kinds[size_t(kind)] = Named(new QCheckBox(tr(kKindCaptions[int(kind)])), NutritionKindField(kind));
        if (kind != TNutritionKind::Other) {
            form->addRow(m_kinds[size_t(kind)]);
            continue;
        }
        auto* other = new QHBoxLayout;
        other->addWidget(m_kinds[size_t(kind)]);
        other->addWidget(m_otherText);
        form->addRow(other);
    }
    // Keeps the typed text within the size the facade gives for the field.
    m_otherText->setMaxLength(NutritionFacade::kOtherTextSize);
    m_otherText->setEnabled(false);
    m_comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form->addRow(tr("&Comment:"), m_comments);
    return box;
}

void TfrmNutritionEdit::ConnectControls()
{
    connect(m_newBtn, &QPushButton::clicked, this, &TfrmNutritionEdit::NewBtnClick);
    connect(m_deleteBtn, &QPushButton::clicked, this, &TfrmNutritionEdit::DeleteBtnClick);
    connect(m_list->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfrmNutritionEdit::FocusedNodeChanged);
    connect(m_fromDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, &TfrmNutritionEdit::FromDateChanged);
    connect(m_toDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, &TfrmNutritionEdit::ToDateChanged);
    connect(m_occasion, &QComboBox::currentIndexChanged, this, &TfrmNutritionEdit::IntervalChanged);
    // clicked() comes only from the user, not from setChecked(). The date, list and text signals
    // can also come when code fills the controls, which is why their handlers look at m_loading.
    for (TNutritionKind kind : kNutritionKinds)
        connect(m_kinds[size_t(kind)], &QCheckBox::clicked, this,
                kind == TNutritionKind::Other ? &TfrmNutritionEdit::OtherClick : &TfrmNutritionEdit::IntervalChanged);
    connect(m_otherText, &QLineEdit::textChanged, this, &TfrmNutritionEdit::IntervalChanged);
    connect(m_comments, &QPlainTextEdit::textChanged, this, &TfrmNutritionEdit::IntervalChanged);
}

void TfrmNutritionEdit::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    AutoCorrection().Attach(m_comments);
    TZVModuleParamCommand params(Params());
    // The order counts: PlaceGraph() makes the graph that LoadStoredIntervals() fills, and the
    // occasion list must have its items before a row is opened, since ShowIntervalRow() selects
    // one by position.
    PlaceGraph();
    LoadStoredIntervals();
    {
        const TLoading loading(*this);
        m_occasion->addItems(OccasionTexts());
        m_occasion->setCurrentIndex(0);
    }
    if (ViewState() == TViewState::vsEdit)
        OpenRow(params.DataRowID());
    else if (ViewState() == TViewState::vsNew)
        StartNew();
    UpdateNoteButtons();
}

void TfrmNutritionEdit::PlaceGraph()
{
    m_colors = UserNutritionColors();
    m_birthDate = NutritionModuleOf(*this).PatientBirthDate();
    // With a known birth date the calendars reach from birth, the origin of the graph's axis, to
    // today. Without one they keep their own earliest date.
    for (TZVDropDownMonthCalendar* date : {m_fromDate, m_toDate})
        date->Calendar()->setDateRange(m_birthDate.isValid() ? m_birthDate : date->Calendar()->minimumDate(), Today());
    m_graph = new TNutritionGraph(m_graphPanel, m_birthDate);
    m_graphPanel->layout()->addWidget(m_graph);
    m_graph->SetColors(m_colors);
}

void TfrmNutritionEdit::OpenRow(int dataRowID)
{
    m_dataRowID = dataRowID;
    LoadRow(m_dataRowID, -1);
    SetCaption(tr("Edit Nutrition"));
    m_strip->SetEditMode(true);
    // Showing the strip also makes NoteStrip() return its input; for a new note it stays hidden
    // and NoteStrip() returns nothing.
    m_strip->show();
    // An opened note is one stored row, so intervals can be neither added nor deleted.
    m_newBtn->setEnabled(false);
    m_deleteBtn->setEnabled(false);
    // The facade returned no row. Without a list line FocusedNode() stays at -1, so
    // IntervalChanged() has nothing to write to.
    if (m_rows->IsEmpty()) {
        SetIntervalControlsEnabled(false);
        return;
    }
    // Must come before AddListNode(), which takes the dates of its line from the controls.
    ShowIntervalRow(1);
    AddListNode(m_dataRowID);
}

void TfrmNutritionEdit::StartNew()
{
    // The set may already hold a blank record. m_firstRowPending makes the first interval fill
    // that record, so that no empty one is left beside it.
    m_rows = NutritionModuleOf(*this).Facade().NewDataRow();
    m_counter = 0;
    m_firstRowPending = true;
    const TZVFrameBusyScope busy(*this); // the first interval comes without the changed mark
    NewBtnClick();
}

void TfrmNutritionEdit::LoadStoredIntervals()
{
    const std::unique_ptr<DataSet> stored = NutritionModuleOf(*this).Facade().GetDataRows();
    m_graph->LoadFromDataSet(*stored, false);
    for (const std::unique_ptr<TNutritionInterval>& interval : m_graph->Intervals())
        interval->SetColor(m_colors.editable);
}

void TfrmNutritionEdit::LoadRow(int dataRowID, int version)
{
    const TZVDRFacade& facade = NutritionModuleOf(*this).Facade();
    // Version -1 asks for the newest row. The latest version picked in the strip is also read with
    // GetDataRow(); only older ones go through GetDataRowVersion().
    const bool newest = version == -1 || m_strip->IsLatestVersion();
    m_rows = newest ? facade.GetDataRow(dataRowID) : facade.GetDataRowVersion(dataRowID, version);
    m_rows->First();
    // The strip and m_version then keep what they had before.
    if (m_rows->IsEmpty())
        return;
    const TZVFrameBusyScope busy(*this);
    m_strip->LoadFromRow(*m_rows);
    // Kept for btnSignClick(), which signs an unchanged row by its id and this version.
    m_version = m_rows->FieldByName(QStringLiteral("Version")).AsInteger();
}

std::optional<NoteStripInput> TfrmNutritionEdit::NoteStrip() const
{
    if (m_strip->isHidden())
        return std::nullopt;
    return m_strip->ToolBarInput();
}

void TfrmNutritionEdit::DoModuleNotify(int value)
{
    TZVNoteEditFrame::DoModuleNotify(value);
    m_colors = UserNutritionColors();
    // The graph exists only after PlaceGraph(); a notification before that just updates m_colors.
    if (m_graph)
        m_graph->SetColors(m_colors);
}

void TfrmNutritionEdit::NewBtnClick()
{
    MarkModified();
    // The steps build on each other. The graph bar and the record take their values from the
    // controls just reset, the list line takes its id from the bar added last, and the record must
    // exist before the line is selected, because FocusedNodeChanged() reads the record that
    // belongs to the line.
    ResetIntervalControls();
    AddGraphInterval();
    AppendIntervalRow();
    AddListNode(m_graph->Intervals().back()->ID());
    SetIntervalControlsEnabled(true);
}

void TfrmNutritionEdit::ResetIntervalControls()
{
    const TLoading loading(*this);
    // The first interval starts on the latest end date in the graph, or today if there is none.
    // Later ones start the day after the last record ends: after an end on 10 March, the next
    // start is 11 March. While m_firstRowPending is set, a blank record's date is not used.
    QDate from = m_graph->LatestToDate().isValid() ? m_graph->LatestToDate() : Today();
    if (!m_firstRowPending && !m_rows->IsEmpty()) {
        m_rows->Last();
        from = m_rows->FieldByName(kToDate).AsDateTime().date().addDays(1);
    }
    m_fromDate->SetDate(from);
    m_toDate->SetDate(Today());
    m_occasion->setCurrentIndex(0);
    for (QCheckBox* kind : m_kinds)
        kind->setChecked(false);
    m_otherText->clear();
    m_otherText->setEnabled(false);
    m_comments->clear();
}

void TfrmNutritionEdit::AddGraphInterval()
{
    // New intervals count down from -1 so that they never take a stored row's id.
    auto interval = std::make_unique<TNutritionInterval>(m_birthDate, -(++m_counter), m_fromDate->GetDate(), m_toDate->GetDate());
    interval->SetKinds(CheckedKinds());
    interval->SetEditable(true);
    m_graph->AddInterval(std::move(interval));
}

void TfrmNutritionEdit::AppendIntervalRow()
{
    // Edits the blank record that came with the new set; otherwise, also when the last interval
    // was deleted and the set is empty, a record is appended. Either way the set is left in a
    // state in which WriteControls() can fill and post it.
    if (m_firstRowPending && !m_rows->IsEmpty()) {
        m_rows->First();
        m_rows->Edit();
    } else {
        m_rows->Append();
    }
    m_firstRowPending = false;
    WriteControls();
}

void TfrmNutritionEdit::AddListNode(int id)
{
    {
        const TZVTreeListUpdate update(*m_list);
        TZVTreeListRow* node = m_list->AddRow(0, false, QString::number(id));
        // The dates come from the controls and not from the record, so the controls must already
        // show the interval that is being added.
        SetCellText(*node, colFrom, ShortDate(m_fromDate->GetDate()));
        SetCellText(*node, colTo, ShortDate(m_toDate->GetDate()));
    }
    m_list->setFocus();
    m_list->SetSelectedIndex(m_list->GetRowCount() - 1);
}

void TfrmNutritionEdit::DeleteBtnClick()
{
    const int node = FocusedNode();
    if (node < 0)
        return;
    m_graph->RemoveInterval(CellText(m_list->GetRow(node), colID).toInt());
    GoToRecord(*m_rows, node + 1);
    m_rows->Delete();
    m_rows->Last();
    m_list->DeleteRow(node);
    if (m_list->GetRowCount() > 0)
        return;
    // With no interval left the frame is back where it started: the next one counts as the first
    // again, its controls are disabled until New is clicked, and there is no change to save.
    m_firstRowPending = true;
    SetIntervalControlsEnabled(false);
    ClearModified();
}

int TfrmNutritionEdit::FocusedNode() const
{
    // An empty list gives -1 whatever index the list itself reports; callers take a negative value
    // as no line.
    return m_list->GetRowCount() == 0 ? -1 : m_list->GetSelectedIndex();
}

void TfrmNutritionEdit::FocusedNodeChanged()
{
    const int node = FocusedNode();
    if (node < 0)
        return;
    // Refills the controls from the record first, then moves the graph's focus to the same
    // interval and recolours the bars.
    ShowIntervalRow(node + 1);
    m_graph->FocusInterval(CellText(m_list->GetRow(node), colID).toInt());
    m_graph->ColorByState(m_colors);
}

void TfrmNutritionEdit::ShowIntervalRow(int recNo)
{
    // Without this scope the first SetDate() would run the change handlers, and they would write
    // the controls, still half filled with the previous interval, back into a record.
    const TLoading loading(*this);
    GoToRecord(*m_rows, recNo);
    m_fromDate->SetDate(m_rows->FieldByName(kFromDate).AsDateTime().date());
    m_toDate->SetDate(m_rows->FieldByName(kToDate).AsDateTime().date());
    m_occasion->setCurrentIndex(OccasionPosition(m_rows->FieldByName(kOccasion).AsString()));
    const TNutritionFlags flags = NutritionFlagsOf(*m_rows);
    for (TNutritionKind kind : kNutritionKinds)
        m_kinds[size_t(kind)]->setChecked(flags[size_t(kind)]);
    m_otherText->setText(m_rows->FieldByName(kOtherText).AsString());
    // The text can be edited only when Other is set and the interval controls are enabled at all;
    // the From field stands for that state.
    m_otherText->setEnabled(flags[size_t(TNutritionKind::Other)] && m_fromDate->isEnabled());
    m_comments->setPlainText(m_rows->FieldByName(kComment).AsString());
    // The current record is left at the last one, as WriteControls() does too. Code that needs a
    // certain record must go to it first.
    m_rows->Last();
}

void TfrmNutritionEdit::WriteIntervalRow(int recNo)
{
    GoToRecord(*m_rows, recNo);
    // WriteControls() sets fields and posts, so the record has to be in edit state before.
    m_rows->Edit();
    WriteControls();
}

void TfrmNutritionEdit::WriteControls()
{
    // The pickers give plain dates; they are stored as the start of that day.
    m_rows->FieldByName(kFromDate).SetAsDateTime(m_fromDate->GetDate().startOfDay());
    m_rows->FieldByName(kToDate).SetAsDateTime(m_toDate->GetDate().startOfDay());
    // The empty item clears a stored occasion.
    m_rows->FieldByName(kOccasion).SetAsString(OccasionCodes().value(m_occasion->currentIndex()));
    const TNutritionFlags flags = CheckedKinds();
    for (TNutritionKind kind : kNutritionKinds)
        m_rows->FieldByName(NutritionKindField(kind)).SetAsBoolean(flags[size_t(kind)]);
    m_rows->FieldByName(kOtherText).SetAsString(m_otherText->text());
    m_rows->FieldByName(kComment).SetAsString(m_comments->toPlainText());
    m_rows->Post();
    m_rows->Last();
}

void TfrmNutritionEdit::UpdateGraphInterval(int id)
{
    // The id is negative for an interval added here and the row's own id for an opened one. An id
    // the graph does not hold is passed over.
    TNutritionInterval* interval = m_graph->FindInterval(id);
    if (!interval)
        return;
    interval->SetFromDate(m_fromDate->GetDate());
    interval->SetToDate(m_toDate->GetDate());
    interval->SetKinds(CheckedKinds());
    // The setters above work on the interval itself, so the graph is asked to repaint here.
    m_graph->update();
}

void TfrmNutritionEdit::IntervalChanged()
{
    const int node = FocusedNode();
    // Stops when code is filling the controls, or when no line is focused and there is thus no
    // interval to change.
    if (m_loading > 0 || node < 0)
        return;
    MarkModified();
    TZVTreeListRow* line = m_list->GetRow(node);
    // Graph, record and list line are updated together; leaving one out would let the three copies
    // of the interval drift apart.
    UpdateGraphInterval(CellText(line, colID).toInt());
    WriteIntervalRow(node + 1);
    const TZVTreeListUpdate update(*m_list);
    SetCellText(*line, colFrom, ShortDate(m_fromDate->GetDate()));
    SetCellText(*line, colTo, ShortDate(m_toDate->GetDate()));
}

void TfrmNutritionEdit::FromDateChanged()
{
    if (m_loading > 0)
        return;
    // The date changed last wins and the other follows. With To on 12 May, moving From to 20 May
    // sets To to 20 May as well. The loading scope keeps that from running ToDateChanged(), and it
    // has to end before IntervalChanged(), which would otherwise return at once.
    if (m_toDate->GetDate() < m_fromDate->GetDate()) {
        const TLoading loading(*this);
        m_toDate->SetDate(m_fromDate->GetDate());
    }
    IntervalChanged();
}

void TfrmNutritionEdit::ToDateChanged()
{
    if (m_loading > 0)
        return;
    // The mirror case: moving To before From pulls From back to the same day.
    if (m_fromDate->GetDate() > m_toDate->GetDate()) {
        const TLoading loading(*this);
        m_fromDate->SetDate(m_toDate->GetDate());
    }
    IntervalChanged();
}

void TfrmNutritionEdit::OtherClick()
{
    QCheckBox* other = m_kinds[size_t(TNutritionKind::Other)];
    // Unchecking also clears the text, so none is stored for a kind that is not set. Clearing can
    // already run IntervalChanged() through textChanged; the call at the end covers a field that
    // was empty and a box that was just checked.
    m_otherText->setEnabled(other->isChecked());
    if (!other->isChecked())
        m_otherText->clear();
    IntervalChanged();
}

void TfrmNutritionEdit::SetIntervalControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(m_fromDate), static_cast<QWidget*>(m_toDate),
                             static_cast<QWidget*>(m_comments), static_cast<QWidget*>(m_deleteBtn)})
        control->setEnabled(enabled);
    for (QCheckBox* kind : m_kinds)
        kind->setEnabled(enabled);
    // Enabling leaves the text field alone, because it depends on the Other box as well;
    // ShowIntervalRow() and OtherClick() decide that.
    if (!enabled)
        m_otherText->setEnabled(false);
}

TNutritionFlags TfrmNutritionEdit::CheckedKinds() const
{
    TNutritionFlags flags{};
    for (TNutritionKind kind : kNutritionKinds)
        flags[size_t(kind)] = m_kinds[size_t(kind)]->isChecked();
    return flags;
}

bool TfrmNutritionEdit::Save()
{
    TZVNoteEditFrame::Save();
    // With no records there is nothing to store, and false makes btnSignClick() keep the frame
    // open.
    if (!m_rows || m_rows->IsEmpty())
        return false;
    const TZVParty& party = *Party();
    const bool newRows = ViewState() == TViewState::vsNew;
    // Each interval is a record of its own, so the stamp is put on and posted one by one before
    // the whole set goes to SaveAndSign().
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        m_rows->Edit();
        if (newRows) {
            // Rows added in the frame carry no casebook yet.
            m_rows->FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
            m_rows->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
            m_rows->FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
        }
        StampSavedRow(*m_rows, party, *m_strip, newRows);
        m_rows->Post();
    }
    SaveAndSign(NutritionModuleOf(*this).Facade(), *m_rows, m_sign);
    PostRowSaved(m_dataRowID);
    ClearModified();
    return true;
}

void TfrmNutritionEdit::btnSignClick()
{
    // Set before Save(), which passes it on to SaveAndSign(), so that saving and signing happen in
    // one go.
    m_sign = true;
    // A new or changed note has to be stored before it can be signed. An unchanged stored row
    // skips Save() and is signed directly, in the version that was loaded.
    if (IsModified() || ViewState() == TViewState::vsNew) {
        if (!Save())
            return;
    } else {
        NutritionModuleOf(*this).Facade().SignDataRow(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
    }
    CloseFrame();
}

} // namespace qor
