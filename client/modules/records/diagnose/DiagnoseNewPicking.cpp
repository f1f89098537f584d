// The diagnosis editor's left half: registers, the register tree, the search and the
// complementary items of the focused chosen diagnosis.
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"
#include "DiagnosePicking.h"
#include "Diagnose_Data.h"
#include "Diagnose_New.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "Timer.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;

// The columns of the register tree and of the complementary tree.
enum TreeColumn { colCode, colName, colItemId, colListId, colPFId, colFId, colSex, colForceL, colDescr, kTreeColumns };
// Positions in the icon set that SetTreeColumns gives the trees; they have to follow the order of
// those icons.
constexpr int kFolderClosedImage = 0;
constexpr int kItemImage = 3;
constexpr int kFolderOpenImage = 4;

// Where a node's rows come from; each origin fills the hidden columns its own way.
enum class NodeOrigin { RegisterFolder, RegisterItem, LinkFolder, LinkFolderItem, LinkItem };

// Gives a tree its two visible columns and then the hidden ones, in the order of TreeColumn. Cell
// and AddNodes use the enum values as column indexes, so a new value needs no change here as long
// as it stands before kTreeColumns.
void SetTreeColumns(TZVTreeList& tree, const QString& name, int nameWidth)
{
    QList<TZVCustomTreeList::ColumnDef> columns{{QCoreApplication::translate("TfrmDiagnoseNew", "Code"), 130},
                                                {QCoreApplication::translate("TfrmDiagnoseNew", "Diagnosis"), nameWidth}};
    for (int column = colItemId; column < kTreeColumns; ++column)
        columns << TZVCustomTreeList::ColumnDef{QString(), 0, false};
    tree.SetColumns(columns);
    tree.SetImages(ImageModule().Diagnose_EditImage16().Icons());
    tree.setObjectName(name);
}

QString Cell(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

// The datasets behind the trees do not all have the same fields; a field that is absent reads as
// an empty text.
QString Value(const DataSet& rows, const QString& field)
{
    return rows.FindField(field) ? rows.FieldByName(field).AsString() : QString();
}

// One node per row of the dataset, as top-level nodes or children of parent.
void AddNodes(TZVTreeList& tree, TZVTreeListRow* parent, DataSet& rows, NodeOrigin origin)
{
    // The origin decides which fields count. Folders get item id 0, which is how IsItemNode tells
    // them from items. A LinkItem takes its id from kLinkDiaItemId: with 12 there, its cells hold
    // item id "12", list id "0" and folder id "0".
    const bool folder = origin == NodeOrigin::RegisterFolder || origin == NodeOrigin::LinkFolder;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TZVTreeListRow* node = tree.GetModel().AppendRow(parent, Value(rows, kCode));
        const QString itemId = origin == NodeOrigin::LinkItem ? Value(rows, kLinkDiaItemId)
                               : folder                       ? QStringLiteral("0")
                                                              : Value(rows, kDiaItemId);
        const bool inRegister = origin == NodeOrigin::RegisterFolder || origin == NodeOrigin::RegisterItem;
        const std::pair<TreeColumn, QString> cells[] = {
            {colName, Value(rows, kName)},
            {colItemId, itemId},
            {colListId, inRegister ? Value(rows, kDiaListId) : QStringLiteral("0")},
            {colPFId, origin == NodeOrigin::RegisterFolder ? Value(rows, kParentFolderId) : QStringLiteral("0")},
            {colFId, origin == NodeOrigin::LinkItem ? QStringLiteral("0") : Value(rows, kDiaFolderId)},
            {colSex, folder ? QString() : Value(rows, kSex)},
            {colForceL, origin == NodeOrigin::RegisterItem ? Value(rows, kForceLink) : QString()},
            {colDescr, Value(rows, kDescription)}};
        for (const auto& [column, text] : cells)
            node->GetCell(column)->SetText(text);
        node->GetCell(colCode)->SetImageIndex(folder ? kFolderClosedImage : kItemImage);
        // Marks a folder as expandable before its content is known. ExpandFolder loads the content
        // at the first opening and takes the mark away if there is none.
        node->SetHasChildren(folder);
    }
}

