/*
 * Shows the document follow-up worklists as a grouped tree list with a tool bar, an options panel
 * and a preview, and lets the user open, sign and track the documents in it. Changed options, bus
 * messages and refreshes lead to Reload, which fetches the records of the chosen view through the
 * facade, rebuilds the rows and then restores selection and preview. The rows also hold ids and
 * texts in hidden columns, and the actions read these back instead of keeping the records. A busy
 * scope surrounds changes made by the code itself; Reload and the option handlers do nothing while
 * it lasts, which prevents nested loads.
 */
#include "DocWatch_OverView.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DocWatch.h"
#include "DocWatchFacade.h"
#include "DocWatchPreview.h"
#include "DocWatchSettings.h"
#include "DocumentFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartySession.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SignState.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVPerson.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmDocWatch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace qor {

namespace {

using namespace DocWatchFacade;
using namespace DocWatchFacade::Fields;

constexpr int kHelpContext = 114001;
// Item data of the two fixed entries at the top of the tracker box. LoadWatchList recognises these
// entries by their index, not by these values.
constexpr int kAllTrackers = 100000;
constexpr int kNoSpecificTracker = 100001;
constexpr int kTrackerImage = 0;
constexpr int kHighPriorityImage = 2;
constexpr int kLowPriorityImage = 3;
// Belongs to another image list than the priority images above, so the equal number is no clash.
// When GetSignStateImageIndex returns it, the sign cell is left without an image.
constexpr int kNoSignImage = 3;
// The largest date-time value's date: a follow-up without a due date sorts last.
const QDate kNoDueDate(9999, 12, 31);

// Keys for asking the tool bar state whether a button is enabled. Several buttons may share one:
// View, Tracking and Open casebook all follow tagView.
enum TButtonTag { tagEdit = 2, tagView = 3, tagSign = 4 };

QString ShortDate(const QDateTime& moment)
{
    return DateToShortStr(false, moment);
}

// Gives the formatted code number, a comma and the name, or the name alone when the code number is
// null.
QString PatientText(DataSet& record)
{
    const QString name = record.FieldByName(kPatientName).AsString();
    if (record.FieldByName(kCodeNumber).IsNull())
        return name;
    return FormatCodeNumber(record.FieldByName(kCodeNumber).AsString(), record.FieldByName(kCodeNumberType).AsString(),
                            record.FieldByName(kBirthDate).AsDateTime()) +
           QStringLiteral(", ") + name;
}

// Address A and person P give "A, P"; when one of them is blank the other stands alone, without
// the comma.
QString AddressText(DataSet& record)
{
    const QString address = record.FieldByName(kAddressName).AsString();
    const QString person = record.FieldByName(kPersonName).AsString().trimmed();
    if (person.isEmpty())
        return address;
    return address.trimmed().isEmpty() ? person : address.trimmed() + QStringLiteral(", ") + person;
}

// The flag tells which kind of user id the number is; the callers here pass data ids, hence false.
// Without frame data the result is empty.
QString Initials(int dataId, bool byUserId)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return QString();
    return byUserId ? frameData->GetUserByUserID(dataId).Initial() : frameData->GetUserByDataID(dataId).Initial();
}

// Comparing with the marker date is enough because LoadWatchList has replaced null due dates by it
// before the rows are added.
bool HasDueDate(DataSet& record)
{
    return record.FieldByName(kDoneBefore).AsDateTime().date() != kNoDueDate;
}

// A filter over the list's records by direction and, optionally, by whether tracking has begun.
RecordFilter DirectionFilter(const QString& direction, std::optional<bool> begun, const QDate& today)
{
    // Captured by value, because the data set keeps the filter after this function has returned.
    // An empty direction matches every direction.
    return [direction, begun, today](const Record& record) {
        if (!direction.isEmpty() && record[kDirection].AsString() != direction)
            return false;
        // Without a value for begun the start date plays no part. With today the 10th, a start on
        // the 10th counts as begun and one on the 11th does not; the result must then equal the
        // wanted value.
        return !begun || (record[kWatchFrom].AsDateTime().date() <= today) == *begun;
    };
}

} // namespace

