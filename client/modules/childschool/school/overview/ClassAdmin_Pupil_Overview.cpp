#include "ClassAdmin_Pupil_Overview.h"

#include "CasebookExportService.h"
#include "ClassAdminFacade.h"
#include "ClassAdminModuleOf.h"
#include "Clock.h"
#include "ZVApplicationEvents.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ExternalCasebookPrintout.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "Registry.h"
#include "SchoolCaseBookChoice.h"
#include "SignedProgramFile.h"
#include "ZVCaptionBevel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace fields = ClassAdminFacade::Fields;

const auto kCurrentMark = QStringLiteral("current");
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;

QString DateText(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QString() : DateTimeToStr(value.AsDateTime());
}

// The date part of a field; the empty date compares as day 0, before every real date.
QDate DayOf(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QDate() : value.AsDateTime().date();
}

bool Before(const QDate& day, const QDate& today)
{
    return !day.isValid() || day < today;
}

} // namespace

TfrmPupilOverview::TfrmPupilOverview(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miClassAdmin);
    SetCaption(tr("School attendance"));
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    SetMessageFlags(kBusDeliverWhilePartyInactive);
    KeepPreviewState();
    Events().SetOnReceiveString([this](TModuleID sender, const QString&) {
        if (sender != TModuleID::miClassAdmin)
            return;
        LoadAttendances();
        ClearMessageQueue();
    });
    BuildControls();
}

TfrmPupilOverview::~TfrmPupilOverview() = default;

void TfrmPupilOverview::BuildControls()
{
    StartOverview(Caption(), QStringLiteral("btnAvbryt"));
    QToolBar& bar = *ToolBar();
    const auto hidden = [&bar](const char* name, const QString& caption, int tag) {
        QToolButton* button = AddTextToolButton(bar, QString::fromLatin1(name), caption);
        if (tag > 0)
            SetToolButtonTag(*button, tag);
        ShowOnToolBar(button, false);
        return button;
    };
    m_btnNew = hidden("btnNew", tr("&New"), 1);
    m_btnEdit = hidden("btnEdit", tr("&Edit"), kEditTag);
    m_btnView = hidden("btnView", tr("&View"), kViewTag);
    m_btnSign = hidden("btnSign", tr("Si&gn"), 0);
    m_btnDelete = hidden("btnDelete", tr("&Delete"), kDeleteTag);
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    m_btnExport = AddTextToolButton(bar, QStringLiteral("btnExport"), tr("Send casebook..."));
    m_btnPrintCaseBook = AddTextToolButton(bar, QStringLiteral("btnPrintCaseBook"), tr("&Print Casebook..."));
    connect(m_btnView, &QToolButton::clicked, this, &TfrmPupilOverview::OpenView);
    connect(m_btnExport, &QToolButton::clicked, this, &TfrmPupilOverview::SendCaseBook);
    connect(m_btnPrintCaseBook, &QToolButton::clicked, this, [this] { ReportingFailures([this] { PrintCaseBook(); }); });

    auto* options = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("pnlSortOrder"));
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(new TZVCaptionBevel(tr("Sort order"), options));
    m_btnDateAsc = Named(new QRadioButton(tr("Date ascending"), options), QStringLiteral("btnDateAsc"));
    m_btnDateDesc = Named(new QRadioButton(tr("Date descending"), options), QStringLiteral("btnDateDesc"));
    auto* group = new QButtonGroup(options);
    for (QRadioButton* button : {m_btnDateAsc, m_btnDateDesc}) {
        group->addButton(button);
        layout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this] {
            LoadAttendances();
            UpdatePreview();
        });
    }
    layout->addStretch();
    m_btnDateAsc->setChecked(true);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreViewRich"));
    PlaceOverviewList(*m_treeList, options, m_preview);
    PlaceBelowSlideTop(*m_preview);
    m_treeList->SetColumns({{tr("From"), 100},
                            {tr("To"), 70},
                            {tr("Class"), 100},
                            {tr("Grade"), 40},
                            {tr("School"), 200},
                            {tr("City"), 200},
                            {tr("Comment"), 200, false},
                            {tr("SAID"), 30, false},
                            {QString(), 30, false}});
    m_treeList->GetColumn(colCity)->SetAutoWidth(true);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolBar(); },
                                      .open =
                                          [this] {
                                              if (CellText(m_treeList->GetRow(m_treeList->GetSelectedIndex()), colSaid).isEmpty())
                                                  return false;
                                              OpenView();
                                              return true;
                                          },
                                      .showPreview = [this] { UpdatePreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetOnDblClick(nullptr); // only Enter opens a row
}

int TfrmPupilOverview::FocusedSaid() const
{
    bool ok = false;
    const int said = CellText(m_treeList->GetRow(m_treeList->GetSelectedIndex()), colSaid).toInt(&ok);
    return ok && said > 0 ? said : -1;
}

void TfrmPupilOverview::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    LoadAttendances();
    m_treeList->SelectFirstRow();
    UpdateToolBar();
}

