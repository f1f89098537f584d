/*
 * Shows a lab order with its results as a tree and displays the focused node beside it.
 * BuildFamily finds the order for m_dataRowId, fills the tree and ends in ShowFocusedNode, which
 * swaps the work area, loads the strip and sets the buttons. Orders are drawn into one shared
 * preview from m_orderSet, while each result has its own view in m_resultViews, found through an
 * index stored on its node. Commands read the row and version from the focused node, so node texts
 * and loaded data must change together.
 */
#include "Lab_View.h"

#include "CommonIcons.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameViewLabResult.h"
#include "HelpService.h"
#include "LabFacade.h"
#include "LabPreviewTexts.h"
#include "LincOrderFrame.h"
#include "LabModeMenu.h"
#include "Lab_Data.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "ParamList.h"
#include "StrUtils.h"
#include "ZVFrameData.h"
#include "frmNotatInfo.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace qor {

namespace {

using namespace LabFacade::Fields;
using namespace LabPreviewTexts;

// Only the name column is visible; the hidden ones carry the node's data as text, which NodeInt
// reads back. The order flag is "1" for the order and "0" for a result.
enum TNodeColumn { cxTLName = 0, cxTLIsOrder, cxTLDataRowId, cxTLVer, cxTLOrderId, kNodeColumns };
// On a result node this role holds the position of its view in m_resultViews. Order nodes do not
// set it, so check the node kind before reading it.
constexpr int kViewIndexRole = Qt::UserRole;
constexpr int kOrderImageIndex = 30;

// Gives -1 without a node and 0 for a text that is no number, so callers can tell a missing focus
// from an empty column.
int NodeInt(const QTreeWidgetItem* node, TNodeColumn column)
{
    return node ? node->text(column).toInt() : -1;
}

} // namespace

// Builds the command that opens the time series with the given analyses, or returns an empty
// string when no usable name is left, which the caller takes as nothing to run.
QString TimeSerieFromLabCommand(const QStringList& analyses)
{
    // The set drops duplicates and sorts the entries: "B-Hb ", "" and "B-Hb" end as the single
    // line <a>B-Hb</a>. Names are escaped first, so a "<" in a name cannot break the tags.
    std::set<QString> wrapped;
    for (const QString& analysis : analyses)
        if (const QString name = analysis.trimmed(); !name.isEmpty())
            wrapped.insert(QStringLiteral("<a>") + EscapeXMLText(name) + QStringLiteral("</a>"));
    if (wrapped.empty())
        return {};
    QString fromLab;
    for (const QString& entry : wrapped)
        fromLab += entry + u'\n';
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miTimeSerie));
    command.SetCommand(TModuleCommand::mcOverView);
    TZVParamList params;
    params.AddParam(QStringLiteral("FromLab"), fromLab);
    // The list is passed as text inside the command's parameters, so it must be complete before
    // GetText is called.
    command.ParamCommand().SetParamsText(params.GetText());
    return command.ToString();
}

