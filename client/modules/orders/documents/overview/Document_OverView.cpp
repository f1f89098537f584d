/*
 * Shows a party's documents in a tree list with a toolbar, an options panel and a preview, and
 * starts the commands that create, edit, sign, link or delete them. LoadDocuments fetches the
 * rows, has BuildDocumentList put them in display order and writes them into the list. The list's
 * cells, hidden columns included, are then the store from which the commands read ids and
 * versions. Attachment rows are added later, when a document row expands or is previewed.
 * m_shownId names the document the preview holds; setting it to -1 makes UpdatePreview fetch the
 * document again.
 */
#include "Document_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DocWatch.h"
#include "DocumentDataItems.h"
#include "DocumentListPrint.h"
#include "DocumentFacade.h"
#include "DocumentPreview.h"
#include "PartySession.h"
#include "DocumentSettings.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "DocumentCommands.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SignState.h"
#include "StrUtils.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVReportManager.h"
#include "frDocPrOptions.h"
#include "frmDocLinc.h"
#include "frmDocWatch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

constexpr int kHelpContext = 8001;
constexpr int kWatchImage = 22;
constexpr int kWatchColumn = 1;
// The text itself has no meaning: UpdateButtons tests whether colLinked is empty, and an empty
// cell is what marks a parent document at its own place.
const QString kLinkedMark = QStringLiteral("T");
// Group and document rows carry this in colAttachmentID, so a different text there marks an
// attachment row. A new kind of row must set it too, because an empty cell would count as an
// attachment.
const QString kNoAttachment = QStringLiteral("0");

// Keys for asking UpdateOverviewToolBar's result about a button. Several buttons can share a key:
// tagEdit also covers tracking, headline and linking.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

// Gives an empty text for zero and negative ids, so that callers can test the cell with isEmpty():
// a parent id of 80 becomes "80", a missing parent (0) becomes "".
QString Number(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

TfrmDocumentOverView::TfrmDocumentOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this)), m_popupNew(new QMenu(this)), m_popHeading(new QMenu(this))
{
    StartOverview(tr("Documents"), QStringLiteral("btnAvbryt"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    m_btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    // Carries the same caption as btnNew because UpdateButtons shows one of the two at a time:
    // this one, with its menu, in the views by headline and without headline, the plain one by
    // date.
    m_btnNewOther = AddTextToolButton(toolBar, QStringLiteral("btnNewOther"), tr("&New"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnWatch = AddTextToolButton(toolBar, QStringLiteral("btnWatch"), tr("&Tracking..."));
    m_btnNewFrom = AddTextToolButton(toolBar, QStringLiteral("btnNewFrom"), tr("New copy"));
    m_btnChHeading = AddTextToolButton(toolBar, QStringLiteral("btnChHeading"), tr("Change headline"));
    m_btnLincDoc = AddTextToolButton(toolBar, QStringLiteral("btnLincDoc"), tr("&Link..."));
    m_btnMultiView = AddTextToolButton(toolBar, QStringLiteral("btnMultiView"), tr("&Multi view..."));
    // Stays hidden until SetMultiViewOpener supplies a function to call.
    ShowOnToolBar(m_btnMultiView, false);
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("&Settings..."));
    m_popupNew->setObjectName(QStringLiteral("PopupNew"));
    m_popHeading->setObjectName(QStringLiteral("PopMHeading"));
    m_btnNewOther->setMenu(m_popupNew);
    // With InstantPopup a click opens the menu at once, which is why this button gets no clicked
    // handler below; the same goes for the headline button.
    m_btnNewOther->setPopupMode(QToolButton::InstantPopup);
    m_btnChHeading->setMenu(m_popHeading);
    m_btnChHeading->setPopupMode(QToolButton::InstantPopup);

    // BuildOptions must have run before SetUpColumns, which asks the view's radio buttons where
    // the name and date columns go.
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetUpColumns();

    // Turns a member function into a slot that runs inside ReportingFailures. The member pointer
    // is copied into the inner lambda, since the slot outlives this constructor's locals.
    const auto guarded = [this](void (TfrmDocumentOverView::*command)()) {
        return [this, command] { ReportingFailures([this, command] { (this->*command)(); }); };
    };
    connect(m_btnNew, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::NewDocument));
    connect(m_btnEdit, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::EditDocument));
    connect(m_btnView, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::ViewDocument));
    connect(m_btnSign, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::SignDocuments));
    connect(m_btnWatch, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::Track));
    connect(m_btnNewFrom, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::NewCopy));
    connect(m_btnDelete, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::DeleteDocuments));
    connect(m_btnLincDoc, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::LinkDocuments));
    connect(m_btnMultiView, &QToolButton::clicked, this, guarded(&TfrmDocumentOverView::OpenMultiView));
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          ReportingFailures([this] { ViewDocument(); });
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { UpdatePreview(); }); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
    // Document rows are created without their attachments; this hook fetches them at the first
    // expansion.
    m_list->SetOnExpanding([this](TZVTreeListRow& row, bool&) { ReportingFailures([this, &row] { ExpandOnDemand(row); }); });
    // Only document rows carry a version: attachment and group rows cannot be checked.
    m_list->SetOnCanCheck([this](TZVTreeListRow& row, bool& allow) {
        allow = !Cell(&row, colDataRowID).isEmpty() && !Cell(&row, colVersion).isEmpty();
    });
}

TfrmDocumentOverView::~TfrmDocumentOverView() = default;