void TfrmPupilOverview::LoadAttendances()
{
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    const FacadeDataSet rows = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetPupilAttendanceHistory,
                                                 PartyPatientID());
    if (!rows)
        return;
    rows->SetSort(m_btnDateDesc->isChecked() ? QStringLiteral("StartDate DESC") : QStringLiteral("StartDate ASC"));
    const QDate today = Today();
    const auto addChild = [&](TZVTreeListRow& group, bool current) {
        TZVTreeListRow* row = group.AddChildRow(DateText(*rows, fields::kStartDate));
        SetCellText(*row, colTo, DateText(*rows, fields::kEndDate));
        SetCellText(*row, colClass, rows->FieldByName(fields::kClass).AsString());
        SetCellText(*row, colGrade, rows->FieldByName(fields::kGrade).AsString());
        SetCellText(*row, colSchool, rows->FieldByName(fields::kSchool).AsString());
        SetCellText(*row, colCity, rows->FieldByName(fields::kDistrict).AsString());
        const int said = rows->FieldByName(fields::kSAID).AsInteger();
        SetCellText(*row, colSaid, QString::number(said < 1 ? 0 : said));
        SetCellText(*row, colCurrent, current ? kCurrentMark : QString());
    };
    TZVTreeListRow* current = AddGroupRow(*m_treeList, nullptr, tr("Current"), 0, false);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QDate start = DayOf(*rows, fields::kStartDate);
        const QDate end = DayOf(*rows, fields::kEndDate);
        if ((!start.isValid() || start <= today) && !Before(end, today)) {
            addChild(*current, true);
            break;
        }
    }
    current->SetHasChildren(current->GetChildCount() > 0);
    TZVTreeListRow* future = AddGroupRow(*m_treeList, nullptr, tr("Future"), 1, false);
    for (rows->First(); !rows->Eof(); rows->Next())
        if (const QDate start = DayOf(*rows, fields::kStartDate); start.isValid() && start > today)
            addChild(*future, false);
    TZVTreeListRow* previous = AddGroupRow(*m_treeList, nullptr, tr("Previous"), 2, false);
    for (rows->First(); !rows->Eof(); rows->Next())
        if (Before(DayOf(*rows, fields::kEndDate), today))
            addChild(*previous, false);
    for (TZVTreeListRow* group : {current, future, previous}) {
        group->SetHasChildren(group->GetChildCount() > 0);
        group->SetExpanded(group->GetChildCount() > 0);
    }
    m_treeList->ExpandMarkedRows();
    // The dates stand under their group's indentation.
    m_treeList->WidenColumnsToContent({colFrom, colTo});
}

void TfrmPupilOverview::ReloadAttendances()
{
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadAttendances();
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    UpdateToolBar();
}

void TfrmPupilOverview::UpdateToolBar()
{
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    const bool hasRows = m_treeList->GetRowCount() > 0;
    input.canEdit = hasRows && row && row->GetEnabled();
    input.rowId = hasRows ? FocusedSaid() : -1;
    ApplyToolButtonStates({{m_btnNew, 1}, {m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}},
                          UpdateOverviewToolBar(input));
    m_btnExport->setEnabled(CellText(row, colCurrent) == kCurrentMark);
}

void TfrmPupilOverview::UpdatePreview()
{
    const int said = FocusedSaid();
    if (PreViewSlide()->IsMiniMized() || said <= 0) {
        m_preview->Clear();
        return;
    }
    ClassAdminModuleOf(*this).RenderAttendancePreview(*m_preview, said);
}

void TfrmPupilOverview::OpenView()
{
    if (m_treeList->GetSelectedIndex() < 0)
        return;
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(TModuleID::miClassAdmin));
    open.SetCommand(TModuleCommand::mcView);
    open.ParamCommand().SetViewState(TViewState::vsView);
    open.ParamCommand().SetDataRowID(FocusedSaid());
    ExecuteCommand(this, open.ToString());
}

void TfrmPupilOverview::SendCaseBook()
{
    const TCasebookExportRecord record{PartyPatientID(), std::max(0, FocusedSaid()), {}};
    ReportingFailures(
        [this, &record] { RequireCasebookExportService().ShowCasebookExport(this, QStringLiteral("S"), {record}); });
}

void TfrmPupilOverview::PrintCaseBook()
{
    std::unique_ptr<TSignedProgramFile> library;
    TExternalCasebookPrintout printout(*this, SessionFrameData(),
                                       ConfiguredExternalProgramKey(Registry(RegistryRoot::LocalMachine)));
    printout.Print(
        {ExternalPrintoutFacade::kSchoolCasebook, tr("No school casebook is installed (or more than one is installed).")},
        [this] { return SelectOpenPupil(PartyPatientID(), SchoolCaseBookChoice(this)); }, library);
}

void TfrmPupilOverview::RefreshData()
{
    TZVSlideFrame::RefreshData();
    ReloadAttendances();
}

void TfrmPupilOverview::Print()
{
    ClassAdminModuleOf(*this).PrintClassList(kPupilListReport, 0, 0, 0);
}

void TfrmPupilOverview::DoDataRowChanged(TModuleID sender, int)
{
    if (sender == TModuleID::miClassAdmin)
        ReloadAttendances();
}

void TfrmPupilOverview::DoDataRowSigned(TModuleID sender, int)
{
    if (sender == TModuleID::miClassAdmin)
        ReloadAttendances();
}

void TfrmPupilOverview::DoDataRowAdded(TModuleID sender, int)
{
    if (sender == TModuleID::miClassAdmin)
        ReloadAttendances();
}

void TfrmPupilOverview::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

void TfrmPupilOverview::DoStyleChanged(TModuleID)
{
    m_preview->Reformat();
}

} // namespace qor