// Moves the tree from the frame into a slide panel; adding it to the layout gives it the panel's
// client as parent.
QWidget* TfrmLabView::BuildTreePanel()
{
    auto* slide = Named(new TZVSlidePanel(this), QStringLiteral("ZVSlidePanel1"));
    UseCommonSlideImages(*slide);
    auto* layout = new QVBoxLayout(slide->Client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Order and results"), slide->Client()));
    layout->addWidget(m_tree);
    return slide;
}

// Only builds the controls and connections. No lab data is read here, since party and parameters
// are used first in InitializeFrame.
TfrmLabView::TfrmLabView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_tree(Named(new QTreeWidget(this), QStringLiteral("cxTLViews"))),
      m_orderPreview(new TfrmDataRowPreViewRich(BackPanel())),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("View lab"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEditSimple = AddTextToolButton(toolBar, QStringLiteral("btnEditSimple"), tr("Ed&it"));
    m_btnNewResult = AddTextToolButton(toolBar, QStringLiteral("btnNewResult"), tr("&New result"));
    m_btnLink = AddTextToolButton(toolBar, QStringLiteral("btnLink"), tr("&Link to order..."));
    m_btnRemTrack = AddTextToolButton(toolBar, QStringLiteral("btnRemTrack"), tr("&Remove from tracking"));
    m_btnTimeSerie = AddTextToolButton(toolBar, QStringLiteral("btnTimeSerie"), tr("Timeserie"));
    // The time series button gets no tag; ShowFocusedNode alone decides whether it is visible.
    for (auto [button, tag] : {std::pair{m_btnSign, 4}, std::pair{m_btnEdit, 2}, std::pair{m_btnEditSimple, 2},
                               std::pair{m_btnNewResult, 1}, std::pair{m_btnLink, 2}, std::pair{m_btnRemTrack, 2}})
        SetToolButtonTag(*button, tag);
    AddLabModeMenu(*m_btnEditSimple, QStringLiteral("PopupEditResult"), QStringLiteral("mitSimple"), QStringLiteral("mitFull"),
                   [this](bool simple) { Edit(simple); });
    AddLabModeMenu(*m_btnNewResult, QStringLiteral("popupNewResult"), QStringLiteral("mitNewSimple"),
                   QStringLiteral("mitNewFull"), [this](bool simple) { NewResult(simple); });

    m_tree->setColumnCount(kNodeColumns);
    m_tree->setHeaderHidden(true);
    // Starts at the second column, so the name stays visible.
    for (int column = cxTLIsOrder; column < kNodeColumns; ++column)
        m_tree->setColumnHidden(column, true);
    m_tree->setMaximumWidth(220);
    WorkColumn().addWidget(m_strip);
    // Picking a version in the strip reloads the focused node in that version, with failures
    // reported here because the callback comes from the event loop.
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { ShowVersion(m_strip->GetVersion()); }); }, this);
    BodyLayout().addWidget(BuildTreePanel());
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_orderPreview);
    back->addStretch();
    WorkSpace()->setWidgetResizable(true);

    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Edit(false); }); });
    connect(m_btnRemTrack, &QToolButton::clicked, this, [this] { ReportingFailures([this] { RemoveFromTracking(); }); });
    connect(m_btnLink, &QToolButton::clicked, this, [this] { ReportingFailures([this] { LinkToOrder(); }); });
    connect(m_btnTimeSerie, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ShowTimeSerie(); }); });
    // Rebuilding the tree also changes the current item. The idle check keeps those changes from
    // showing half-built nodes; BuildFamily shows the final one itself.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
        if (IsIdle())
            ShowFocusedNode();
    });
}

TfrmLabView::~TfrmLabView()
{
    // takeWidget leaves a view without a parent, so views that have been shown and swapped out
    // would not be deleted by the widget tree.
    qDeleteAll(m_resultViews);
}

FacadeSession TfrmLabView::Session() const
{
    // Needs a party with frame data, so it must not be called before the frame has them.
    return Party()->FrameData()->Facade();
}

// Null when the frame's data module is of another kind; RenderOrder and Print then skip what needs
// it.
TZVLabData* TfrmLabView::LabModule() const
{
    return qobject_cast<TZVLabData*>(DataModule());
}

// The base class goes first, then the parameters give the row to open. A failure while loading is
// reported and does not leave this method.
void TfrmLabView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVFrameData* frameData = FrameData();
    m_timeSerieOpen = false;
    // Looks once for an open time series module. The answer is kept, so the button does not follow
    // modules opened or closed later.
    for (TZVdaModule* module : frameData ? frameData->GetMainContainerModules() : QList<TZVdaModule*>())
        m_timeSerieOpen = m_timeSerieOpen || module->ModuleID() == TModuleID::miTimeSerie;
    TZVModuleParamCommand command(Params());
    m_dataRowId = command.DataRowID();
    ReportingFailures([this] { BuildFamily(); });
}