// Builds the panel with view, sort order, filter and date range. The default buttons are checked
// before the signals are connected, so building the panel does not start a load. The choices are
// kept in the widgets themselves: ViewMode and LoadDocuments read them when needed.
QWidget* TfrmDocumentOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QGroupBox(tr("View"), panel);
    m_rbByHeadline = Named(new QRadioButton(tr("By headline"), view), QStringLiteral("rbByHeadline"));
    m_rbByDate = Named(new QRadioButton(tr("By date"), view), QStringLiteral("rbByDate"));
    m_rbNoHeadline = Named(new QRadioButton(tr("No headline"), view), QStringLiteral("rbNoHeadline"));
    m_rbByHeadline->setChecked(true);
    auto* viewLayout = new QVBoxLayout(view);
    for (QRadioButton* option : {m_rbByHeadline, m_rbByDate, m_rbNoHeadline})
        viewLayout->addWidget(option);
    auto* sort = new QGroupBox(tr("Sort order"), panel);
    m_rbDescending = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("rbDateDescending"));
    m_rbAscending = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("rbDateAscending"));
    m_rbAscending->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_rbDescending);
    sortLayout->addWidget(m_rbAscending);
    auto* filter = new QGroupBox(tr("Filter"), panel);
    m_chkHideOutgoing = Named(new QCheckBox(tr("Hide outgoing"), filter), QStringLiteral("chkHideOutgoing"));
    m_chkHideIncoming = Named(new QCheckBox(tr("Hide incoming"), filter), QStringLiteral("chkHideIncoming"));
    m_chkHideNoDirection = Named(new QCheckBox(tr("Hide no direction"), filter), QStringLiteral("chkHideNoDirection"));
    auto* filterLayout = new QVBoxLayout(filter);
    for (QCheckBox* box : {m_chkHideOutgoing, m_chkHideIncoming, m_chkHideNoDirection})
        filterLayout->addWidget(box);
    auto* dates = new QGroupBox(tr("Date"), panel);
    m_ddcalFrom = Named(new TZVDropDownMonthCalendar(dates), QStringLiteral("ddcalFrom"));
    m_ddcalTo = Named(new TZVDropDownMonthCalendar(dates), QStringLiteral("ddcalTo"));
    auto* btnUpdate = Named(new QPushButton(tr("&Update"), dates), QStringLiteral("btnUpdate"));
    auto* datesLayout = new QVBoxLayout(dates);
    datesLayout->addWidget(new QLabel(tr("From:"), dates));
    datesLayout->addWidget(m_ddcalFrom);
    datesLayout->addWidget(new QLabel(tr("To:"), dates));
    datesLayout->addWidget(m_ddcalTo);
    datesLayout->addWidget(btnUpdate);
    for (QWidget* group :
         {static_cast<QWidget*>(view), static_cast<QWidget*>(sort), static_cast<QWidget*>(filter), static_cast<QWidget*>(dates)})
        layout->addWidget(group);
    layout->addStretch();

    // The ascending button is left out because it shares a group box with the descending one:
    // choosing either toggles m_rbDescending, so one connection sees both directions.
    for (QRadioButton* option : {m_rbByHeadline, m_rbByDate, m_rbNoHeadline, m_rbDescending})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the view toggles two buttons, the old one off and the new one on, and the
            // off signal is dropped so the list loads once. From By headline to By date, for
            // example, only the signal of m_rbByDate passes. The descending button is exempt, as
            // its off signal means a change to ascending. Before initialization nothing may load,
            // since stored settings also set these buttons.
            if ((!on && sender() != m_rbDescending) || !IsInitialized())
                return;
            // A new view or sort order starts with an open date range; the calendars are then set
            // by LoadDocuments to the span of the documents shown.
            m_filter.from = QDate();
            m_filter.to = QDate();
            // Must come before the reload, because the name and date columns trade places between
            // the views and the rows are written by these positions.
            SetUpColumns();
            ReportingFailures([this] { ReloadList(); });
        });
    for (QCheckBox* box : {m_chkHideOutgoing, m_chkHideIncoming, m_chkHideNoDirection})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (IsInitialized())
                ReportingFailures([this] { ReloadList(); });
        });
    connect(btnUpdate, &QPushButton::clicked, this, [this] {
        if (!IsIdle())
            return;
        // The calendars filter nothing until this button is pressed: LoadDocuments moves them to
        // the span shown but leaves m_filter.from and m_filter.to alone.
        m_filter.from = m_ddcalFrom->GetDate();
        m_filter.to = m_ddcalTo->GetDate();
        ReportingFailures([this] { ReloadList(); });
        // The reload has just set both calendars to the span of the documents found, so the range
        // the user asked for is put back.
        m_ddcalFrom->SetDate(m_filter.from);
        m_ddcalTo->SetDate(m_filter.to);
    });
    return panel;
}

// The radio buttons are the one place where the view is kept. By headline is the answer when
// neither of the other two is checked.
TDocumentViewMode TfrmDocumentOverView::ViewMode() const
{
    if (m_rbByDate->isChecked())
        return TDocumentViewMode::ByDate;
    return m_rbNoHeadline->isChecked() ? TDocumentViewMode::NoHeadline : TDocumentViewMode::ByHeadline;
}

// By date the columns run date 0, tracking mark 1, name 2; in the other views name 0, mark 1, date
// 2. Code that reads or writes a name or date must go through this method and DateColumn, not a
// fixed number.
int TfrmDocumentOverView::NameColumn() const
{
    return ViewMode() == TDocumentViewMode::ByDate ? 2 : 0;
}

int TfrmDocumentOverView::DateColumn() const
{
    return ViewMode() == TDocumentViewMode::ByDate ? 0 : 2;
}