TfrmDocWatchOverView::TfrmDocWatchOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this))
{
    StartOverview(tr("Document tracking"), QStringLiteral("btnAvbryt"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("Edit"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnWatch = AddTextToolButton(toolBar, QStringLiteral("btnWatch"), tr("&Tracking..."));
    m_btnOpenJrnl = AddTextToolButton(toolBar, QStringLiteral("btnOpenJrnl"), tr("&Open casebook..."));

    // BuildOptions runs as an argument of this call and creates the option controls, so it must
    // come before the row limit is filled in at the end of the constructor.
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetupColumns();

    connect(m_btnView, &QToolButton::clicked, this,
            [this] { ReportingFailures([this] { OpenSelected(TModuleCommand::mcView, TViewState::vsView); }); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            [this] { ReportingFailures([this] { OpenSelected(TModuleCommand::mcEdit, TViewState::vsEdit); }); });
    // The same button works in two ways: in the sign view the follow-up dialog comes up for each
    // document before it is signed, in the other views the documents are signed directly.
    connect(m_btnSign, &QToolButton::clicked, this,
            [this] { ReportingFailures([this] { View() == TView::Sign ? SignRowsWithFollowUp() : SignRows(); }); });
    connect(m_btnWatch, &QToolButton::clicked, this, [this] { ReportingFailures([this] { EditFollowUp(); }); });
    connect(m_btnOpenJrnl, &QToolButton::clicked, this, [this] { ReportingFailures([this] { OpenCasebook(); }); });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          // Group rows have no document and give -1, so they are
                                          // reported as not opened.
                                          if (GetSelectedDataRowID() <= 0)
                                              return false;
                                          // Going through the button keeps its enabled state in
                                          // force, since click() does nothing on a disabled
                                          // button.
                                          m_btnView->click();
                                          return true;
                                      },
                                  .showPreview = [this] { RefreshPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
    m_spinHits->setText(m_defaultRowLimit);
}

TfrmDocWatchOverView::~TfrmDocWatchOverView() = default;

// Creates the three view choices and one option panel for each of them, and connects their
// handlers. Each control has a parent inside the returned panel, so Qt deletes them together with
// it.
QWidget* TfrmDocWatchOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = Named(new QGroupBox(tr("View"), panel), QStringLiteral("pnlView"));
    m_rdoWatchV = Named(new QRadioButton(tr("Documents to track"), view), QStringLiteral("rdoWatchV"));
    m_rdoSignV = Named(new QRadioButton(tr("Documents to sign"), view), QStringLiteral("rdoSignV"));
    m_rdoStatusV = Named(new QRadioButton(tr("Per status"), view), QStringLiteral("rdoStatusV"));
    // Checked before the toggled handlers are connected further down, so building the panel
    // doesn't call ViewChanged.
    m_rdoWatchV->setChecked(true);
    auto* viewLayout = new QVBoxLayout(view);
    for (QRadioButton* option : {m_rdoWatchV, m_rdoSignV, m_rdoStatusV})
        viewLayout->addWidget(option);

    m_pnlWatchOpt = Named(new QWidget(panel), QStringLiteral("pnlWatchOpt"));
    auto* watchLayout = new QVBoxLayout(m_pnlWatchOpt);
    watchLayout->addWidget(new QLabel(tr("Responsible for tracking:"), m_pnlWatchOpt));
    m_cmbUser = Named(new QComboBox(m_pnlWatchOpt), QStringLiteral("cmbUser"));
    watchLayout->addWidget(m_cmbUser);
    auto* spin = Named(new QGroupBox(tr("Max number of rows"), m_pnlWatchOpt), QStringLiteral("pnlSpin"));
    auto* spinLayout = new QVBoxLayout(spin);
    m_spinHits = Named(new QLineEdit(spin), QStringLiteral("spinHits"));
    m_spinHits->setMaxLength(3);
    // The validator still lets the box be empty while typing, so the code that reads the limit has
    // to deal with blank text itself.
    m_spinHits->setValidator(new QIntValidator(0, 999, m_spinHits));
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(m_spinHits);
    limitRow->addWidget(BuildRowLimitArrows(spin));
    spinLayout->addLayout(limitRow);
    m_btnUpdate = Named(new QPushButton(tr("&Update"), spin), QStringLiteral("btnUpdate"));
    m_lblMoreRows = Named(new QLabel(tr("All rows are not displayed!"), spin), QStringLiteral("lblMoreRows"));
    for (QWidget* control : {static_cast<QWidget*>(m_btnUpdate), static_cast<QWidget*>(m_lblMoreRows)})
        spinLayout->addWidget(control);
    watchLayout->addWidget(spin);

    // Builds an option panel with a box and two sort buttons, and stores the controls in the
    // members passed by reference. The panel starts hidden because the watch view is the first
    // one; ViewChanged shows it when its view is chosen.
    const auto sortPanel = [panel](const QString& name, QComboBox*& combo, const QString& comboName, QRadioButton*& desc,
                                   const QString& descName, QRadioButton*& asc, const QString& ascName) {
        auto* options = Named(new QWidget(panel), name);
        auto* optionsLayout = new QVBoxLayout(options);
        combo = Named(new QComboBox(options), comboName);
        desc = Named(new QRadioButton(tr("Date descending"), options), descName);
        asc = Named(new QRadioButton(tr("Date ascending"), options), ascName);
        desc->setChecked(true);
        for (QWidget* control : {static_cast<QWidget*>(combo), static_cast<QWidget*>(desc), static_cast<QWidget*>(asc)})
            optionsLayout->addWidget(control);
        options->hide();
        return options;
    };
    m_pnlSignOpt = sortPanel(QStringLiteral("pnlSignOpt"), m_cmbSignFor, QStringLiteral("cmbSignFor"), m_rdoDescending,
                             QStringLiteral("rdoDescending"), m_rdoAscending, QStringLiteral("rdoAscending"));
    // The order must match kSignLists in LoadWatchList, which is indexed by the position in this
    // box.
    m_cmbSignFor->addItems({tr("Sign for myself"), tr("Contrasign"), tr("Sign for others")});
    m_pnlStatusOpt = sortPanel(QStringLiteral("pnlStatusOpt"), m_cmbResponsible, QStringLiteral("cmbResponsible"), m_rdoSDesc,
                               QStringLiteral("rdoSDesc"), m_rdoSAsc, QStringLiteral("rdoSAsc"));
    // The value 0 stands for no restriction: LoadStatusList filters by owner from 1 upwards.
    m_cmbResponsible->addItem(tr("<All>"), 0);
    for (QWidget* group : {static_cast<QWidget*>(view), m_pnlWatchOpt, m_pnlSignOpt, m_pnlStatusOpt})
        layout->addWidget(group);
    layout->addStretch();

    for (QRadioButton* option : {m_rdoWatchV, m_rdoSignV, m_rdoStatusV})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // A change of view toggles two buttons, one off and one on; reacting to the one
            // switched on handles the change once.
            if (on)
                ReportingFailures([this] { ViewChanged(); });
        });
    const auto reloadWhenIdle = [this] {
        if (IsInitialized() && IsIdle())
            ReportingFailures([this] { Reload(); });
    };
    // Both activated and clicked come from the user, not from code that fills a box or checks a
    // button. LoadTrackers and FillResponsibles can therefore refill their boxes without starting
    // a reload.
    for (QComboBox* combo : {m_cmbUser, m_cmbSignFor, m_cmbResponsible})
        connect(combo, &QComboBox::activated, this, reloadWhenIdle);
    for (QRadioButton* sort : {m_rdoDescending, m_rdoAscending, m_rdoSDesc, m_rdoSAsc})
        connect(sort, &QRadioButton::clicked, this, reloadWhenIdle);
    connect(m_spinHits, &QLineEdit::textEdited, this, [this] { m_btnUpdate->setEnabled(true); });
    connect(m_btnUpdate, &QPushButton::clicked, this, [this] {
        // Hidden before loading; LoadWatchList shows it again when the new result reaches the
        // limit.
        m_lblMoreRows->hide();
        m_btnUpdate->setEnabled(false);
        // Blank text and zero, also typed as "00", are replaced by the default before Reload reads
        // the limit.
        if (m_spinHits->text().trimmed().isEmpty() || m_spinHits->text().trimmed().toInt() == 0)
            m_spinHits->setText(m_defaultRowLimit);
        ReportingFailures([this] { Reload(); });
    });
    return panel;
}

QWidget* TfrmDocWatchOverView::BuildRowLimitArrows(QWidget* owner)
{
    auto* arrows = Named(new QWidget(owner), QStringLiteral("UpDnHits"));
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [name, arrow, delta] :
         {std::tuple{"UpDnHitsUp", Qt::UpArrow, kRowLimitStep}, std::tuple{"UpDnHitsDown", Qt::DownArrow, -kRowLimitStep}}) {
        auto* button = Named(new QToolButton(arrows), QString::fromLatin1(name));
        button->setArrowType(arrow);
        // Holding the arrow down repeats the click, and each repeat steps the limit again.
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, delta] { StepRowLimit(delta); });
        layout->addWidget(button);
    }
    return arrows;
}