// Returns the order to put at the top of the tree, or 0 when the result must stand alone. That
// happens if the result or its order is missing or deleted, or if the result has no order.
int TfrmLabView::OrderOfFamily()
{
    const FacadeSession session = Session();
    // A row that is not a result is taken to be the order itself, without further lookups.
    if (!FacadeProxy::Call(session, LabFacade::IsResult, m_dataRowId))
        return m_dataRowId;
    auto result = FacadeProxy::Call(session, LabFacade::GetResult, m_dataRowId);
    DataSet& resultRow = *std::get<0>(result);
    resultRow.First();
    if (resultRow.IsEmpty() || resultRow.FieldByName(QStringLiteral("Deleted")).AsBoolean())
        return 0;
    const FacadeDataSet order = FacadeProxy::Call(session, LabFacade::GetResultOrder, m_dataRowId);
    order->First();
    const int orderId = order->IsEmpty() ? 0 : order->FieldByName(kOrderDataRowID).AsInteger();
    if (orderId < 1)
        return 0;
    auto orderSet = FacadeProxy::Call(session, LabFacade::GetOrder, orderId);
    DataSet& orderRow = *std::get<0>(orderSet);
    orderRow.First();
    return orderRow.IsEmpty() || orderRow.FieldByName(QStringLiteral("Deleted")).AsBoolean() ? 0 : orderId;
}

// Rebuilds everything from m_dataRowId in the newest versions and focuses that row again. It is
// used at start, after linking and after a change of data.
void TfrmLabView::BuildFamily()
{
    {
        // The busy scope covers only the loading. It closes before ShowFocusedNode, which then
        // runs once on the finished tree.
        TZVFrameBusyScope busy(*this);
        const int orderId = OrderOfFamily();
        m_tree->clear();
        // Node indexes point into this list, so tree and views are emptied together before new
        // nodes are added.
        qDeleteAll(m_resultViews);
        m_resultViews.clear();
        if (orderId < 1) {
            AddResultNode(nullptr, m_dataRowId);
        } else if (QTreeWidgetItem* order = AddOrderNode(orderId)) {
            const FacadeDataSet results = FacadeProxy::Call(Session(), LabFacade::GetOrderResults, orderId);
            for (results->First(); !results->Eof(); results->Next())
                AddResultNode(order, results->FieldByName(kDataRowID).AsInteger());
            order->setExpanded(true);
        }
        const QList<QTreeWidgetItem*> found = m_tree->findItems(QString::number(m_dataRowId),
                                                                Qt::MatchExactly | Qt::MatchRecursive, cxTLDataRowId);
        // If result 12 of order 7 was opened, node 12 gets the focus. When the row is not in the
        // tree, the top node is used.
        m_tree->setCurrentItem(found.isEmpty() ? m_tree->topLevelItem(0) : found.first());
    }
    ShowFocusedNode();
    m_tree->setFocus();
}

QTreeWidgetItem* TfrmLabView::AddOrderNode(int orderId)
{
    auto* node = new QTreeWidgetItem(m_tree);
    node->setText(cxTLName, tr("Order"));
    node->setText(cxTLIsOrder, QStringLiteral("1"));
    node->setText(cxTLDataRowId, QString::number(orderId));
    // Version -1 asks for the newest one, which also sets the mark that later versions are
    // compared with.
    LoadOrder(*node, orderId, -1);
    return node;
}

// Loads one version of the order into m_orderSet, the node and the preview. m_orderSet stays
// behind for the strip and for printing, so those follow the version on screen.
void TfrmLabView::LoadOrder(QTreeWidgetItem& node, int orderId, int version)
{
    m_orderSet = version == -1 ? FacadeProxy::Call(Session(), LabFacade::GetOrder, orderId)
                               : FacadeProxy::Call(Session(), LabFacade::GetOrderVersion, orderId, version);
    auto& [order, items, addInfo, labAddress, medication, copyTo] = m_orderSet;
    // Reset before the early return, so an empty order or an older version does not inherit the
    // tracking of the one shown before.
    m_tracked = false;
    if (order->IsEmpty())
        return;
    order->First();
    const int shown = order->FieldByName(kVersion).AsInteger();
    if (version == -1)
        m_newestOrderVersion = shown;
    // Only the newest version can be tracked. With 3 as the newest, showing version 2 skips the
    // lookup and the button for removal stays hidden.
    if (shown >= m_newestOrderVersion) {
        const FacadeSession session = Session();
        const FacadeDataSet tracked = FacadeProxy::Call(session, LabFacade::GetOrdersToTrack, session.unitId,
                                                        QStringLiteral(","));
        m_tracked = tracked->Locate(kDataRowID, orderId);
    }
    node.setText(cxTLVer, QString::number(shown));
    RenderOrder(*order, *items, *addInfo, *labAddress, *medication, *copyTo);
}