// Sets captions, widths and visibility for the current view. It can be called again at any change
// of view, but the rows present keep their cells as they were written, so a load has to follow.
void TfrmDocumentOverView::SetUpColumns()
{
    const bool byDate = ViewMode() == TDocumentViewMode::ByDate;
    m_list->SetColCount(kColumnCount);
    const auto column = [this](int index, const QString& caption, int width, bool visible) {
        TZVTreeListColumn& target = *m_list->GetColumn(index);
        target.SetCaption(caption);
        target.SetWidth(width);
        target.SetVisible(visible);
    };
    column(NameColumn(), tr("Documents"), byDate ? 146 : 180, true);
    column(kWatchColumn, QString(), 27, true);
    column(DateColumn(), tr("Date"), byDate ? 100 : 63, true);
    column(colAddress, tr("Address"), 190, true);
    column(colInit, tr("Init"), 28, true);
    column(colSign, tr("Sign"), 32, true);
    column(colVersion, tr("Ver"), 28, false);
    // These columns are never shown; they hold the ids and marks that the commands read back
    // through Cell, so removing one breaks commands rather than the display.
    for (int hidden :
         {colDataRowID, colJournalTypeID, colOwnedBy, colAttachmentID, colSortOrder, colParentID, colLinked, colType})
        column(hidden, QString(), 0, false);
    column(colComment, tr("Comment"), 230, true);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->SetOptions(tgoChecked);
}

FacadeSession TfrmDocumentOverView::Session() const
{
    return PartySession(Party());
}

// The order matters: columns before rows, because rows are written by column position, and the New
// menu before UpdateButtons, which walks the menu's items and compares them with m_linkedDocument.
void TfrmDocumentOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // Without frame data the list keeps the colours it has.
    if (TZVFrameData* frameData = FrameData()) {
        const TZVDivWorkSpaceColor& schema = frameData->FramesetColor().GetDivWorkSpaceColor();
        TZVTreeListColors colors = m_list->GetColors();
        colors.gridLine = schema.GetGridLineColor();
        colors.bandRow = schema.GetTabulatorColor();
        colors.bandedRows = schema.GetUseTableColor();
        colors.groupRow = schema.GetGroupRowColor();
        colors.groupRowText = schema.GetGroupRowTextColor();
        m_list->SetColors(colors);
    }
    SetUpColumns();
    LoadDocuments();
    m_list->SelectFirstRow();
    FillNewMenu();
    UpdateButtons();
    m_list->FitColumns();
}

// The way to load again after the first load. It does nothing while the frame is not idle, so a
// caller that holds a busy scope has to close it first.
void TfrmDocumentOverView::ReloadList()
{
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadDocuments();
    // A hidden list must not take the focus from whatever the user is working in.
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateButtons();
}

// Rebuilds the whole list: remembers the selection, clears, fetches documents and headlines,
// creates the rows in the order BuildDocumentList gives, expands the first documents and selects
// again. Without a party it leaves the list as it is.
void TfrmDocumentOverView::LoadDocuments()
{
    if (!Party())
        return;
    {
        const TZVFrameBusyScope busy(*this);
        const TZVTreeListRow* selected = Selected();
        // Id and index are taken before Clear, after which the old row can no longer be used. An
        // attachment row carries its document's id, so after the reload the search goes by the
        // document.
        const QString selectedId = Cell(selected, colDataRowID);
        const int selectedIndex = m_list->GetSelectedIndex();
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        auto rows = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentList, PartyPatientID(), Party()->JournalTypeID());
        auto headingRows = FacadeProxy::Call(Session(), DocumentFacade::GetHeadings);
        // The nodes built below point to entries instead of copying them, so the list must live on
        // and stay unchanged until the last row has been added.
        m_entries = DocumentListEntries(*rows);
        QList<THeadline> headlines;
        for (headingRows->First(); !headingRows->Eof(); headingRows->Next())
            headlines.append(THeadline{headingRows->FieldByName(kTermId).AsInteger(),
                                       headingRows->FieldByName(kTermName).AsString(),
                                       headingRows->FieldByName(kActive).AsBoolean()});
        m_popHeading->clear();
        for (const THeadline& headline : std::as_const(headlines)) {
            QAction* item = m_popHeading->addAction(headline.name);
            item->setData(headline.termId);
            // Copied into a local so that the menu item keeps its own id after the headline list
            // of this load is gone.
            const int termId = headline.termId;
            connect(item, &QAction::triggered, this,
                    [this, termId] { ReportingFailures([this, termId] { ChangeHeadline(termId); }); });
        }
        // Only the three check boxes are read here; the date range in m_filter was set by the
        // Update button or cleared by a change of view or sort order.
        m_filter.hideOutgoing = m_chkHideOutgoing->isChecked();
        m_filter.hideIncoming = m_chkHideIncoming->isChecked();
        m_filter.hideNoDirection = m_chkHideNoDirection->isChecked();
        TZVFrameData* frameData = FrameData();
        const int currentUnit = Session().unitId;
        const QList<TDocumentListNode> nodes =
            BuildDocumentList(m_entries, headlines, ViewMode(), m_rbDescending->isChecked(), m_filter, currentUnit,
                              [frameData](int unitId) { return frameData ? frameData->GetUnit(unitId).name : QString(); });
        TZVTreeListRow* unit = nullptr;
        TZVTreeListRow* headline = nullptr;
        // Both ends start at the present moment and are widened by each document, so the span
        // includes today: documents of 3 March and 5 May loaded on 10 June give 3 March to 10
        // June, and an empty list gives today for both.
        QDateTime shownFrom = Now();
        QDateTime shownTo = shownFrom;
        for (const TDocumentListNode& node : nodes) {
            if (node.kind == TDocumentListNode::Kind::Unit) {
                unit = m_list->AddRow(0, node.expanded, node.caption);
                unit->SetIsGroup(true);
                unit->GetCell(colAttachmentID)->SetText(kNoAttachment);
                // A new unit starts without a headline, or its first documents could land under
                // the last headline of the unit before.
                headline = nullptr;
            } else if (node.kind == TDocumentListNode::Kind::Headline) {
                headline = unit->AddChildRow(node.caption);
                headline->SetIsGroup(true);
                headline->SetExpanded(true);
                headline->GetCell(colAttachmentID)->SetText(kNoAttachment);
            } else {
                // Level 2 is a document below a headline; otherwise it hangs directly under its
                // unit. Linked documents become siblings of their parent here, not children, since
                // a document row's children are its attachments.
                AddDocumentRow(headline && node.level == 2 ? headline : unit, node);
                shownFrom = std::min(shownFrom, node.entry->dataDate);
                shownTo = std::max(shownTo, node.entry->dataDate);
            }
        }
        m_ddcalTo->SetDate(shownTo.date());
        m_ddcalFrom->SetDate(shownFrom.date());
        // Marks the first m_nodesToExpand document rows and passes over group rows, which have no
        // data row id. With a setting of 3, the first three documents are marked whatever units
        // they belong to. Each of them costs a GetDocument call when it loads its attachments, so
        // a high setting slows down the load.
        int expanded = 0;
        for (int index = 0; index < m_list->GetRowCount() && expanded < m_nodesToExpand; ++index) {
            TZVTreeListRow* row = m_list->GetRow(index);
            if (!Cell(row, colDataRowID).isEmpty()) {
                row->SetExpanded(true);
                ++expanded;
            }
        }
        m_list->ExpandMarkedRows(); // a document row loads its attachments as it expands
        const int found = selectedId.isEmpty() ? -1 : m_list->FindRow(colDataRowID, selectedId);
        // Index 0 is a unit's row, so a document is found at 1 or later. If the old document is
        // gone, the old position is used, kept within the list: position 9 in a list that now has
        // 6 rows selects row 5, and no earlier selection (-1) selects row 0.
        if (found >= 1)
            m_list->SetSelectedIndex(found);
        else if (m_list->GetRowCount() > 0)
            m_list->SetSelectedIndex(std::clamp(selectedIndex, 0, m_list->GetRowCount() - 1));
    }
    m_list->WidenColumnsToContent({DateColumn()});
}