void TfrmDocWatchOverView::StepRowLimit(int delta)
{
    // Blank text reads as 0, so stepping up from an empty box gives one step. Stepping down from 0
    // stays at 0, which the Update button then turns into the default.
    m_spinHits->setText(QString::number(std::clamp(m_spinHits->text().trimmed().toInt() + delta, 0, kMaxRowLimit)));
    // Needed here because setText doesn't emit textEdited, the signal that enables the button when
    // the user types. The list isn't reloaded until Update is pressed.
    m_btnUpdate->setEnabled(true);
}

void TfrmDocWatchOverView::SetupColumns()
{
    struct TColumnDef {
        int column;
        const char* caption;
        int width;
    };
    // The captions are plain literals so that the table can be constexpr; tr() is applied when the
    // columns are set up.
    static constexpr TColumnDef kColumns[] = {
        {colDate, "Date", 93},        {colPriority, "", 23}, {colDocument, "Document", 130}, {colAddress, "Address", 160},
        {colDue, "Due", 63},          {colLeft, "Left", 51}, {colTracker, "Tracker", 43},    {colSign, "Sign", 28},
        {colPatient, "Patient", 200}, {colInit, "Init", 30}, {colVersion, "Ver", 30},
    };
    m_list->SetColCount(kColumnCount);
    for (const TColumnDef& def : kColumns) {
        TZVTreeListColumn& column = *m_list->GetColumn(def.column);
        column.SetCaption(tr(def.caption));
        column.SetWidth(def.width);
    }
    m_list->GetColumn(colPatient)->SetAutoWidth(true);
    // The columns from colInit to the end hold data for the code and are not shown. A new visible
    // column therefore has to stand before colInit in the enumeration.
    for (int hidden = colInit; hidden < kColumnCount; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colPriority)->SetVisible(false);
    // Each of these columns has its own image list, so an image index means something just within
    // its column.
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->GetColumn(colPriority)->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->GetColumn(colLeft)->SetImages(ImageModule().DocWatch_Action16().Icons());
    m_list->SetOptions(tgoChecked);
}

// Fits the columns to the chosen view. The status view gives two of them another use: colLeft
// shows an image instead of the days left, and colTracker shows the owner of the document instead
// of the tracker.
void TfrmDocWatchOverView::AdjustColumns()
{
    const bool status = View() == TView::Status;
    // Hiding the whole range first means that nothing of the previous view stays visible. The
    // columns named in the two lists below are then switched on again.
    for (int column = colDate; column <= colDue; ++column)
        m_list->GetColumn(column)->SetVisible(false);
    const QList<int> shown = status ? QList<int>{colDate, colPriority, colDocument, colAddress}
                                    : QList<int>{colDate, colDocument, colAddress, colDue};
    for (const int column : shown)
        m_list->GetColumn(column)->SetVisible(true);
    m_list->GetColumn(colDate)->SetWidth(status ? 110 : 93);
    m_list->GetColumn(colLeft)->SetWidth(status ? 23 : 35);
    m_list->GetColumn(colLeft)->SetCaption(status ? QString() : tr("Left"));
    m_list->GetColumn(colTracker)->SetWidth(status ? 30 : 43);
    m_list->GetColumn(colTracker)->SetCaption(status ? tr("Resp") : tr("Tracker"));
    m_list->FitColumns();
}

void TfrmDocWatchOverView::ApplyColours()
{
    m_list->ApplyWorkspaceColors();
    TZVFrameData* frameData = FrameData();
    // Without frame data the label keeps the colour it has.
    if (!frameData)
        return;
    const TZVDivWorkSpaceColor& schema = frameData->FramesetColor().GetDivWorkSpaceColor();
    QPalette palette = m_lblMoreRows->palette();
    palette.setColor(QPalette::WindowText, schema.GetHighlightTextColor());
    m_lblMoreRows->setPalette(palette);
}

FacadeSession TfrmDocWatchOverView::Session() const
{
    return PartySession(Party());
}

// The watch view is the answer when neither of the other two buttons is checked.
TfrmDocWatchOverView::TView TfrmDocWatchOverView::View() const
{
    if (m_rdoSignV->isChecked())
        return TView::Sign;
    return m_rdoStatusV->isChecked() ? TView::Status : TView::Watch;
}