TZVTreeListRow* FocusedNode(const TZVTreeList& tree)
{
    return tree.GetModel().RowOf(tree.GetGrid().currentIndex());
}

// Setting the current index also fires the tree's currentChanged handler, which updates the full
// name and the buttons.
void FocusFirst(TZVTreeList& tree)
{
    if (tree.GetRowCount() > 0)
        tree.GetGrid().setCurrentIndex(tree.GetModel().IndexOf(*tree.GetRow(0)));
}

} // namespace

// Builds the controls first and connects them afterwards, so the handlers do not run on a
// half-built panel. The three buttons are children of m_pnlBack and get no place in a layout here;
// the caller has to lay them out along with the returned half.
QWidget* TfrmDiagnoseNew::CreatePickingHalf()
{
    auto* half = Named(new QWidget(m_pnlBack), QStringLiteral("pnlPicking"));
    m_cbDiagnoseLists = Named(new QComboBox(half), QStringLiteral("cbDiagnoseLists"));
    m_pgcDiagnose = Named(new QTabWidget(half), QStringLiteral("pgcDiagnose"));
    m_memDiagnoseFullName = Named(new QPlainTextEdit(half), QStringLiteral("memDiagnoseFullName"));
    m_memDiagnoseFullName->setReadOnly(true);
    m_memDiagnoseFullName->setFocusPolicy(Qt::NoFocus);
    m_memDiagnoseFullName->setMaximumHeight(60);
    m_btnAdd = Named(new QPushButton(tr("&Add"), m_pnlBack), QStringLiteral("btnAdd"));
    m_btnLink = Named(new QPushButton(tr("Complement"), m_pnlBack), QStringLiteral("btnLink"));
    m_btnRemove = Named(new QPushButton(tr("&Delete"), m_pnlBack), QStringLiteral("btnRemove"));

    auto* seek = Named(new QWidget, QStringLiteral("ttSeek"));
    m_edtDiaSeek = Named(new QLineEdit(seek), QStringLiteral("edtDiaSeek"));
    m_btnDiaSeek = Named(new QPushButton(tr("Find"), seek), QStringLiteral("btnDiaSeek"));
    m_cbxFreeText = Named(new QCheckBox(tr("Freetext search"), seek), QStringLiteral("cbxFreeText"));
    m_cxDiaSeek = new TZVTreeList(seek);
    SetTreeColumns(*m_cxDiaSeek, QStringLiteral("cxDiaSeek"), 295);
    m_cxDiaSeek->GetColumn(colCode)->SetWidth(75);
    m_cxDiaSeek->GetGrid().setRootIsDecorated(false);
    m_btnDiaSeek->setEnabled(false);
    // The grid is nested in a QVBoxLayout because PlaceFullNameOnActivePage appends to the page's
    // layout as a box layout, and a grid is not one.
    auto* seekLayout = new QGridLayout;
    (new QVBoxLayout(seek))->addLayout(seekLayout);
    seekLayout->addWidget(m_edtDiaSeek, 0, 0);
    seekLayout->addWidget(m_btnDiaSeek, 0, 1);
    seekLayout->addWidget(m_cbxFreeText, 1, 0, 1, 2);
    seekLayout->addWidget(m_cxDiaSeek, 2, 0, 1, 2);

    auto* folders = Named(new QWidget, QStringLiteral("ttfolders"));
    m_cxtlDiaFolders = new TZVTreeList(folders);
    SetTreeColumns(*m_cxtlDiaFolders, QStringLiteral("cxtlDiaFolders"), 263);
    (new QVBoxLayout(folders))->addWidget(m_cxtlDiaFolders);
    auto* links = Named(new QWidget, QStringLiteral("ttLincs"));
    m_cxDiaLincs = new TZVTreeList(links);
    SetTreeColumns(*m_cxDiaLincs, QStringLiteral("cxDiaLincs"), 275);
    (new QVBoxLayout(links))->addWidget(m_cxDiaLincs);
    // The order of the tabs must match ttSeek, ttfolders and ttLincs, which are compared with the
    // current index. Adding a page also gives the so far parentless widget its owner.
    m_pgcDiagnose->addTab(seek, tr("&Find"));
    m_pgcDiagnose->addTab(folders, tr("&Register"));
    m_pgcDiagnose->addTab(links, tr("Co&mplementary-diagnoses"));

    auto* layout = new QGridLayout(half);
    auto* registerLabel = new QLabel(tr("R&egister:"), half);
    registerLabel->setBuddy(m_cbDiagnoseLists);
    layout->addWidget(registerLabel, 0, 0);
    layout->addWidget(m_cbDiagnoseLists, 0, 1);
    layout->addWidget(m_pgcDiagnose, 1, 0, 1, 2);
    // The first addTab has already made a page current, before the handler below was connected, so
    // the text field is placed by hand this once.
    PlaceFullNameOnActivePage();

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // LoadRegisters can fill the box without starting the timer.
    connect(m_cbDiagnoseLists, &QComboBox::activated, this, [this] { m_listTimer->Start(); });
    connect(m_pgcDiagnose, &QTabWidget::currentChanged, this, [this] {
        // The page update may call the facade. Its errors are handled here, since an exception
        // must not leave a slot and pass through Qt.
        ReportingFailures([this] { UpdatePageState(); });
        if (m_pgcDiagnose->currentIndex() == ttSeek)
            m_edtDiaSeek->setFocus();
    });
    connect(m_edtDiaSeek, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_btnDiaSeek->setEnabled(!text.isEmpty()); });
    // A click on a disabled button has no effect, so Enter in an empty search field starts no
    // search.
    connect(m_edtDiaSeek, &QLineEdit::returnPressed, m_btnDiaSeek, &QPushButton::click);
    KeepDefaultWhileFocused(*m_edtDiaSeek, *m_btnDiaSeek, true);
    m_pgcDiagnose->tabBar()->installEventFilter(this);
    connect(m_btnDiaSeek, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnDiaSeekClick(); }); });
    // The current index also becomes invalid when the tree is cleared; there is then no row and
    // the handler changes nothing.
    connect(m_cxDiaSeek->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (const TZVTreeListRow* row = FocusedNode(*m_cxDiaSeek)) {
            ShowFullName(Cell(*row, colName));
            m_btnAdd->setEnabled(HasSearchHit());
            UpdateComplementButton(HasSearchHit());
        }
    });
    m_cxDiaSeek->SetOnRowDblClick([this](TZVTreeListRow&) {
        if (HasSearchHit())
            m_btnAdd->click();
    });
    connect(m_cxtlDiaFolders->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const bool item = IsItemNode(*m_cxtlDiaFolders);
        m_btnAdd->setEnabled(item);
        // As the default button, Add answers Enter in the dialog, but only while an item and not a
        // folder is focused.
        m_btnAdd->setDefault(item);
        UpdateComplementButton(item);
        if (const TZVTreeListRow* node = FocusedNode(*m_cxtlDiaFolders))
            ShowFullName(Cell(*node, colName));
    });
    m_cxtlDiaFolders->SetOnRowDblClick([this](TZVTreeListRow&) {
        if (IsItemNode(*m_cxtlDiaFolders))
            m_btnAdd->click();
    });
    connect(m_cxDiaLincs->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const bool item = IsItemNode(*m_cxDiaLincs);
        // Sets the state that UpdateComplementButton starts from. That method leaves the button
        // alone for some rules, so the order of these two calls matters.
        m_btnLink->setEnabled(item);
        UpdateComplementButton(item);
        if (const TZVTreeListRow* node = FocusedNode(*m_cxDiaLincs))
            ShowFullName(Cell(*node, colName));
    });
    m_cxDiaLincs->SetOnRowDblClick([this](TZVTreeListRow&) { m_btnLink->click(); });
    for (TZVTreeList* tree : {m_cxtlDiaFolders, m_cxDiaLincs}) {
        tree->SetOnExpanding([this, tree](TZVTreeListRow& node, bool& allow) {
            ReportingFailures([this, tree, &node] { ExpandFolder(*tree, node); });
            // Evaluated after the load: a folder that turned out empty, or whose load failed
            // before giving a row, stays closed.
            allow = node.GetChildCount() > 0;
        });
        connect(&tree->GetGrid(), &QTreeView::collapsed, this, [tree](const QModelIndex& index) {
            if (TZVTreeListRow* node = tree->GetModel().RowOf(index))
                node->GetCell(colCode)->SetImageIndex(kFolderClosedImage);
        });
        // An opened folder shows as much of its content as fits: its last child is scrolled to.
        connect(&tree->GetGrid(), &QTreeView::expanded, this, [tree](const QModelIndex& index) {
            TZVTreeListRow* node = tree->GetModel().RowOf(index);
            if (node && node->GetChildCount() > 0)
                tree->GetGrid().scrollTo(tree->GetModel().IndexOf(*node->GetChild(node->GetChildCount() - 1)));
            // Comes after the scroll to the last child, so the opened folder itself stays in view
            // when its content is taller than the tree.
            tree->GetGrid().scrollTo(index);
        });
        // Right opens the focused folder one level, Left closes it.
        tree->SetOnKeyDown([this, tree](int& key, Qt::KeyboardModifiers) {
            if (tree == m_cxtlDiaFolders && AddOnEnter(key))
                return;
            if (key != Qt::Key_Right && key != Qt::Key_Left)
                return;
            const QModelIndex current = tree->GetGrid().currentIndex();
            // The expanded state belongs to the first column, while the current index may lie in
            // the name column.
            if (current.isValid())
                tree->GetGrid().setExpanded(current.siblingAtColumn(0), key == Qt::Key_Right);
            key = 0;
        });
    }
    m_cxDiaSeek->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) { AddOnEnter(key); });
    connect(m_btnAdd, &QPushButton::clicked, this, [this] {
        // Tests isHidden and not isVisible: a button that was hidden on purpose adds nothing,
        // while one whose window is not shown yet still works.
        if (!m_btnAdd->isHidden())
            ReportingFailures([this] { AddChosenDiagnose(false); });
    });
    connect(m_btnLink, &QPushButton::clicked, this, [this] {
        if (!m_btnLink->isEnabled())
            return;
        ReportingFailures([this] { AddChosenDiagnose(true); });
        // The user cannot unfold the chosen list, so all complements are brought into view here.
        m_chosen->ExpandAll();
    });
    connect(m_btnRemove, &QPushButton::clicked, this, &TfrmDiagnoseNew::btnRemoveClick);
    return half;
}