// Writes one document into the list, hidden cells included. node.entry must be set, which holds
// for document nodes but not for group nodes.
void TfrmDocumentOverView::AddDocumentRow(TZVTreeListRow* under, const TDocumentListNode& node)
{
    const TDocumentListEntry& entry = *node.entry;
    const QString name = node.linked ? QStringLiteral("   ") + entry.docName : entry.docName;
    TZVTreeListRow* row = under->AddChildRow(QString());
    TZVFrameData* frameData = FrameData();
    // The texts are gathered by column first, because the positions of name and date depend on the
    // view; columns without a text, such as the tracking mark, stay empty.
    const QStringList cells = [&] {
        QStringList texts(kColumnCount);
        texts[NameColumn()] = name;
        texts[DateColumn()] = DateToShortStr(false, entry.dataDate);
        texts[colAddress] = DocumentAddressText(entry);
        texts[colInit] = frameData ? frameData->GetUserByDataID(entry.ownedBy).Initial() : QString();
        // A filled version marks a real document row: the check box rule and CheckedDocuments both
        // rely on it, and attachment rows leave it empty.
        texts[colVersion] = QString::number(entry.version);
        texts[colDataRowID] = QString::number(entry.dataRowId);
        texts[colJournalTypeID] = QString::number(entry.journalTypeId);
        texts[colOwnedBy] = QString::number(entry.ownedBy);
        texts[colComment] = OneLine(entry.comment);
        texts[colAttachmentID] = kNoAttachment;
        texts[colSortOrder] = kNoAttachment;
        texts[colParentID] = Number(entry.parentId);
        // Empty for a parent at its own place, marked for all other documents. UpdateButtons
        // allows headline changes and linking on the empty ones.
        texts[colLinked] = node.parentAtOwnPlace ? QString() : kLinkedMark;
        texts[colType] = entry.type;
        return texts;
    }();
    for (int column = 0; column < kColumnCount; ++column)
        row->GetCell(column)->SetText(cells[column]);
    if (entry.watchFrom.isValid())
        row->GetCell(kWatchColumn)->SetImageIndex(kWatchImage);
    row->GetCell(colSign)->SetImageIndex(
        GetSignStateImageIndex(entry.version, entry.firstSignedVersion, entry.signedBy, entry.draft));
    if (node.parentAtOwnPlace) {
        QFont bold = row->GetFont();
        bold.setBold(true);
        row->GetCell(NameColumn())->SetFont(bold);
    }
    if (IsFollowUpOverdue(entry, Today()) && frameData)
        row->SetFontColor(frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    // Documents of another journal type are listed but disabled, and UpdateButtons takes canEdit
    // from this state. Attachment rows inherit it.
    row->SetEnabled(!Party() || entry.journalTypeId == Party()->JournalTypeID());
    // Whether there are attachments is not known before GetDocument has run, so each document can
    // be expanded at first; ExpandOnDemand takes the mark away if there are none.
    row->SetHasChildren(true);
}

// Adds a document's attachments at its first expansion. Rows that already have children, also
// those added by UpdatePreview, are left alone, so attachments do not appear twice; group rows
// have no data row id and stop here as well.
void TfrmDocumentOverView::ExpandOnDemand(TZVTreeListRow& row)
{
    if (row.GetChildCount() > 0 || Cell(&row, colDataRowID).isEmpty())
        return;
    const TZVFrameBusyScope busy(*this);
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument,
                                                                             Cell(&row, colDataRowID).toInt());
    // An attachment row also carries its document's id and gets this far, but its own attachment
    // id keeps it from receiving the same attachments again as children.
    if (attachments->IsEmpty())
        row.SetHasChildren(false);
    else if (Cell(&row, colAttachmentID) == kNoAttachment)
        AddAttachmentRows(row, *attachments);
}

