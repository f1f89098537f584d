/*
 * Shows the lab orders in a TZVLincOrderFrame within a slide frame, with a toolbar and a sort
 * choice. Signing, deleting, printing and previewing are passed to that list, while new, edit and
 * view go out as module commands through RunLabCommand. AttachList wires the list once, from
 * InitializeFrame or LoadLocalSettings, whichever comes first. Data-row events and sort changes
 * lead to RefreshIfIdle, which reloads only while the frame is idle.
 */
#include "Lab_OrderOverView.h"

#include "NoteToolBar.h"
#include "PreViewSlide.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "HelpService.h"
#include "LabModeMenu.h"
#include "Lab_Data.h"
#include "LincOrderFrame.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVSortOrderGroup.h"

#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Tags of the toolbar buttons. Close and Settings carry 0 instead, and New result shares tagNew
// with New.
enum TTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

} // namespace

TfrmLabOrderOverView::TfrmLabOrderOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_orders(new TZVLincOrderFrame(BackPanel()))
{
    SetCaption(tr("Lab orders"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    const std::tuple<const char*, QString, int, std::function<void()>> buttons[] = {
        {"btnAvbryt", tr("Close"), 0, [this] { CloseFrame(); }},
        {"btnNew", tr("&New"), tagNew, [this] { NewOrder(); }},
        {"btnEdit", tr("&Edit"), tagEdit, [this] { EditOrder(); }},
        {"btnView", tr("&View"), tagView, [this] { ViewOrder(); }},
        {"btnSign", tr("Si&gn"), tagSign, [this] { m_orders->SignOrders(); }},
        {"btnNewResult", tr("New res&ult"), tagNew, {}},
        {"btnDelete", tr("&Delete"), tagDelete, [this] { m_orders->DeleteOrders(); }},
        {"btnSettings", tr("Se&ttings..."), 0, [this] { ShowSettings(); }},
    };
    // A button with an empty action is left unconnected; that is btnNewResult, which gets a menu
    // below. The action is captured by copy because the array is gone once the constructor
    // returns.
    for (const auto& [name, caption, tag, action] : buttons) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        if (action)
            connect(button, &QToolButton::clicked, this, [action] { ReportingFailures(action); });
    }
    // Has to follow the loop, since Button looks up btnNewResult among the buttons already
    // created.
    AddLabModeMenu(Button(QStringLiteral("btnNewResult")), QStringLiteral("PopupNewResult"), QStringLiteral("mitSimple"),
                   QStringLiteral("mitFull"), [this](bool simple) { NewResult(simple); });
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_orders);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildOptions());
    // The list brings a preview slide of its own.
    PreViewSlide()->hide();
}

TfrmLabOrderOverView::~TfrmLabOrderOverView() = default;

// The handler keeps the list's direction in step with the option from here on; the starting
// direction is read in AttachList.
QWidget* TfrmLabOrderOverView::BuildOptions()
{
    m_sortOrder = new TZVSortOrderGroup(QStringLiteral("rdoDateDesc"), QStringLiteral("rdoDateAscending"),
                                        SlidePanel()->Client());
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this](bool ascending) {
        m_orders->SortAscending = ascending;
        RefreshIfIdle();
    });
    return m_sortOrder;
}

// The result of findChild is dereferenced unchecked, so the name must be that of an existing
// button under this frame.
QToolButton& TfrmLabOrderOverView::Button(const QString& name) const
{
    return *findChild<QToolButton*>(name);
}

// Reads Party and DataModule, so both need to be in place at the first call; m_attached turns
// later calls into no-ops.
void TfrmLabOrderOverView::AttachList()
{
    if (m_attached)
        return;
    m_attached = true;
    m_orders->SetParty(Party());
    // The cast gives null when the data module is not a TZVLabData.
    m_orders->SetLabData(qobject_cast<TZVLabData*>(DataModule()));
    m_orders->SortAscending = m_sortOrder->Ascending();
    m_orders->OnOpen = [this] { ReportingFailures([this] { ViewOrder(); }); };
    m_orders->OnSelectionChange = [this] { UpdateToolBar(); };
    m_orders->OnOrderDeleted = [this](int dataRowId) { PostDataRowDeleted(dataRowId); };
    m_orders->OnOrderSigned = [this](int dataRowId) { PostDataRowSigned(dataRowId); };
    m_orders->SetupColumns();
}

void TfrmLabOrderOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    AttachList();
    ReportingFailures([this] {
        if (!m_orders->LoadOrders())
            return;
        // Select the first row before the toolbar update, so that the buttons are worked out for a
        // selected order.
        if (m_orders->List().topLevelItemCount() > 0)
            m_orders->List().setCurrentItem(m_orders->List().topLevelItem(0));
        UpdateToolBar();
    });
}

// With an empty list the row id is -1 and editing is off, without asking the list for its
// selection. A link can be copied only for a row id of 0 or more.
void TfrmLabOrderOverView::UpdateToolBar()
{
    const bool hasRows = m_orders->List().topLevelItemCount() > 0;
    OverviewToolBarInput input;
    input.party = {Party()->AllowNew(), Party()->AllowEdit()};
    input.moduleId = TModuleID::miLab;
    input.canEdit = hasRows && m_orders->IsSelectedEnabled();
    input.rowId = hasRows ? m_orders->GetSelectedDataRowID() : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    ApplyToolButtonStates(*ToolBar(), state);
    SetCanCopyLink(hasRows && m_orders->GetSelectedDataRowID() >= 0);
}