// Fills the box with the active registers and selects the remembered one. With the ids 3 and 8 and
// 8 remembered, index 1 is chosen; with 5 remembered, findData gives -1 and the first is taken.
// Without an active register m_currentListID stays 0. The folders are not loaded here;
// LoadRegisterFolders does that for the selected register.
void TfrmDiagnoseNew::LoadRegisters()
{
    TZVFrameBusyScope busy(*this);
    const std::unique_ptr<DataSet> lists = FacadeProxy::Call(Module().Session(), GetDiagnoseLists, Party()->JournalTypeID());
    m_cbDiagnoseLists->clear();
    for (lists->First(); !lists->Eof(); lists->Next())
        if (lists->FieldByName(kActive).AsBoolean())
            m_cbDiagnoseLists->addItem(lists->FieldByName(kListName).AsString(), lists->FieldByName(kListId).AsInteger());
    m_currentListID = 0;
    if (m_cbDiagnoseLists->count() == 0)
        return;
    const int preChosen = m_cbDiagnoseLists->findData(m_preChosenListID);
    m_cbDiagnoseLists->setCurrentIndex(preChosen < 0 ? 0 : preChosen);
    m_currentListID = m_cbDiagnoseLists->currentData().toInt();
}

void TfrmDiagnoseNew::LoadRegisterFolders()
{
    m_currentListID = m_cbDiagnoseLists->currentData().toInt();
    const std::unique_ptr<DataSet> folders = FacadeProxy::Call(Module().Session(), GetListFolders, m_currentListID);
    // Cleared only after the fetch, so a facade error leaves the old folders in the tree.
    m_cxtlDiaFolders->Clear();
    m_cxtlDiaFolders->setEnabled(!folders->IsEmpty());
    AddNodes(*m_cxtlDiaFolders, nullptr, *folders, NodeOrigin::RegisterFolder);
    FocusFirst(*m_cxtlDiaFolders);
}