// Fills the preview from top to bottom; the order of the calls is the order of the rows on screen.
// Most optional fields add a row only when they have content.
void TfrmLabView::RenderOrder(DataSet& order, DataSet& items, DataSet& addInfo, DataSet& labAddress, DataSet& medication,
                              DataSet& copyTo)
{
    TfrmDataRowPreViewRich& preview = *m_orderPreview;
    preview.BeginLoad();
    preview.SetModuleImage(kOrderImageIndex);
    preview.SetCaption(tr("View lab order"));
    preview.LoadHeaderFromDataSet(order);
    const int orderId = order.FieldByName(kDataRowID).AsInteger();
    if (!labAddress.IsEmpty()) {
        labAddress.First();
        preview.AddTextRow(tr("To:"), AddressText(labAddress, labAddress.FieldByName(kName).AsString()));
    }
    // The sent row depends on the shown version: it tells whether this one or another one has been
    // sent. Without a lab module, or in any other state, there is no row.
    if (TZVLabData* module = LabModule()) {
        QDateTime sentAt;
        const TLabSentState sent = module->GetSentState(orderId, order.FieldByName(kVersion).AsInteger(), sentAt);
        if (sent == TLabSentState::OtherVersionSent)
            preview.AddTextRow(tr("Sent:"),
                               tr("Previous version has been sent") + QStringLiteral(" (") + DateTimeToShortStr(sentAt) + u')');
        else if (sent == TLabSentState::ThisVersionSent)
            preview.AddTextRow(tr("Sent:"),
                               tr("This order has been sent") + QStringLiteral(" (") + DateTimeToShortStr(sentAt) + u')');
    }
    preview.AddTextRow(tr("Order Id:"), QString::number(orderId));
    preview.AddTextRow(tr("Priority:"), PriorityText(order.FieldByName(kPriority).AsString()));
    if (const Field& requested = order.FieldByName(kRequestedSampleTime); !requested.IsNull())
        preview.AddTextRow(tr("Requested sample time"), ShortDateTime(requested.AsDateTime()));
    QStringList analyses;
    // Makes one line per item, such as "B-Hb, Blod, Arm", leaving out empty parts.
    for (items.First(); !items.Eof(); items.Next()) {
        QString line = items.FieldByName(kAnalysis).AsString();
        for (const QString& field : {kSpecimen, kLocation})
            if (const QString part = items.FieldByName(field).AsString(); !part.isEmpty())
                line += QStringLiteral(", ") + part;
        // A time of 00:00 stands for a date without a time and is joined with a comma; 08:30 is
        // joined with a blank.
        if (const Field& sampled = items.FieldByName(kSampleTime); !sampled.IsNull())
            line += (sampled.AsDateTime().time() == QTime(0, 0) ? QStringLiteral(", ") : QStringLiteral(" ")) +
                    ShortDateTime(sampled.AsDateTime());
        analyses << line;
    }
    preview.AddTextRow(tr("Analysis:"), analyses.join(u'\n'));
    for (const auto& [caption, field] :
         {std::pair{tr("Referral comment:"), kReferralComment}, std::pair{tr("Anamnesis:"), kAnamnesis}})
        if (const QString text = order.FieldByName(field).AsString(); !text.isEmpty())
            preview.AddTextRow(caption, text);
    QStringList infos;
    // A row without a name is skipped, but a name without a value is kept and shows as the name
    // and a colon.
    for (addInfo.First(); !addInfo.Eof(); addInfo.Next())
        if (const QString name = addInfo.FieldByName(kName).AsString(); !name.isEmpty()) {
            const QString value = addInfo.FieldByName(kValue).AsString();
            infos << name + QStringLiteral(": ") + value;
        }
    if (!infos.isEmpty())
        preview.AddTextRow(tr("Add. Info:"), infos.join(u'\n'));
    if (const QString medicationText = MedicationText(medication); !medicationText.isEmpty())
        preview.AddTextRow(tr("Medication:"), medicationText);
    preview.AddTextRow(tr("Referred by:"), UserName(order.FieldByName(kReferredBy)));
    preview.AddTextRow(tr("Reply to:"), UserName(order.FieldByName(kReplyTo)));
    if (const QString receivers = CopyToText(copyTo); !receivers.isEmpty())
        preview.AddTextRow(tr("Copy to:"), receivers);
    if (const QString comment = order.FieldByName(kComment).AsString(); !comment.isEmpty())
        preview.AddTextRow(tr("Comment:"), comment);
    preview.EndLoad();
}