// Reads the data set from its start, so it does not matter where an earlier reader left it. The
// name column takes the attachment's name and the date column the caption of its type.
void TfrmDocumentOverView::AddAttachmentRows(TZVTreeListRow& row, DataSet& attachments)
{
    for (attachments.First(); !attachments.Eof(); attachments.Next()) {
        TZVTreeListRow* child = row.AddChildRow(QString());
        child->GetCell(NameColumn())->SetText(attachments.FieldByName(kAttachmentName).AsString());
        child->GetCell(DateColumn())->SetText(AttachmentTypeCaption(attachments.FieldByName(kAttachmentType).AsString()));
        // With the document's ids copied, viewing, editing and previewing an attachment row reach
        // its document without a look at the parent row. The version is left out on purpose of the
        // check box rule: an empty one keeps the row from being checked.
        for (int column : {colDataRowID, colJournalTypeID, colOwnedBy, colParentID, colType})
            child->GetCell(column)->SetText(Cell(&row, column));
        child->GetCell(colAttachmentID)->SetText(attachments.FieldByName(kDocAttachmentId).AsString());
        child->GetCell(colSortOrder)->SetText(attachments.FieldByName(kSortOrder).AsString());
        child->SetEnabled(row.GetEnabled());
    }
}

// Gives an empty text for a missing row or cell. Callers rely on this and pass Selected() straight
// in, testing the result with isEmpty() or turning it into 0 with toInt().
QString TfrmDocumentOverView::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

TZVTreeListRow* TfrmDocumentOverView::Selected() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Collects the checked documents in list order, with the same test as the check box rule. The
// pointers refer to rows of the present list and must not be kept across a reload.
QList<TZVTreeListRow*> TfrmDocumentOverView::CheckedDocuments() const
{
    QList<TZVTreeListRow*> checked;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && !Cell(row, colDataRowID).isEmpty() && !Cell(row, colVersion).isEmpty())
            checked << row;
    }
    return checked;
}

// Works in two steps: first the state that UpdateOverviewToolBar derives from rights and row, then
// restrictions by kind of row, which can only switch buttons off. The steps must keep this order,
// or the first would switch buttons on again.
void TfrmDocumentOverView::UpdateButtons()
{
    const TZVTreeListRow* row = Selected();
    const bool isGroup = !row || row->GetIsGroup();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miDocument;
    input.canEdit = row && !isGroup && row->GetEnabled();
    // No row and a group row both count as no document, passed on as -1.
    input.rowId = isGroup ? -1 : Cell(row, colDataRowID).toInt();
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    const auto apply = [&state](QToolButton* button, int tag) {
        // If the result says nothing about a tag, the button keeps the state it has.
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    };
    for (QToolButton* button : {m_btnNew, m_btnNewOther, m_btnNewFrom})
        apply(button, tagNew);
    for (QToolButton* button : {m_btnEdit, m_btnWatch, m_btnChHeading, m_btnLincDoc})
        apply(button, tagEdit);
    apply(m_btnView, tagView);
    apply(m_btnSign, tagSign);
    apply(m_btnDelete, tagDelete);
    const bool isAttachment = row && Cell(row, colAttachmentID) != kNoAttachment;
    // True for an enabled document that stands at its own place; linked documents, attachments,
    // group rows and disabled rows all fail one of the tests.
    const bool parentHere = row && !isGroup && !isAttachment && Cell(row, colLinked).isEmpty() && row->GetEnabled();
    if (isGroup || isAttachment) {
        for (QToolButton* button : {m_btnChHeading, m_btnSign, m_btnNewFrom, m_btnDelete, m_btnLincDoc})
            button->setEnabled(false);
    } else if (!parentHere) {
        m_btnChHeading->setEnabled(false);
        m_btnLincDoc->setEnabled(false);
    }
    if (!Cell(row, colType).trimmed().isEmpty())
        m_btnWatch->setEnabled(false);
    for (QAction* item : m_popupNew->actions()) {
        // A submenu without data counts as typed too, because its data reads as 0. These submenus
        // and the linked document item start from the selected document, so they need a parent at
        // its own place.
        const bool typedSubmenu = item->menu() && item->data().toInt() != 1;
        if (typedSubmenu || item == m_linkedDocument)
            item->setEnabled(parentHere);
    }
    const bool byDate = ViewMode() == TDocumentViewMode::ByDate;
    ShowOnToolBar(m_btnNew, byDate);
    ShowOnToolBar(m_btnNewOther, !byDate);
    ShowOnToolBar(m_btnChHeading, ViewMode() == TDocumentViewMode::ByHeadline);
    ShowOnToolBar(m_btnLincDoc, !byDate);
    ShowOnToolBar(m_btnMultiView, bool(m_multiViewOpener));
    SetCanCopyLink(m_list->GetRowCount() > 0 && !Cell(row, colDataRowID).isEmpty());
}

// Prints from freshly fetched lists instead of the rows on screen, so the view, the filter and the
// checked rows play no part in what is handed to the report.
void TfrmDocumentOverView::Print()
{
    TZVParty* party = Party();
    if (!party)
        return;
    const FacadeSession session = Session();
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(session, DocumentFacade::GetDocumentList, party->Patient().ID(),
                                                            party->JournalTypeID());
    const std::unique_ptr<DataSet> attachmentList = FacadeProxy::Call(session, DocumentFacade::GetAttachmentList,
                                                                      party->Patient().ID(), party->JournalTypeID());
    // Both data sets are declared before the options frame and the report manager, which are given
    // references to them, and so are destroyed after them.
    DataSet documents;
    DataSet attachments;
    BuildDocumentListPrint(*list, *attachmentList, documents, attachments);
    TfrDocPrOptions options;
    options.SetDataSet(&documents);
    TZVReportManager manager;
    manager.Party = party;
    manager.ReportName = QStringLiteral("Document_List1");
    manager.AddMainDataSet(documents, QStringLiteral("Documents"));
    manager.AddRelaDataset(attachments, QStringLiteral("Attachments"));
    manager.SetRelationFields(QStringLiteral("DataRowId"));
    manager.SetOptionsFrame(&options);
    manager.SelectAndPrint();
}