void TfrmDiagnoseNew::ListTimerTimer()
{
    // Stopped first, so one choice in the box leads to one load.
    m_listTimer->Stop();
    // UpdatePageState moves the focus into the page. It is given back afterwards, so that the user
    // can go on through the registers with the keyboard.
    const bool hadFocus = m_cbDiagnoseLists->hasFocus();
    // Remembers the choice, so the next LoadRegisters selects the same register.
    m_preChosenListID = m_cbDiagnoseLists->currentData().toInt();
    LoadRegisterFolders();
    UpdatePageState();
    if (hadFocus && m_cbDiagnoseLists->isEnabled())
        m_cbDiagnoseLists->setFocus();
}

// Loads a folder's content at its first opening; a node that already has children is not fetched
// again. Serves both the register tree and the complementary tree.
void TfrmDiagnoseNew::ExpandFolder(TZVTreeList& tree, TZVTreeListRow& node)
{
    if (node.GetChildCount() > 0) {
        if (&tree == m_cxtlDiaFolders)
            node.GetCell(colCode)->SetImageIndex(kFolderOpenImage);
        return;
    }
    node.GetCell(colCode)->SetImageIndex(kFolderOpenImage);
    const int folderId = Cell(node, colFId).toInt();
    const FacadeSession session = Module().Session();
    const std::unique_ptr<DataSet> folders = FacadeProxy::Call(session, GetSubFolders, folderId);
    AddNodes(tree, &node, *folders, NodeOrigin::RegisterFolder);
    const std::unique_ptr<DataSet> items = FacadeProxy::Call(session, GetFolderItems, folderId);
    // Subfolders are filled alike in both trees, but items differ: in the register tree they keep
    // their register id and complement rule, in the complementary tree they get "0" and an empty
    // rule.
    AddNodes(tree, &node, *items, &tree == m_cxtlDiaFolders ? NodeOrigin::RegisterItem : NodeOrigin::LinkFolderItem);
    if (node.GetChildCount() == 0) {
        node.SetHasChildren(false);
        node.GetCell(colCode)->SetImageIndex(kFolderClosedImage);
    }
}