// Creates a loaded but hidden view; -1 means the newest version. Party, row and version have to be
// set before Load, and the caller puts the result into m_resultViews.
TViewResult* TfrmLabView::NewResultView(int resultId, int version)
{
    auto* view = new TViewResult(WorkSpace());
    view->SetParty(Party());
    view->SetDataRowID(resultId);
    view->SetVersion(version);
    view->Load(true);
    view->hide();
    return view;
}

// The view is loaded before the node, because date, version and order of the node are read from
// it. Without a parent the result becomes a top node.
QTreeWidgetItem* TfrmLabView::AddResultNode(QTreeWidgetItem* parent, int resultId)
{
    TViewResult* view = NewResultView(resultId, -1);
    m_resultViews.append(view);
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    node->setText(cxTLName, tr("Result") + QStringLiteral(" - ") + DateToShortStr(false, view->DataDate()));
    node->setText(cxTLIsOrder, QStringLiteral("0"));
    node->setText(cxTLDataRowId, QString::number(resultId));
    node->setText(cxTLVer, QString::number(view->ShownVersion()));
    // Negative order numbers are stored as 0, so LinkToOrder can test for a linked result with
    // "greater than 0".
    node->setText(cxTLOrderId, QString::number(std::max(0, view->OrderDataRowId())));
    // The view was appended just above, so its index is the last one: with three views, 2.
    node->setData(cxTLName, kViewIndexRole, int(m_resultViews.size()) - 1);
    return node;
}

// Shows another version of the focused row without rebuilding the tree; the other nodes keep the
// version they have.
void TfrmLabView::ShowVersion(int version)
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node)
        return;
    {
        TZVFrameBusyScope busy(*this);
        if (FocusedIsOrder()) {
            LoadOrder(*node, FocusedDataRowId(), version);
        } else {
            const int index = node->data(cxTLName, kViewIndexRole).toInt();
            // The scroll area must let go of the view before it is deleted, if it is the one on
            // display.
            if (WorkSpace()->widget() == m_resultViews[index])
                WorkSpace()->takeWidget();
            delete m_resultViews[index];
            // The new view takes the same slot, so the index stored on the node stays valid.
            m_resultViews[index] = NewResultView(FocusedDataRowId(), version);
            node->setText(cxTLVer, QString::number(m_resultViews[index]->ShownVersion()));
        }
    }
    ShowFocusedNode();
}

int TfrmLabView::FocusedDataRowId() const
{
    return NodeInt(m_tree->currentItem(), cxTLDataRowId);
}

bool TfrmLabView::FocusedIsOrder() const
{
    // False without a focused node too, because NodeInt then gives -1. Callers that need a result
    // must also check for a node.
    return NodeInt(m_tree->currentItem(), cxTLIsOrder) == 1;
}

int TfrmLabView::FocusedVersion() const
{
    return NodeInt(m_tree->currentItem(), cxTLVer);
}

TViewResult* TfrmLabView::FocusedResultView() const
{
    const QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || FocusedIsOrder())
        return nullptr;
    // value() returns null for an index outside the list instead of failing.
    return m_resultViews.value(node->data(cxTLName, kViewIndexRole).toInt());
}

QToolButton& TfrmLabView::Button(const QString& name) const
{
    return *findChild<QToolButton*>(name);
}