// Passing an empty function hides the button again, as UpdateButtons shows it by whether an opener
// is set.
void TfrmDocumentOverView::SetMultiViewOpener(TMultiViewOpener opener)
{
    m_multiViewOpener = std::move(opener);
    UpdateButtons();
}

void TfrmDocumentOverView::OpenMultiView()
{
    if (!m_multiViewOpener || !Party())
        return;
    QStringList dataRowIds;
    // The rows are unchecked as their ids are taken, so the next use starts from a clean choice.
    // With nothing checked the opener still runs, with an empty list; the selected row is not used
    // instead.
    for (TZVTreeListRow* row : CheckedDocuments()) {
        dataRowIds << Cell(row, colDataRowID);
        row->SetChecked(false);
    }
    m_multiViewOpener(*Party(), dataRowIds, this);
}

void TfrmDocumentOverView::LinkDocuments()
{
    const TZVTreeListRow* selected = Selected();
    if (!selected || selected->GetIsGroup())
        return;
    TZVDocLinc dialog(this);
    dialog.SetSession(Session());
    dialog.SetDocumentName(Cell(selected, NameColumn()));
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        // Rows are handed over in list order, so each group comes before its documents. A group's
        // caption is in column 0 in every view, whereas names and dates follow the view.
        // Attachment rows are left out.
        if (row->GetIsGroup())
            dialog.AddGroupNode(Cell(row, 0));
        else if (Cell(row, colAttachmentID) == kNoAttachment)
            dialog.AddDocumentNode(Cell(row, DateColumn()), Cell(row, NameColumn()), Cell(row, colDataRowID).toInt(),
                                   Cell(row, colParentID));
    }
    dialog.AllDocuments().expandAll();
    dialog.LoadLinks(Cell(selected, colDataRowID).toInt());
    dialog.exec();
    // Runs whatever the dialog's result, since links decide where documents stand in the list.
    ReloadList();
}

// Shows the selected document, with a GetDocument call only when its id differs from m_shownId.
// Moving between a document and its attachments therefore fetches nothing, as they share the id.
void TfrmDocumentOverView::UpdatePreview()
{
    const QString id = Cell(Selected(), colDataRowID);
    if (PreViewSlide()->IsMiniMized() || id.isEmpty()) {
        m_preview->Clear();
        // Forgetting the id makes the same document load again once the preview is open.
        m_shownId = -1;
        return;
    }
    if (id.toInt() == m_shownId)
        return;
    const TZVFrameBusyScope busy(*this);
    TDocumentPreviewOptions options;
    options.blanksAfterZipCode = true;
    options.formatSize = [](qint64 bytes) { return FormatByteSize(bytes); };
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id.toInt());
    // Holds plain pointers to data sets owned by the variables of the line above, so it must not
    // be used after this function returns.
    TDocumentPreviewData data{document.get(), attachments.get(), address.get(), person.get(), watch.get()};
    if (!document->IsEmpty()) {
        CompleteDocumentPreviewData(data, Session());
        // By date a linked document stands at its own date, away from its parent, so the preview
        // names the connection; in the other views the position in the list shows it.
        if (ViewMode() == TDocumentViewMode::ByDate)
            AddLinkedDocuments(data, id.toInt(), document->FieldByName(kParentDataRowId).AsInteger());
    }
    ShowDocumentPreview(*m_preview, data, tr("Document overview"), options);
    m_shownId = id.toInt();
    TZVTreeListRow* row = Selected();
    // The attachments are at hand already, so they go into the list now and a later expansion
    // needs no further call.
    if (row && row->GetChildCount() == 0 && Cell(row, colAttachmentID) == kNoAttachment && !attachments->IsEmpty())
        AddAttachmentRows(*row, *attachments);
}

// Gives the short date, a blank and the document's name, or an empty text if the document is not
// found. Each line costs a GetDocument call.
QString TfrmDocumentOverView::DocumentLine(int dataRowId) const
{
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, dataRowId);
    if (document->IsEmpty())
        return QString();
    return DateToShortStr(false, document->FieldByName(QStringLiteral("DataDate")).AsDateTime()) + u' ' +
           document->FieldByName(kDocName).AsString();
}

// A document with a parent names that parent; one without names the documents linked to it. The
// second case makes one call for the list and one more for each linked document, so three links
// take four calls.
void TfrmDocumentOverView::AddLinkedDocuments(TDocumentPreviewData& data, int dataRowId, int parentId) const
{
    if (parentId >= 1) {
        data.linkedCaption = tr("Linked to:");
        data.linkedText = DocumentLine(parentId);
        return;
    }
    auto linked = FacadeProxy::Call(Session(), DocumentFacade::GetLinkedDocuments, dataRowId);
    QStringList lines;
    for (linked->First(); !linked->Eof(); linked->Next())
        lines << DocumentLine(linked->FieldByName(kDataRowId).AsInteger());
    data.linkedCaption = tr("Linked documents:");
    data.linkedText = lines.join(QStringLiteral("\r\n"));
}

void TfrmDocumentOverView::FillNewMenu()
{
    m_popupNew->clear();
    // The submenus for kinds 2 to 4 have to be in the menu before FillNewDocumentMenu receives it,
    // which also fixes their place at the top.
    for (int kind = 2; kind <= 4; ++kind)
        m_popupNew->addMenu(DocTypeKindMenuCaption(kind));
    auto types = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentTypes, Party() ? Party()->JournalTypeID() : 0);
    FillNewDocumentMenu(
        *types, *m_popupNew, [this] { ReportingFailures([this] { NewDocument(); }); },
        [this](int docTypeId) { ReportingFailures([this, docTypeId] { Reply(docTypeId); }); });
    // Clearing the menu deletes the former action, so the pointer that UpdateButtons compares with
    // has to be set anew at each fill.
    m_linkedDocument = m_popupNew->addAction(tr("Linked document..."));
    connect(m_linkedDocument, &QAction::triggered, this, [this] { ReportingFailures([this] { NewLinkedDocument(); }); });
}