// Shows what is linked to the focused chosen row: link folders first, then single items. The tree
// is cleared before the checks, so without a focused row it ends up empty instead of showing the
// links of an earlier one.
void TfrmDiagnoseNew::LoadComplementLinks()
{
    m_cxDiaLincs->Clear();
    const TZVTreeListRow* focused = m_chosen->Focused();
    if (m_chosen->IsEmpty() || !focused)
        return;
    const int itemId = TDiagnoseChosenList::Read(*focused).itemId;
    const FacadeSession session = Module().Session();
    const std::unique_ptr<DataSet> folders = FacadeProxy::Call(session, GetLinkFolders, itemId);
    m_cxDiaLincs->setEnabled(!folders->IsEmpty());
    AddNodes(*m_cxDiaLincs, nullptr, *folders, NodeOrigin::LinkFolder);
    const std::unique_ptr<DataSet> items = FacadeProxy::Call(session, GetLinkItems, itemId);
    // Items alone are enough to enable the tree, which the check on the folders may just have
    // disabled.
    if (!items->IsEmpty())
        m_cxDiaLincs->setEnabled(true);
    AddNodes(*m_cxDiaLincs, nullptr, *items, NodeOrigin::LinkItem);
    FocusFirst(*m_cxDiaLincs);
}

void TfrmDiagnoseNew::PlaceFullNameOnActivePage()
{
    // The three pages share one text field. Adding it to another page's layout also changes its
    // parent, so it moves along. The cast requires that each page has a box layout.
    if (QWidget* page = m_pgcDiagnose->currentWidget())
        static_cast<QBoxLayout*>(page->layout())->addWidget(m_memDiagnoseFullName);
}

void TfrmDiagnoseNew::pgcDiagnoseEnter()
{
    if (m_pgcDiagnose->currentIndex() == ttLincs && m_cxDiaLincs->GetRowCount() > 0)
        m_cxDiaLincs->GetGrid().setFocus();
}