// Prepares the first display: trackers, start values and a view named by the opening command, then
// a single load. The trackers come first because the choice in their box decides which list Reload
// fetches.
void TfrmDocWatchOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    ApplyColours();
    SetMessageFlags(kBusIgnoreNonJournalSenders | kBusDeliverWhilePartyInactive | kBusAcceptOtherDeleted | kBusAcceptOtherAdded |
                    kBusAcceptOtherChanged | kBusAcceptOtherSigned);
    LoadTrackers();
    const int loginUser = FrameData() ? FrameData()->LoginUser().DataID() : -1;
    const int loginIndex = m_cmbUser->findData(loginUser);
    // A user who isn't in the box gives -1 and falls back to "All" at index 0, as does missing
    // frame data.
    m_cmbUser->setCurrentIndex(loginIndex > 0 ? loginIndex : 0);
    m_rdoDescending->setChecked(true);
    m_viewByCommand = false;
    {
        // While busy, checking a button swaps the option panels but doesn't reload; the Reload
        // below does the loading once for the final view.
        const TZVFrameBusyScope busy(*this);
        TZVModuleParamCommand params(Params());
        if (!params.ParamList().GetParam(QStringLiteral("Watch")).isEmpty()) {
            m_rdoWatchV->setChecked(true);
            // Marks the view as chosen by the command, so that SaveUserSettings doesn't store it
            // as the user's own choice.
            m_viewByCommand = true;
        } else if (!params.ParamList().GetParam(QStringLiteral("Status")).isEmpty()) {
            m_rdoStatusV->setChecked(true);
            m_viewByCommand = true;
        }
    }
    // Has to stand outside the busy scope, since Reload returns at once while the frame isn't
    // idle.
    Reload();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_lblMoreRows->hide();
    m_btnUpdate->setEnabled(false);
}

// Refills the tracker box. The two fixed entries must stay first and in this order, because
// LoadWatchList tells them apart by index 0 and 1; the active users follow from index 2.
void TfrmDocWatchOverView::LoadTrackers()
{
    const FacadeSession session = Session();
    auto users = FacadeProxy::Call(session, GetTrackers, session.unitId);
    m_cmbUser->clear();
    m_cmbUser->addItem(tr("All"), kAllTrackers);
    m_cmbUser->addItem(tr("No specific tracker"), kNoSpecificTracker);
    for (users->First(); !users->Eof(); users->Next())
        if (users->FieldByName(kActive).AsBoolean())
            m_cmbUser->addItem(users->FieldByName(kName).AsString(), users->FieldByName(kUserId).AsInteger());
}

// Shows the option panel of the chosen view. It also runs while settings or parameters are
// applied, and then leaves the loading to the code that does so.
void TfrmDocWatchOverView::ViewChanged()
{
    const TView view = View();
    m_pnlWatchOpt->setVisible(view == TView::Watch);
    m_pnlSignOpt->setVisible(view == TView::Sign);
    m_pnlStatusOpt->setVisible(view == TView::Status);
    m_btnSign->setText(view == TView::Sign ? tr("Si&gn...") : tr("Si&gn"));
    if (IsInitialized() && IsIdle()) {
        // The user has now chosen the view, so it may be stored again.
        m_viewByCommand = false;
        Reload();
    }
}

// Fetches the list of the current view and rebuilds all rows. The selection is noted before the
// rows are cleared and restored afterwards, first by document and then by position. A call that
// arrives while the frame is busy is dropped, not postponed.
void TfrmDocWatchOverView::Reload()
{
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    {
        const TZVFrameBusyScope busy(*this);
        AdjustColumns();
        const int selectedId = GetSelectedDataRowID();
        const int selectedIndex = m_list->GetSelectedIndex();
        m_list->BeginUpdate();
        m_list->Clear();
        const bool statusView = View() == TView::Status;
        try {
            statusView ? LoadStatusList() : LoadWatchList();
        } catch (...) {
            m_list->EndUpdate();
            throw;
        }
        m_list->EndUpdate();
        // The due date stands under one or two groups (the list widens its first column itself).
        m_list->WidenColumnsToContent({colDue});
        RestoreSelection(selectedId, selectedIndex, statusView);
        // Forgetting the shown id makes RefreshPreview build the preview again even if the same
        // document is selected, since its content may have changed.
        m_previewDataRowId = -1;
        RefreshPreview();
    }
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateToolBar();
}

void TfrmDocWatchOverView::ShowListCaption(const QString& scope)
{
    ShowCaption(tr("Document tracking") + QStringLiteral(" - ") + scope);
}

QString TfrmDocWatchOverView::UnitName() const
{
    return FrameData() ? FrameData()->UnitName() : QString();
}

// Throws on text that isn't a number, blank text included. The Update button avoids the blank case
// by filling in the default first.
int TfrmDocWatchOverView::RowLimit() const
{
    bool ok = false;
    const int limit = m_spinHits->text().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(m_spinHits->text().trimmed()));
    return limit;
}