// Brings work area, strip and toolbar in line with the focused node. Call it after each change of
// focus, version or tracking.
void TfrmLabView::ShowFocusedNode()
{
    for (TViewResult* view : m_resultViews)
        view->hide();
    const bool order = FocusedIsOrder();
    TViewResult* view = FocusedResultView();
    if (view) {
        // setWidget deletes the widget it replaces, so the old one has to be taken out first.
        // Otherwise a view still listed in m_resultViews, or the back panel with the order
        // preview, would be lost.
        WorkSpace()->takeWidget();
        WorkSpace()->setWidget(view);
        view->show();
    } else if (WorkSpace()->widget() != BackPanel()) {
        WorkSpace()->takeWidget();
        WorkSpace()->setWidget(BackPanel());
    }
    // Without a focused node the panel is in place but hidden, so no old order stays visible.
    BackPanel()->setVisible(order);
    // The strip reads the row of the version on display. With no row it keeps its earlier content.
    const DataSet* row = order ? std::get<0>(m_orderSet).get() : view ? view->ResultRow() : nullptr;
    if (row && !row->IsEmpty()) {
        m_strip->SetParty(Party());
        m_strip->LoadFromRow(*row);
        m_strip->SetEditMode(false);
    }
    // An order can be edited, given a new result and removed from tracking; a result has the edit
    // menu and the link button. The time series also needs its module to be open. The sign button
    // is not in the list and keeps its visibility.
    const std::pair<QToolButton*, bool> shown[] = {{m_btnNewResult, order}, {m_btnEditSimple, !order},
                                                   {m_btnLink, !order},     {m_btnRemTrack, order && m_tracked},
                                                   {m_btnEdit, order},      {m_btnTimeSerie, !order && m_timeSerieOpen}};
    for (const auto& [button, visible] : shown)
        ShowOnToolBar(button, visible);
    // Runs last because the button states are worked out from the strip, which was loaded above.
    UpdateToolBar();
}

void TfrmLabView::UpdateToolBar()
{
    // There is nothing to compute without a party, and the strip's input may not be loaded yet.
    if (!Party())
        return;
    // One call decides both the button states and the mode of the strip, so the two cannot
    // disagree.
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), TModuleID::miLab));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_strip->ApplyMode(state.stripMode);
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TfrmLabView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    // The link points to the row in the strip, which is the focused order or result and not always
    // the row the frame was opened with.
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmLabView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

// Draws the order again after a style change, in the version its node shows, so an older version
// is not replaced by the newest. If the top node is a result, nothing is reloaded here.
void TfrmLabView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    QTreeWidgetItem* root = m_tree->topLevelItem(0);
    if (root && NodeInt(root, cxTLIsOrder) == 1)
        ReportingFailures([&] { LoadOrder(*root, NodeInt(root, cxTLDataRowId), NodeInt(root, cxTLVer)); });
}

// Signs the version on screen. If the call throws, neither the message nor the closing happens and
// the frame stays open with the error shown.
void TfrmLabView::Sign()
{
    const int dataRowId = FocusedDataRowId();
    if (dataRowId < 0)
        return;
    if (FocusedIsOrder())
        FacadeProxy::Call(Session(), LabFacade::SignDataRow, dataRowId, FocusedVersion());
    else
        FacadeProxy::Call(Session(), LabFacade::SignResult, dataRowId, FocusedVersion());
    // Others are told before the frame closes.
    PostDataRowSigned(dataRowId);
    CloseFrame();
}

// Builds and runs a command for the lab module. Edit and NewResult differ only in the arguments,
// so the rules for the parameters are kept here.
void TfrmLabView::RunLabCommand(TModuleCommand kind, TViewState viewState, int dataRowId, bool results, bool simple, bool close)
{
    TZVMacroCommand macro;
    macro.SetClose(close);
    TZVOpenModuleCommand& command = macro.Module();
    command.SetModuleID(ModuleIDToInt(TModuleID::miLab));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    TZVParamList& params = command.ParamCommand().ParamList();
    // A new result has no row of its own yet, so the order's number travels as a named parameter.
    // When editing, the number is the command's own row.
    if (kind == TModuleCommand::mcNew)
        params.AddParam(QStringLiteral("DataRowId"), QString::number(dataRowId));
    else
        command.ParamCommand().SetDataRowID(dataRowId);
    if (results)
        params.AddParam(QStringLiteral("Results"), QStringLiteral("True"));
    // Simple mode exists only for results, so the choice is dropped when an order is edited.
    if (results && simple)
        params.AddParam(QStringLiteral("Simple"), QStringLiteral("True"));
    ExecuteCommand(this, macro.ToString());
}