// Sends a command to the document module as text: module, command, view state and data row id,
// followed by the named parameters in the order given. A data row id of -1 stands for no existing
// document.
void TfrmDocumentOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId,
                               const QList<std::pair<QString, QString>>& params)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(DocumentFacade::kDocumentModuleID);
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    text.ParamCommand().SetDataRowID(dataRowId);
    for (const auto& [name, value] : params)
        text.ParamCommand().ParamList().AddParam(name, value);
    ExecuteCommand(this, text.ToString());
}

void TfrmDocumentOverView::NewDocument()
{
    const TZVTreeListRow* row = Selected();
    QList<std::pair<QString, QString>> params;
    if (row)
        params = {{QStringLiteral("PId"), Cell(row, colParentID)},
                  {QStringLiteral("DId"), Cell(row, colAttachmentID) == kNoAttachment ? Cell(row, colDataRowID) : QString()},
                  {QStringLiteral("DName"), Cell(row, DateColumn()) + u' ' + Cell(row, NameColumn())}};
    Run(TModuleCommand::mcNew, TViewState::vsNew, -1, params);
}

void TfrmDocumentOverView::NewCopy()
{
    const TZVTreeListRow* row = Selected();
    const QString dataRowId = Cell(row, colDataRowID);
    // True for a document that has a parent, which the copy then gets as DId. Copying document 120
    // linked to 80 sends data row id 120 and DId 80; copying 80 itself sends an empty DId.
    const bool ownDocument = Cell(row, colAttachmentID) == kNoAttachment && !Cell(row, colParentID).isEmpty();
    Run(TModuleCommand::mcNew, TViewState::vsNew, dataRowId.isEmpty() ? -1 : dataRowId.toInt(),
        row ? QList<std::pair<QString, QString>>{{QStringLiteral("DId"), ownDocument ? Cell(row, colParentID) : QString()}}
            : QList<std::pair<QString, QString>>{});
}

void TfrmDocumentOverView::EditDocument()
{
    const TZVTreeListRow* row = Selected();
    // The button's state stands for the rights worked out in UpdateButtons, so the check also
    // covers calls that do not come from a click.
    if (!m_btnEdit->isEnabled() || Cell(row, colDataRowID).isEmpty())
        return;
    Run(TModuleCommand::mcEdit, TViewState::vsEdit, Cell(row, colDataRowID).toInt(),
        {{QStringLiteral("AId"), Cell(row, colAttachmentID)}, {QStringLiteral("PId"), Cell(row, colParentID)}});
}

// Serves the toolbar button and the opening of a row. For an attachment row AId names the
// attachment, for a document it is "0"; group rows have no data row id and do nothing.
void TfrmDocumentOverView::ViewDocument()
{
    const TZVTreeListRow* row = Selected();
    if (Cell(row, colDataRowID).isEmpty())
        return;
    Run(TModuleCommand::mcView, TViewState::vsView, Cell(row, colDataRowID).toInt(),
        {{QStringLiteral("AId"), Cell(row, colAttachmentID)}});
}

void TfrmDocumentOverView::SignDocuments()
{
    // Checked documents take precedence; the selected row counts only when nothing is checked.
    QList<TZVTreeListRow*> rows = CheckedDocuments();
    if (rows.isEmpty() && Selected() && !Cell(Selected(), colDataRowID).isEmpty())
        rows << Selected();
    for (const TZVTreeListRow* row : std::as_const(rows)) {
        const int dataRowId = Cell(row, colDataRowID).toInt();
        // The version comes from the list, so the one signed is the one the user had on screen,
        // not one saved since the last load.
        FacadeProxy::Call(Session(), DocumentFacade::SignDocument, dataRowId, Cell(row, colVersion).toInt());
        PostDataRowSigned(dataRowId);
    }
    ReloadList();
    UpdatePreview();
}

// Deletes the checked documents or, with none checked, the selected one, after a question that has
// Cancel as its default. Each document is saved on its own, so one that is refused does not undo
// those deleted before it.
void TfrmDocumentOverView::DeleteDocuments()
{
    QList<TZVTreeListRow*> rows = CheckedDocuments();
    QString question = tr("Do you want to delete %1 registrations?").arg(rows.size());
    if (rows.isEmpty()) {
        if (!Selected() || Cell(Selected(), colDataRowID).isEmpty())
            return;
        rows << Selected();
        question = tr("Do you want to delete selected registration?");
    }
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    // The ids are copied out before the loop, so nothing in it depends on row pointers that a
    // reload would replace.
    QList<int> ids;
    for (const TZVTreeListRow* row : std::as_const(rows))
        ids << Cell(row, colDataRowID).toInt();
    {
        // The block closes the busy scope before ReloadList, which does nothing unless the frame
        // is idle.
        const TZVFrameBusyScope busy(*this);
        for (const int dataRowId : std::as_const(ids)) {
            auto [document, attachments, address, person,
                  watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit, dataRowId);
            // An empty result means there is no record to delete, and the next document is tried.
            if (document->IsEmpty())
                continue;
            // Takes the record out of the local data set; the deletion reaches the server with
            // SaveDocument below.
            document->Delete();
            try {
                FacadeProxy::Call(Session(), DocumentFacade::SaveDocument, *document, *attachments, *address, *person);
            } catch (const EOleException& error) {
                // Refusal because of linked documents is expected: the user is told and the loop
                // goes on. Any other error leaves the loop, and the documents after it stay
                // untouched.
                if (FacadeErrorCode(error.ErrorCode()) != DocumentFacade::kLinkedDocumentsExistCode)
                    throw;
                ShowMessageDlg(tr("Cannot delete documentet ,\r\nthere are linked documents."), MsgDlgType::mtError, mbOK);
                continue;
            }
            PostDataRowDeleted(dataRowId);
        }
    }
    ReloadList();
    UpdatePreview();
}