// Loads the watch view and the sign view. The watch view puts follow-ups that have begun under
// their direction and the others under "Future"; the sign view groups by direction alone.
void TfrmDocWatchOverView::LoadWatchList()
{
    const FacadeSession session = Session();
    std::unique_ptr<DataSet> list;
    // Stays -1 in the sign view, whose lists are fetched without a limit, so the label about
    // further rows isn't shown for them.
    int limit = -1;
    if (View() == TView::Watch) {
        ShowListCaption(UnitName());
        limit = RowLimit();
        const int tracker = m_cmbUser->currentData().toInt();
        // The first two entries are not users and have their own facade calls; from index 2 the
        // entry's data is the tracker's id.
        if (m_cmbUser->currentIndex() == 0)
            list = FacadeProxy::Call(session, GetUnitWatchList, session.unitId, limit);
        else if (m_cmbUser->currentIndex() == 1)
            list = FacadeProxy::Call(session, GetUntrackedWatchList, session.unitId, limit);
        else
            list = FacadeProxy::Call(session, GetTrackerWatchList, session.unitId, limit, tracker);
    } else {
        ShowListCaption(tr("All units"));
        static constexpr FacadeOp<FacadeDataSet()> kSignLists[] = {GetSignList, GetCountersignList, GetSignForOthersList};
        // The clamp turns the index -1 of a box without a choice into 0, the list for signing for
        // oneself.
        list = FacadeProxy::Call(session, kSignLists[std::clamp(m_cmbSignFor->currentIndex(), 0, 2)]);
    }
    // A result as long as the limit is taken as a sign that more exist: with a limit of 50, 50
    // records show the label and 49 do not.
    if (limit >= 0 && list->RecordCount() == limit)
        m_lblMoreRows->show();
    for (list->First(); !list->Eof(); list->Next())
        if (list->FieldByName(kDoneBefore).IsNull()) {
            list->Edit();
            // Must be done before the sort, so that these records go last by due date, and before
            // the rows are added, where HasDueDate leaves their due and remaining days blank.
            list->FieldByName(kDoneBefore).SetAsDateTime(QDateTime(kNoDueDate, QTime()));
            list->Post();
        }
    if (View() == TView::Watch)
        list->SetSort(QStringLiteral("DoneBefore ASC, DataDate ASC"));
    else
        list->SetSort(m_rdoAscending->isChecked() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
    list->SetFiltered(true);
    const QDate today = Today();
    const std::pair<QString, QString> directions[] = {{kIncoming, tr("Incoming")},
                                                      {kOutgoing, tr("Outgoing")},
                                                      {kOther, tr("Other")}};
    const bool watchView = View() == TView::Watch;
    for (const auto& [direction, caption] : directions) {
        // In the watch view just the follow-ups that have begun pass; in the sign view the start
        // date isn't tested.
        list->SetFilter(DirectionFilter(direction, watchView ? std::optional<bool>(true) : std::nullopt, today));
        if (list->IsEmpty())
            continue;
        AddGroupRow(0, true, caption);
        AddGroupedRows(*list, 1);
        m_list->ExpandMarkedRows();
    }
    if (watchView) {
        // Looks across all directions for follow-ups that haven't begun, so that the "Future"
        // heading is added when there is something to put under it.
        list->SetFilter(DirectionFilter(QString(), false, today));
        if (!list->IsEmpty()) {
            AddGroupRow(0, false, tr("Future"));
            for (const auto& [direction, caption] : directions) {
                // The same filter narrowed to one direction. Its rows go one level deeper than
                // those above, as the direction is itself a group under "Future".
                list->SetFilter(DirectionFilter(direction, false, today));
                if (list->IsEmpty())
                    continue;
                AddGroupRow(1, true, caption);
                AddGroupedRows(*list, 2);
            }
        }
    }
}

TZVTreeListRow* TfrmDocWatchOverView::AddGroupRow(int level, bool expanded, const QString& caption)
{
    TZVTreeListRow* group = m_list->AddRow(level, expanded, caption);
    // The mark keeps headings out of the actions: GetSelectedDataRowID and RowsToActOn pass over
    // group rows.
    group->SetIsGroup(true);
    QFont bold = group->GetFont();
    bold.setBold(true);
    group->SetFont(bold);
    return group;
}

// Adds one row at the given level for each record that passes the filter the caller has set on the
// list.
void TfrmDocWatchOverView::AddGroupedRows(DataSet& list, int level)
{
    const QDate today = Today();
    TZVFrameData* frameData = FrameData();
    for (list.First(); !list.Eof(); list.Next()) {
        TZVTreeListRow& row = *m_list->AddRow(level, false, QString());
        FillRowCells(row, list, false);
        // A filled type makes UpdateToolBar disable the tracking button for the row.
        row.GetCell(colType)->SetText(list.FieldByName(kType).AsString());
        if (HasDueDate(list)) {
            const QDate due = list.FieldByName(kDoneBefore).AsDateTime().date();
            row.GetCell(colDue)->SetText(ShortDate(list.FieldByName(kDoneBefore).AsDateTime()));
            // With today the 10th, a due date of the 12th gives 2, today gives 0 and the 9th gives
            // -1. The highlight colour starts at -1, so a follow-up due today keeps the normal
            // colour.
            const qint64 left = today.daysTo(due);
            row.GetCell(colLeft)->SetText(QString::number(left));
            if (left <= -1 && frameData)
                row.SetFontColor(frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
        }
        if (!list.FieldByName(kUserId).IsNull())
            row.GetCell(colTracker)->SetText(Initials(list.FieldByName(kUserId).AsInteger(), false));
    }
}

// Fills the cells that the views have in common, including the hidden ones, and adds what is
// particular to the status view. The ids are stored as text and turned back into numbers when an
// action needs them.
void TfrmDocWatchOverView::FillRowCells(TZVTreeListRow& row, DataSet& record, bool statusView)
{
    const int owner = record.FieldByName(kOwnedby).AsInteger();
    row.GetCell(colDate)->SetText(ShortDate(record.FieldByName(kDataDate).AsDateTime()));
    row.GetCell(colInit)->SetText(Initials(owner, false));
    row.GetCell(colVersion)->SetText(record.FieldByName(kVersion).AsString());
    row.GetCell(colDataRowID)->SetText(record.FieldByName(kDataRowID).AsString());
    row.GetCell(colJournalTypeID)->SetText(record.FieldByName(kJournalTypeID).AsString());
    row.GetCell(colPatientId)->SetText(record.FieldByName(kPatientId).AsString());
    row.GetCell(colOwnedby)->SetText(QString::number(owner));
    row.GetCell(colDocument)->SetText(record.FieldByName(kDocName).AsString());
    row.GetCell(colPatient)->SetText(PatientText(record));
    row.GetCell(colUserId)->SetText(record.FieldByName(kUserId).IsNull() ? QString() : record.FieldByName(kUserId).AsString());
    // Start date and comment have hidden cells; the preview reads them from there rather than
    // fetching them.
    row.GetCell(colWatchFrom)->SetText(ShortDate(record.FieldByName(kWatchFrom).AsDateTime()));
    row.GetCell(colAddress)->SetText(AddressText(record));
    row.GetCell(colComment)->SetText(record.FieldByName(kComment).AsString());
    const int sign = GetSignStateImageIndex(record.FieldByName(kVersion).AsInteger(),
                                            record.FieldByName(kFirstSignedVersion).AsInteger(),
                                            record.FieldByName(kSignedby).AsInteger(), record.FieldByName(kDraft).AsBoolean());
    if (sign != kNoSignImage)
        row.GetCell(colSign)->SetImageIndex(sign);
    if (statusView) {
        row.GetCell(colTracker)->SetText(Initials(owner, false));
        // An image in this column tells that the document has a tracker; the column header is
        // blank in this view.
        if (!record.FieldByName(kUserId).IsNull())
            row.GetCell(colLeft)->SetImageIndex(kTrackerImage);
        const QString priority = record.FieldByName(kVPrio).AsString();
        // Any value other than "H" or "L" leaves the cell without an image.
        if (priority == QLatin1StringView("H"))
            row.GetCell(colPriority)->SetImageIndex(kHighPriorityImage);
        else if (priority == QLatin1StringView("L"))
            row.GetCell(colPriority)->SetImageIndex(kLowPriorityImage);
        const QDateTime due = record.FieldByName(kDoneBefore).AsDateTime();
        // The due column is hidden in this view, but the preview takes its due date from this
        // cell.
        row.GetCell(colDue)->SetText(ShortDate(due));
    }
}

// Loads the status view: one group for each direction, with a sub-group for each kind of status.
// Sub-groups that receive no documents are removed at the end.
void TfrmDocWatchOverView::LoadStatusList()
{
    ShowListCaption(UnitName());
    const FacadeSession session = Session();
    auto list = FacadeProxy::Call(session, GetStatusList, session.unitId, 0, 0);
    if (list->IsEmpty())
        return;
    // Read before FillResponsibles, which clears the box and fills it anew.
    const int responsible = m_cmbResponsible->currentData().toInt();
    // Runs before a filter is set, so the box offers the owners of all fetched documents and not
    // just those of the current choice.
    FillResponsibles(*list);
    list->SetSort(m_rdoSAsc->isChecked() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
    struct TStatusGroup {
        QString direction;
        QString caption;
        QList<std::pair<TStatusKind, QString>> kinds;
    };
    const TStatusGroup groups[] = {
        {kIncoming,
         tr("Incoming"),
         {{TStatusKind::ToEvaluate, tr("To evaluate")},
          {TStatusKind::ToConfirm, tr("To confirm")},
          {TStatusKind::ToAnswer, tr("To Answer")}}},
        {kOutgoing,
         tr("Outgoing"),
         {{TStatusKind::Unconfirmed, tr("Not confirmed")}, {TStatusKind::Unanswered, tr("Not Answered")}}},
    };
    list->SetFiltered(true);
    for (const TStatusGroup& group : groups) {
        list->SetFilter([&group, responsible](const Record& record) {
            return record[kDirection].AsString() == group.direction &&
                   (responsible < 1 || record[kOwnedbyUserId].AsInteger() == responsible);
        });
        if (list->IsEmpty())
            continue;
        AddGroupRow(0, true, group.caption);
        QList<TZVTreeListRow*> subGroups;
        for (const auto& [kind, caption] : group.kinds)
            subGroups << AddGroupRow(1, true, caption);
        for (list->First(); !list->Eof(); list->Next()) {
            const TStatusKind kind = StatusKindOf(group.direction, list->FieldByName(kTBValidated).AsBoolean(),
                                                  list->FieldByName(kValidated).AsString(),
                                                  list->FieldByName(kTBConfirmed).AsBoolean(),
                                                  list->FieldByName(kConfirmed).AsBoolean(),
                                                  list->FieldByName(kTBAnswered).AsBoolean(), false);
            // A record whose kind isn't listed for this direction gets no row.
            for (int index = 0; index < group.kinds.size(); ++index)
                if (group.kinds[index].first == kind)
                    FillRowCells(*subGroups[index]->AddChildRow(QString()), *list, true);
        }
        m_list->ExpandMarkedRows();
        for (TZVTreeListRow* subGroup : std::as_const(subGroups))
            if (subGroup->GetChildCount() == 0)
                m_list->DeleteRow(subGroup->GetAbsoluteIndex());
    }
}

// Offers each owner once: findData skips ids already in the box. The entry holds the owner's user
// id, while the name is looked up by the other id, kOwnedby.
void TfrmDocWatchOverView::FillResponsibles(DataSet& list)
{
    const int chosen = m_cmbResponsible->currentData().toInt();
    m_cmbResponsible->clear();
    m_cmbResponsible->addItem(tr("<All>"), 0);
    TZVFrameData* frameData = FrameData();
    for (list.First(); !list.Eof(); list.Next()) {
        const int userId = list.FieldByName(kOwnedbyUserId).AsInteger();
        if (m_cmbResponsible->findData(userId) < 0)
            m_cmbResponsible->addItem(
                frameData ? frameData->GetUserByDataID(list.FieldByName(kOwnedby).AsInteger()).Name() : QString(), userId);
    }
    m_cmbResponsible->setCurrentIndex(std::max(0, m_cmbResponsible->findData(chosen)));
}

// Prefers the same document and otherwise keeps the position: if row 5 was selected and four rows
// remain, index 3 is selected. Without an earlier selection index is -1, and firstWhenNone decides
// whether the first row is taken. An empty list is left alone.
void TfrmDocWatchOverView::RestoreSelection(int dataRowId, int index, bool firstWhenNone)
{
    const int found = dataRowId > 0 ? m_list->FindRow(colDataRowID, QString::number(dataRowId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0 && (index >= 0 || firstWhenNone))
        m_list->SetSelectedIndex(std::clamp(index, 0, m_list->GetRowCount() - 1));
}

// Gives empty text for a null row or a missing cell, so callers needn't check first; turned into a
// number, it reads as 0.
QString TfrmDocWatchOverView::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

TZVTreeListRow* TfrmDocWatchOverView::Selected() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Gives -1 when nothing is selected or the selection is a group or has no id. A positive result
// therefore also means that Selected() isn't null.
int TfrmDocWatchOverView::GetSelectedDataRowID() const
{
    const TZVTreeListRow* row = Selected();
    if (!row || row->GetIsGroup() || Cell(row, colDataRowID).isEmpty())
        return -1;
    return Cell(row, colDataRowID).toInt();
}

bool TfrmDocWatchOverView::IsRowListed(int dataRowId) const
{
    return m_list->FindRow(colDataRowID, QString::number(dataRowId)) >= 0;
}

// Checked rows take precedence over the selected one: with two rows checked and a third selected,
// the two are returned. The selection counts when nothing is checked. The pointers belong to the
// list and must not be used after it has been cleared.
QList<const TZVTreeListRow*> TfrmDocWatchOverView::RowsToActOn() const
{
    QList<const TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && !row->GetIsGroup() && !Cell(row, colDataRowID).isEmpty())
            rows << row;
    }
    if (rows.isEmpty() && GetSelectedDataRowID() > 0)
        rows << Selected();
    return rows;
}

// Sets the buttons from the party's rights and the selected row. It has to be called again when
// either changes, as Reload and DoWorkForChanged do.
void TfrmDocWatchOverView::UpdateToolBar()
{
    const TZVTreeListRow* row = Selected();
    const int dataRowId = GetSelectedDataRowID();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miDocWatch;
    input.canEdit = m_list->GetRowCount() > 0 && row && row->GetEnabled();
    // An empty list is passed on as -1, the same value as a selection without a document.
    input.rowId = m_list->GetRowCount() > 0 ? dataRowId : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    const auto apply = [&state](QToolButton* button, int tag) {
        // When the state says nothing about a tag, the button stays as it is.
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    };
    apply(m_btnEdit, tagEdit);
    for (QToolButton* button : {m_btnView, m_btnWatch, m_btnOpenJrnl})
        apply(button, tagView);
    apply(m_btnSign, tagSign);
    // Comes after apply, which would otherwise enable the button again for a row with a type.
    if (row && !Cell(row, colType).trimmed().isEmpty())
        m_btnWatch->setEnabled(false);
    SetCanCopyLink(m_list->GetRowCount() > 0 && dataRowId > 0);
}

// Sends a macro that opens the document's journal and then the document module with the given
// command and view state. The ids come from the row's hidden cells.
void TfrmDocWatchOverView::OpenSelected(TModuleCommand command, TViewState viewState)
{
    const TZVTreeListRow* row = Selected();
    // Also guards the row pointer, which may be null when nothing is selected.
    if (GetSelectedDataRowID() <= 0)
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
    macro.Journal().SetPatientID(Cell(row, colPatientId).toInt());
    macro.Journal().SetShowPopUps(false);
    macro.Module().SetModuleID(DocumentFacade::kDocumentModuleID);
    macro.Module().SetCommand(command);
    macro.Module().ParamCommand().SetViewState(viewState);
    macro.Module().ParamCommand().SetDataRowID(Cell(row, colDataRowID).toInt());
    ExecuteCommand(this, macro.ToString());
}

// Unlike OpenSelected, this names no module: the journal opens with its pop-ups and runs its
// default macro.
void TfrmDocWatchOverView::OpenCasebook()
{
    const TZVTreeListRow* row = Selected();
    if (GetSelectedDataRowID() <= 0)
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
    macro.Journal().SetPatientID(Cell(row, colPatientId).toInt());
    macro.Journal().SetShowPopUps(true);
    macro.Journal().SetRunDefaultMacro(true);
    ExecuteCommand(this, macro.ToString());
}

// Signs the version shown in the row and then tells the other modules. The message is posted after
// the facade call has returned, so it isn't sent if the call throws.
void TfrmDocWatchOverView::Sign(const TZVTreeListRow& row)
{
    const int dataRowId = Cell(&row, colDataRowID).toInt();
    FacadeProxy::Call(Session(), SignWatchDocument, dataRowId, Cell(&row, colVersion).toInt());
    PostDataRowSigned(dataRowId);
}

void TfrmDocWatchOverView::SignRows()
{
    for (const TZVTreeListRow* row : RowsToActOn())
        Sign(*row);
    Reload();
}

// Shows the follow-up dialog for each document in turn and signs it when the dialog is accepted or
// ignored. One form serves all the rows, so both ids are set and the follow-up is loaded anew
// before each showing.
void TfrmDocWatchOverView::SignRowsWithFollowUp()
{
    TDocWatchForm form(this);
    form.Watch().SetParty(Party());
    if (auto* ok = form.findChild<QPushButton*>(QStringLiteral("btnOK")))
        ok->setText(tr("Si&gn"));
    for (const TZVTreeListRow* row : RowsToActOn()) {
        form.Watch().SetDataRowID(Cell(row, colDataRowID).toInt());
        form.Watch().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
        form.Watch().LoadWatch();
        const int result = form.exec();
        if (result != mrOk && result != mrIgnore)
            break;
        Sign(*row);
    }
    Reload();
}

// Opens the follow-up dialog for the selected document. There is no Reload here; a saved follow-up
// arrives as a notify code in OnNotifyCode, which reloads.
void TfrmDocWatchOverView::EditFollowUp()
{
    const TZVTreeListRow* row = Selected();
    if (m_list->GetRowCount() == 0 || GetSelectedDataRowID() <= 0)
        return;
    TDocWatchForm form(this);
    form.Watch().SetDataRowID(Cell(row, colDataRowID).toInt());
    form.Watch().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
    form.Watch().SetParty(Party());
    form.Watch().LoadWatch();
    form.exec();
    m_list->setFocus();
}

// Shows the selected document, or clears the preview when it is minimised or no document is
// selected. Clearing also forgets the id, so the document is built again once the preview is
// opened.
void TfrmDocWatchOverView::RefreshPreview()
{
    const int dataRowId = GetSelectedDataRowID();
    if (PreViewSlide()->IsMiniMized() || dataRowId <= 0) {
        m_previewDataRowId = -1;
        m_preview->Clear();
        return;
    }
    // Saves fetching the document again when it is already shown; callers that need a fresh
    // preview first set the id to -1.
    if (dataRowId == m_previewDataRowId)
        return;
    // Set before building, so that a document whose preview fails isn't fetched anew at each call.
    m_previewDataRowId = dataRowId;
    const TZVFrameBusyScope busy(*this);
    try {
        BuildPreview(dataRowId);
    } catch (const Exception&) {
        m_preview->Clear();
    }
}

// Gives date and name of a linked document, with one facade call for each line; a document that
// isn't found gives an empty line.
QString TfrmDocWatchOverView::LinkedDocumentLine(int dataRowId) const
{
    auto [document, attachments, address, person, version] = FacadeProxy::Call(Session(), GetWatchDocument, dataRowId);
    if (document->IsEmpty())
        return QString();
    return ShortDate(document->FieldByName(kDataDate).AsDateTime()) + u' ' + document->FieldByName(kDocName).AsString();
}

// Combines the document fetched from the facade with the tracking details of the selected row. The
// id must be that of the selected row, as RefreshPreview ensures, or the two would belong to
// different documents.
void TfrmDocWatchOverView::BuildPreview(int dataRowId)
{
    auto [document, attachments, address, person, version] = FacadeProxy::Call(Session(), GetWatchDocument, dataRowId);
    m_preview->BeginLoad();
    // The same number as TZVDocWatchData::kDocWatchImageIndex.
    m_preview->SetModuleImage(75);
    m_preview->SetCaption(tr("Document tracking"));
    if (!document->IsEmpty()) {
        m_preview->LoadHeaderFromDataSet(*document);
        TDocumentPreviewData data{document.get(), attachments.get(), address.get(), person.get()};
        const int parent = document->FieldByName(DocumentFacade::Fields::kParentDataRowId).AsInteger();
        // A document without a parent lists the documents linked to it; one with a parent shows
        // that parent instead.
        if (parent < 1) {
            auto linked = FacadeProxy::Call(Session(), DocumentFacade::GetLinkedDocuments, dataRowId);
            QStringList lines;
            for (linked->First(); !linked->Eof(); linked->Next())
                lines << LinkedDocumentLine(linked->FieldByName(kDataRowID).AsInteger());
            data.linkedCaption = tr("Linked documents:");
            data.linkedText = lines.join(QStringLiteral("\r\n"));
        } else {
            data.linkedCaption = tr("Linked to:");
            data.linkedText = LinkedDocumentLine(parent);
        }
        const TZVTreeListRow* row = Selected();
        TWatchPreviewTracking tracking;
        tracking.watchFrom = Cell(row, colWatchFrom);
        tracking.due = Cell(row, colDue);
        tracking.comment = Cell(row, colComment);
        // An empty user id means that nobody in particular tracks the document, and the name stays
        // blank.
        if (!Cell(row, colUserId).isEmpty() && FrameData())
            tracking.trackerName = FrameData()->GetUserByDataID(Cell(row, colUserId).toInt()).Name();
        int index = 0;
        for (const TPreviewRow& preview : WatchPreviewRows(data, tracking))
            m_preview->SetTextRow(index++, preview.caption, preview.text);
    }
    m_preview->EndLoad();
}

void TfrmDocWatchOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    const TZVFrameData* frameData = FrameData();
    for (const TZVTreeListRow* row : RowsToActOn()) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Cell(row, colDataRowID).toInt();
        link.JournalTypeID = Cell(row, colJournalTypeID).toInt();
        link.PatientID = Cell(row, colPatientId).toInt();
        // The link names the document module, not this one, so it leads to the document itself.
        link.ModuleID = TModuleID::miDocument;
        link.ModuleCaption = frameData ? frameData->GetModuleName(ModuleIDToInt(TModuleID::miDocument)) : QString();
    }
}