// Brings the buttons, the full name and the focus in line with the current page. Runs after a
// change of tab and after a change of register. On the complementary page it also fetches the
// links anew, as the focused diagnosis may have changed meanwhile.
void TfrmDiagnoseNew::UpdatePageState()
{
    PlaceFullNameOnActivePage();
    switch (m_pgcDiagnose->currentIndex()) {
    case ttfolders:
        // Off to begin with: UpdateComplementButton turns it on only if an item is focused and the
        // chosen diagnosis has a rule that permits it.
        m_btnLink->setEnabled(false);
        ShowFullName(QString());
        if (m_cxtlDiaFolders->GetRowCount() > 0) {
            m_cxtlDiaFolders->GetGrid().setFocus();
            if (const TZVTreeListRow* node = FocusedNode(*m_cxtlDiaFolders))
                ShowFullName(Cell(*node, colName));
            m_btnAdd->setEnabled(IsItemNode(*m_cxtlDiaFolders));
            UpdateComplementButton(IsItemNode(*m_cxtlDiaFolders));
        }
        break;
    case ttLincs:
        m_btnAdd->setEnabled(false);
        // Must come before the load. LoadComplementLinks focuses the first node, whose handler may
        // enable the button, and switching it off afterwards would undo that.
        m_btnLink->setEnabled(false);
        LoadComplementLinks();
        ShowFullName(QString());
        if (m_cxDiaLincs->GetRowCount() == 0) {
            m_cxDiaLincs->setEnabled(false);
            // An empty tree is disabled and cannot hold the focus, so the tab control takes it.
            m_pgcDiagnose->setFocus();
        } else {
            m_cxDiaLincs->setEnabled(true);
            m_cxDiaLincs->GetGrid().setFocus();
            if (const TZVTreeListRow* node = FocusedNode(*m_cxDiaLincs))
                ShowFullName(Cell(*node, colName));
            UpdateComplementButton(IsItemNode(*m_cxDiaLincs));
        }
        break;
    default:
        if (HasSearchHit()) {
            // HasSearchHit has just shown that a row is focused, so the pointer can be
            // dereferenced.
            ShowFullName(Cell(*FocusedNode(*m_cxDiaSeek), colName));
            m_btnAdd->setEnabled(true);
            UpdateComplementButton(true);
        } else {
            m_btnAdd->setEnabled(false);
            m_btnLink->setEnabled(false);
            m_edtDiaSeek->setFocus();
            ShowFullName(QString());
        }
    }
}

// Has three outcomes. Without a picked item or a focused chosen row the button goes off. The rules
// kComplementAny and kComplementOptional turn it on, and kComplementLinked turns it off outside
// the complementary page. Otherwise the button keeps its state: for kComplementLinked on ttLincs,
// an item enabled by the selection handler stays enabled. Callers therefore set the starting state
// first.
void TfrmDiagnoseNew::UpdateComplementButton(bool itemPicked)
{
    const TZVTreeListRow* focused = m_chosen->Focused();
    if (!itemPicked || m_chosen->IsEmpty() || !focused) {
        m_btnLink->setEnabled(false);
        return;
    }
    const QString rule = TDiagnoseChosenList::Read(*focused).forceLink;
    if (rule == kComplementAny || rule == kComplementOptional)
        m_btnLink->setEnabled(true);
    else if (rule == kComplementLinked && m_pgcDiagnose->currentIndex() != ttLincs)
        m_btnLink->setEnabled(false);
}

void TfrmDiagnoseNew::btnDiaSeekClick()
{
    // The search runs before the tree is cleared, so a facade error leaves the earlier hits in
    // place.
    m_search = SearchRegister(Module().Session(), m_currentListID, m_edtDiaSeek->text(), m_cbxFreeText->isChecked());
    m_cxDiaSeek->Clear();
    if (m_search->IsEmpty()) {
        // An empty result is replaced by a dataset with the same fields and one row named
        // kNoneFound. AddNodes can then show the message like a hit, and HasSearchHit recognizes
        // it by that name.
        auto none = std::make_unique<DataSet>();
        for (const FieldDef& def : m_search->FieldDefs())
            none->AddFieldDef(def);
        none->Append();
        none->FieldByName(kName).SetAsString(kNoneFound);
        none->Post();
        m_search = std::move(none);
    }
    AddNodes(*m_cxDiaSeek, nullptr, *m_search, NodeOrigin::RegisterItem);
    FocusFirst(*m_cxDiaSeek);
    if (HasSearchHit()) {
        ShowFullName(Cell(*FocusedNode(*m_cxDiaSeek), colName));
        m_cxDiaSeek->GetGrid().setFocus();
    } else {
        ShowFullName(QString());
        // Focusing the message row already ran the selection handler, but a search that leaves no
        // focused row would not, so both buttons are switched off here too.
        m_btnAdd->setEnabled(false);
        m_btnLink->setEnabled(false);
    }
}