void TfrmDocumentOverView::ChangeHeadline(int termId)
{
    if (termId <= 0)
        return;
    QList<TZVTreeListRow*> rows = CheckedDocuments();
    // Group rows have no id, which reads as 0, so a selected headline or unit is not taken for a
    // document.
    if (rows.isEmpty() && Selected() && Cell(Selected(), colDataRowID).toInt() > 0)
        rows << Selected();
    {
        const TZVFrameBusyScope busy(*this);
        for (const TZVTreeListRow* row : std::as_const(rows))
            FacadeProxy::Call(Session(), DocumentFacade::SetHeading, Cell(row, colDataRowID).toInt(), termId);
    }
    ReloadList();
    UpdatePreview();
}

void TfrmDocumentOverView::Track()
{
    const TZVTreeListRow* row = Selected();
    if (!row || row->GetIsGroup())
        return;
    TDocWatchForm form(this);
    form.Watch().SetDataRowID(Cell(row, colDataRowID).toInt());
    form.Watch().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
    form.Watch().SetParty(Party());
    form.Watch().LoadWatch();
    if (form.exec() == mrOk) {
        m_shownId = -1; // the preview shows the follow-up
        ReloadList();
        UpdatePreview();
    }
}

// Opens a new linked document of the given type, filled with data from the selected one. An empty
// id cell reads as 0, so a group row or no selection ends here, as does a frame without a data
// module.
void TfrmDocumentOverView::Reply(int docTypeId)
{
    const int dataRowId = Cell(Selected(), colDataRowID).toInt();
    if (docTypeId <= 0 || dataRowId <= 0 || !DataModule())
        return;
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, dataRowId);
    OpenNewLinkedDocument(*DataModule(), dataRowId, TModuleID::miDocument, docTypeId,
                          BuildReplyData(*document, *address, *person));
}

void TfrmDocumentOverView::NewLinkedDocument()
{
    const TZVTreeListRow* row = Selected();
    const int dataRowId = Cell(row, colDataRowID).toInt();
    if (dataRowId <= 0)
        return;
    // The template is asked for when the m_newStarts setting is on; otherwise the command goes out
    // with template id 0.
    const int templateId = m_newStarts ? ChooseLinkedDocumentTemplate(this, Session(), Party() ? Party()->JournalTypeID() : 0,
                                                                      Cell(row, DateColumn()) + u' ' + Cell(row, NameColumn()))
                                       : 0;
    ExecuteCommand(this, LinkedDocumentCommand(dataRowId, templateId));
}

// Adds to the links of the base class one link for each checked document, or one for the selected
// row if none is checked. A selected attachment gives the link of its document.
void TfrmDocumentOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    QList<TZVTreeListRow*> rows = CheckedDocuments();
    if (rows.isEmpty() && !Cell(Selected(), colDataRowID).isEmpty())
        rows << Selected();
    for (const TZVTreeListRow* row : std::as_const(rows)) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Cell(row, colDataRowID).toInt();
        link.JournalTypeID = Cell(row, colJournalTypeID).toInt();
    }
}

void TfrmDocumentOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    // Without this UpdatePreview would see the same id and keep the old content.
    m_shownId = -1;
    ReloadList();
    UpdatePreview();
}

void TfrmDocumentOverView::TogglePreview()
{
    // Goes through the slide's button, so that the button's state and the panel change together.
    PreViewSlide()->Button()->SetMiniMized(!PreViewSlide()->IsMiniMized());
}

// Both arguments are ignored: a change to any document can move rows or alter the preview, so
// everything is loaded again.
void TfrmDocumentOverView::DoDataRowChanged(TModuleID, int)
{
    m_shownId = -1;
    ReloadList();
    UpdatePreview();
}

void TfrmDocumentOverView::DoDataRowSigned(TModuleID, int)
{
    ReloadList();
}

void TfrmDocumentOverView::DoDataRowAdded(TModuleID, int)
{
    ReloadList();
}

void TfrmDocumentOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmDocumentOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // The document is the same but has to be drawn in the new style, so the shown id is dropped to
    // get past the check in UpdatePreview.
    m_shownId = -1;
    UpdatePreview();
}

void TfrmDocumentOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    // Checking the buttons sends their toggled signals, which do nothing before initialization;
    // InitializeFrame then sets up the columns for the view chosen here.
    const TZVDocumentSettings settings(&item);
    (settings.GetSortOrder() ? m_rbDescending : m_rbAscending)->setChecked(true);
    // The numbers are those of TDocumentViewMode, which SaveUserSettings writes. Any value other
    // than 1 or 2 falls back to By headline, so the enum's values must not be renumbered.
    const int mode = settings.GetViewMode();
    (mode == 1 ? m_rbByDate : mode == 2 ? m_rbNoHeadline : m_rbByHeadline)->setChecked(true);
    m_newStarts = settings.GetNewStarts();
    m_nodesToExpand = settings.GetNodesToExp();
}

// Stores the sort order and the view. Filter and date range are not kept, and the two other
// settings read in LoadUserSettings are not written here.
void TfrmDocumentOverView::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVDocumentSettings settings(&item);
    settings.SetSortOrder(m_rbDescending->isChecked());
    settings.SetViewMode(int(ViewMode()));
}

} // namespace qor