bool TfrmDocWatchOverView::IsSameCommand(const QString&) const
{
    return true;
}

void TfrmDocWatchOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmDocWatchOverView::TogglePreview()
{
    PreViewSlide()->Button()->SetMiniMized(!PreViewSlide()->IsMiniMized());
}

// Reloads for a document that is in the list; changes to other documents, or from other modules,
// are ignored.
void TfrmDocWatchOverView::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    if ((senderModuleID == TModuleID::miDocument || senderModuleID == TModuleID::miDocWatch) && IsRowListed(dataRowID))
        Reload();
}

void TfrmDocWatchOverView::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowChanged(senderModuleID, dataRowID);
}

// A deleted document is still listed at this point, so the same test as for a change applies.
void TfrmDocWatchOverView::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowDeleted(senderModuleID, dataRowID);
    DoDataRowChanged(senderModuleID, dataRowID);
}

// The new document can't be found in the list yet, so there is no test for it here and each
// addition from the two modules reloads.
void TfrmDocWatchOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miDocument || senderModuleID == TModuleID::miDocWatch)
        Reload();
}

void TfrmDocWatchOverView::OnNotifyCode(TModuleID, int code)
{
    if (code == TDocWatch::kWatchChangedNotifyCode)
        Reload();
}

void TfrmDocWatchOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The buttons depend on the party's rights, so they are set again after the base class has
    // done its work.
    UpdateToolBar();
}

void TfrmDocWatchOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // The selection hasn't changed, so without this RefreshPreview would return early and leave
    // the preview in the old style.
    m_previewDataRowId = -1;
    RefreshPreview();
}

void TfrmDocWatchOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    // While busy, checking the buttons below swaps the option panels without loading the list.
    const TZVFrameBusyScope busy(*this);
    const TZVDocWatchSettings settings(&item);
    (settings.SortOrder() ? m_rdoSDesc : m_rdoSAsc)->setChecked(true);
    // 1 is the sign view and 2 the status view; any other stored value gives the watch view.
    const int view = settings.ViewOrder();
    (view == 1 ? m_rdoSignV : view == 2 ? m_rdoStatusV : m_rdoWatchV)->setChecked(true);
}

void TfrmDocWatchOverView::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVDocWatchSettings settings(&item);
    settings.SetSortOrder(m_rdoSDesc->isChecked());
    // A view set by the opening command isn't stored, so the user's last own choice remains in the
    // settings.
    if (!m_viewByCommand)
        settings.SetViewOrder(int(View()));
}

} // namespace qor