void TfrmLabView::Edit(bool simple)
{
    const int dataRowId = FocusedDataRowId();
    // Editing an order passes results as false and a result passes true. The last argument lets
    // the command itself close this frame.
    if (dataRowId >= 0)
        RunLabCommand(TModuleCommand::mcEdit, TViewState::vsEdit, dataRowId, !FocusedIsOrder(), simple, true);
}

void TfrmLabView::NewResult(bool simple)
{
    // The result is made for the top node, whichever node has the focus.
    const QTreeWidgetItem* order = m_tree->topLevelItem(0);
    if (!order)
        return;
    RunLabCommand(TModuleCommand::mcNew, TViewState::vsNew, NodeInt(order, cxTLDataRowId), true, simple, false);
    // The command was told not to close, so the frame is closed here once it has been run.
    CloseFrame();
}

// Sends the analyses of the focused result to the time series. Nothing happens when the node has
// no row number or when all names are blank.
void TfrmLabView::ShowTimeSerie()
{
    const int dataRowId = FocusedDataRowId();
    if (dataRowId == 0 || dataRowId == -1)
        return;
    const FacadeDataSet lines = FacadeProxy::Call(Session(), LabFacade::GetResultAnalyses, dataRowId);
    QStringList analyses;
    for (lines->First(); !lines->Eof(); lines->Next())
        analyses << lines->FieldByName(kAnalysis).AsString();
    const QString command = TimeSerieFromLabCommand(analyses);
    if (!command.isEmpty())
        ExecuteCommand(this, command);
}

void TfrmLabView::LinkToOrder()
{
    const QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || FocusedIsOrder())
        return;
    // Asks only if the result already has an order; any answer but Yes leaves the link as it is.
    if (NodeInt(node, cxTLOrderId) > 0 &&
        MessageDlgWithCaption(tr("Link to order"), tr("The result is already linked.") + u'\n' + tr("Do You wish to continue?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
        return;
    // Read before the dialog runs, so the row to link and to focus afterwards is fixed whatever
    // happens to the tree meanwhile.
    const int resultId = FocusedDataRowId();
    TZVOrderLinc dialog(this);
    dialog.SetParty(Party());
    dialog.SetLabData(LabModule());
    dialog.Load();
    // Links only after an accepted dialog with a chosen order; a number below 0 means none was
    // chosen.
    if (dialog.exec() == QDialog::Accepted && dialog.ChosenOrderID() >= 0) {
        FacadeProxy::Call(Session(), LabFacade::LinkResultToOrder, dialog.ChosenOrderID(), resultId);
        PostDataRowChanged(dialog.ChosenOrderID());
    }
    // The tree is rebuilt after a cancel as well. After a link, the result then appears under its
    // new order and keeps the focus.
    m_dataRowId = resultId;
    BuildFamily();
}

void TfrmLabView::RemoveFromTracking()
{
    // Only an order shown in a tracked version can be removed.
    if (!FocusedIsOrder() || !m_tracked)
        return;
    FacadeProxy::Call(Session(), LabFacade::RemoveFromTracking, FocusedDataRowId(), FocusedVersion());
    // Cleared after the call has succeeded, so a failure keeps the button. ShowFocusedNode below
    // then hides it without loading the order again.
    m_tracked = false;
    PostDataRowChanged(FocusedDataRowId());
    ShowFocusedNode();
}

// A result prints itself through its view, and an order goes to the lab module with the loaded
// m_orderSet, so the version on screen is the one printed.
void TfrmLabView::Print()
{
    if (TViewResult* view = FocusedResultView())
        view->Print(false);
    else if (TZVLabData* module = LabModule(); module && FocusedIsOrder() && std::get<0>(m_orderSet))
        module->PrintOrder(kLabOrderCardReport, m_orderSet, false);
}

// Reloads the family whichever row has changed, since a change elsewhere may add, remove or link a
// result. An older version on display is replaced by the newest.
void TfrmLabView::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    TZVToolFrame::DoDataRowChanged(senderModuleID, dataRowID);
    if (m_tree->currentItem()) {
        // Takes over the focused row first, so the rebuild returns to it and not to the row the
        // frame was opened with.
        m_dataRowId = FocusedDataRowId();
        ReportingFailures([this] { BuildFamily(); });
    }
}

} // namespace qor