// Answers true and sets key to 0 when it used the key. With Add disabled, Enter is left for others
// to handle.
bool TfrmDiagnoseNew::AddOnEnter(int& key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_btnAdd->isEnabled())
        return false;
    m_btnAdd->click();
    key = 0;
    return true;
}

bool TfrmDiagnoseNew::HasSearchHit() const
{
    const TZVTreeListRow* row = FocusedNode(*m_cxDiaSeek);
    return row && Cell(*row, colName) != kNoneFound;
}

bool TfrmDiagnoseNew::IsItemNode(const TZVTreeList& tree) const
{
    const TZVTreeListRow* node = FocusedNode(tree);
    // Folders carry item id 0, and an empty cell also converts to 0, so a nonzero id marks an
    // item.
    return node && Cell(*node, colItemId).toInt() != 0;
}

void TfrmDiagnoseNew::ShowFullName(const QString& name)
{
    m_memDiagnoseFullName->setPlainText(name);
}

// Takes the focused node of the current page into the chosen list, as a diagnosis or as a
// complement. Leaves the list unchanged if no item is focused, if the gender question is not
// confirmed, or if a complement has no diagnosis to go to.
void TfrmDiagnoseNew::AddChosenDiagnose(bool asComplement)
{
    const int page = m_pgcDiagnose->currentIndex();
    TZVTreeList& tree = page == ttSeek ? *m_cxDiaSeek : page == ttfolders ? *m_cxtlDiaFolders : *m_cxDiaLincs;
    const TZVTreeListRow* node = FocusedNode(tree);
    // The search page is tested by its hit, because the message row must not be added; the other
    // pages are tested by item id, because their folders must not be.
    if (!node || (page == ttSeek && !HasSearchHit()) || (page != ttSeek && Cell(*node, colItemId).toInt() == 0))
        return;
    if (!ConfirmGender(Cell(*node, colSex), Party()->Patient().Sex()))
        return;
    const TChosenDiagnose values{.name = Cell(*node, colName),
                                 .code = Cell(*node, colCode),
                                 .listId = Cell(*node, colListId),
                                 .forceLink = asComplement ? QString() : Cell(*node, colForceL),
                                 .itemId = Cell(*node, colItemId).toInt()};
    // Stays null for a complement, so the focus moves to the comment field only after a new
    // diagnosis.
    TZVTreeListRow* added = nullptr;
    // Whatever is picked on the complementary page becomes a complement, whichever button was
    // used.
    if (asComplement || page == ttLincs) {
        TZVTreeListRow* diagnose = m_chosen->Focused();
        if (!diagnose)
            return;
        // With a complement focused, the new one goes to the same diagnosis and becomes its
        // sibling. This keeps the chosen list at two levels, which Remove relies on when it
        // deletes only direct children.
        if (diagnose->GetLevel() > 0)
            diagnose = diagnose->GetParent();
        TZVFrameBusyScope busy(*this);
        m_chosen->AddComplement(*diagnose, values);
    } else {
        TZVFrameBusyScope busy(*this);
        added = m_chosen->AddDiagnose(values);
        // The new diagnosis becomes the focused row, so the details shown below are its own and
        // the next complement is added to it.
        m_chosen->Focus(added);
    }
    ShowRegisterName(m_currentListID);
    ShowChosenDetails();
    if (added && m_focusComment && m_memComment->isEnabled())
        m_memComment->setFocus();
    m_btnRemove->setEnabled(true);
    MarkModified();
    EnableDetails(true);
}

} // namespace qor