// A refresh asked for while the frame is busy is dropped, not queued.
void TfrmLabOrderOverView::RefreshIfIdle()
{
    if (IsIdle())
        ReportingFailures([this] {
            m_orders->Reload();
            m_orders->ShowPreview();
        });
}

// Changes the option control, not the list, which takes its direction from that control.
void TfrmLabOrderOverView::SetSortAscending(bool ascending)
{
    m_sortOrder->SetAscending(ascending);
}

// The command is turned into text before it is executed, so params travel as name and value
// strings. A dataRowId of -1 stands for no existing row.
void TfrmLabOrderOverView::RunLabCommand(TModuleCommand kind, TViewState viewState, int dataRowId,
                                         const QList<std::pair<QString, QString>>& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miLab));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowId);
    for (const auto& [name, value] : params)
        command.ParamCommand().ParamList().AddParam(name, value);
    ExecuteCommand(this, command.ToString());
}

void TfrmLabOrderOverView::NewOrder()
{
    RunLabCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, {});
}

void TfrmLabOrderOverView::EditOrder()
{
    if (m_orders->List().currentItem())
        RunLabCommand(TModuleCommand::mcEdit, TViewState::vsEdit, m_orders->GetSelectedDataRowID(), {});
}

// Also runs when a row is opened in the list. A current row with a negative id opens nothing.
void TfrmLabOrderOverView::ViewOrder()
{
    if (m_orders->List().currentItem() && m_orders->GetSelectedDataRowID() >= 0)
        RunLabCommand(TModuleCommand::mcView, TViewState::vsView, m_orders->GetSelectedDataRowID(), {});
}

// The command's own row id stays -1 because the result is new; the order goes in the DataRowId
// parameter. With order 42 current and simple chosen, the parameters are Results=True,
// DataRowId=42 and Simple=True. Without a current row, DataRowId is -1.
void TfrmLabOrderOverView::NewResult(bool simple)
{
    const int orderId = m_orders->List().currentItem() ? m_orders->GetSelectedDataRowID() : -1;
    QList<std::pair<QString, QString>> params = {{QStringLiteral("Results"), QStringLiteral("True")},
                                                 {QStringLiteral("DataRowId"), QString::number(orderId)}};
    if (simple)
        params.append({QStringLiteral("Simple"), QStringLiteral("True")});
    RunLabCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, params);
}

// Checked rows take precedence over the current one: with the first and third checked and the
// second current, links are made for the first and third. The current row counts only when none is
// checked.
void TfrmLabOrderOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < m_orders->List().topLevelItemCount(); ++index)
        if (QTreeWidgetItem* row = m_orders->List().topLevelItem(index); row->checkState(0) == Qt::Checked)
            rows << row;
    if (rows.isEmpty() && m_orders->List().currentItem())
        rows << m_orders->List().currentItem();
    for (const QTreeWidgetItem* row : rows) {
        // An empty id has to be skipped, as toInt would turn it into a link to row 0.
        const QString id = row->text(TZVLincOrderFrame::kDataRowIDColumn);
        if (id.isEmpty())
            continue;
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = id.toInt();
        link.JournalTypeID = row->text(TZVLincOrderFrame::kJournalTypeIDColumn).toInt();
    }
}

void TfrmLabOrderOverView::RefreshData()
{
    RefreshIfIdle();
}

// The preview is asked for outside the idle check, so it is updated even when the reload is
// dropped.
void TfrmLabOrderOverView::DoDataRowChanged(TModuleID, int)
{
    RefreshIfIdle();
    ShowPreview();
}

void TfrmLabOrderOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    ShowPreview();
}

void TfrmLabOrderOverView::ShowPreview()
{
    TZVFrameBusyScope busy(*this);
    ReportingFailures([this] { m_orders->ShowPreview(); });
}

void TfrmLabOrderOverView::Print()
{
    m_orders->PrintOrders();
}

// Works on the list's own slide, since the constructor hides the one belonging to this frame.
void TfrmLabOrderOverView::TogglePreview()
{
    TZVPreViewSlide& slide = m_orders->PreviewSlide();
    slide.Button()->SetMiniMized(!slide.IsMiniMized());
}

// The list is wired before its preview state is restored; the guard in AttachList lets
// InitializeFrame call it as well.
void TfrmLabOrderOverView::LoadLocalSettings(TRegItem& item)
{
    TZVSlideFrame::LoadLocalSettings(item);
    AttachList();
    LoadPreviewState(m_orders->PreviewSlide(), item);
}

void TfrmLabOrderOverView::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
    SavePreviewState(m_orders->PreviewSlide(), item);
}

void TfrmLabOrderOverView::DoDataRowSigned(TModuleID, int)
{
    RefreshIfIdle();
}

void TfrmLabOrderOverView::DoDataRowAdded(TModuleID, int)
{
    RefreshIfIdle();
}

// The button states depend on the party's AllowNew and AllowEdit, so they are worked out again;
// the orders are not reloaded here.
void TfrmLabOrderOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

} // namespace qor
