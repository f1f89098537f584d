/*
 * Builds the dialog that attaches documents to one parent document and detaches them again.
 * LoadLinks must run before Add or Remove is used, because it stores the id that Link and
 * RemoveClick work with. Focusing a node in the tree decides whether Add is available. Both
 * actions change the data through SetParentDocument on the server and then call LoadLinks again,
 * so the list shows what the server holds and is not patched locally.
 */
#include "frmDocLinc.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// The list shows only names, so each item carries its document's id under this role for
// RemoveClick to read.
constexpr int kDataRowIdRole = Qt::UserRole;

// Gives 0 for no node, for a group node with its "0" and for text that is no number, so callers
// need a single test for "nothing to link here".
int DataIdOf(const QTreeWidgetItem* node)
{
    return node ? node->text(TZVDocLinc::colDataId).toInt() : 0;
}

} // namespace

TZVDocLinc::TZVDocLinc(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("DocLinc")), m_lblParentDoc(new QLabel(QStringLiteral("A Document"), this)),
      m_lbxLincDoc(new QListWidget(this)), m_cxTLAllDoc(new QTreeWidget(this)), m_btnAdd(new QPushButton(tr("&Add"), this)),
      m_btnRemove(new QPushButton(tr("&Remove"), this))
{
    setWindowTitle(tr("Linked documents"));
    SetHelpContext(kHelpContext);
    BuildControls();
    resize(520, 420);
}

void TZVDocLinc::BuildControls()
{
    m_lblParentDoc->setObjectName(QStringLiteral("lblParentDoc"));
    m_lbxLincDoc->setObjectName(QStringLiteral("lbxLincDoc"));
    m_cxTLAllDoc->setObjectName(QStringLiteral("cxTLAllDoc"));
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_btnRemove->setObjectName(QStringLiteral("btnRemove"));
    m_cxTLAllDoc->setColumnCount(4);
    m_cxTLAllDoc->setHeaderLabels({tr("Date"), tr("Name"), QString(), QString()});
    m_cxTLAllDoc->setColumnWidth(colDate, 107);
    m_cxTLAllDoc->setColumnWidth(colName, 120);
    // Hidden columns still hold their text: DataIdOf and AddClick read the ids from them.
    m_cxTLAllDoc->hideColumn(colDataId);
    m_cxTLAllDoc->hideColumn(colParentId);
    m_cxTLAllDoc->header()->setSectionsMovable(false);
    m_cxTLAllDoc->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_cxTLAllDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cxTLAllDoc->installEventFilter(this);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    auto* linkedLabel = new QLabel(tr("&Linked documents:"), this);
    linkedLabel->setBuddy(m_lbxLincDoc);
    auto* allLabel = new QLabel(tr("All &documents:"), this);
    allLabel->setBuddy(m_cxTLAllDoc);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnRemove);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblParentDoc, 0, 0, 1, 2);
    layout->addWidget(linkedLabel, 1, 0);
    layout->addWidget(allLabel, 1, 1);
    layout->addWidget(m_lbxLincDoc, 2, 0);
    layout->addWidget(m_cxTLAllDoc, 2, 1);
    layout->addLayout(buttons, 3, 0, 1, 2);

    // The signal passes the new and the previous node; the lambda takes just the new one, which is
    // null when the tree loses its current node.
    connect(m_cxTLAllDoc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { FocusedNodeChanged(node); });
    // A double click does not go through the button, so its enabled state is checked here; on a
    // group node nothing is linked.
    connect(m_cxTLAllDoc, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_btnAdd->isEnabled())
            AddClick();
    });
    // No check is needed as for Add, since RemoveClick returns by itself when no item is current.
    connect(m_lbxLincDoc, &QListWidget::itemDoubleClicked, this, &TZVDocLinc::RemoveClick);
    connect(m_btnAdd, &QPushButton::clicked, this, &TZVDocLinc::AddClick);
    connect(m_btnRemove, &QPushButton::clicked, this, &TZVDocLinc::RemoveClick);
    connect(close, &QPushButton::clicked, this, &TZVDocLinc::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TZVDocLinc::SetDocumentName(const QString& name)
{
    m_lblParentDoc->setText(name);
}

// The indicator policy shows the expand button even while the group has no documents below it.
QTreeWidgetItem* TZVDocLinc::AddGroupNode(const QString& text)
{
    auto* node = new QTreeWidgetItem(m_cxTLAllDoc, {text, QString(), QStringLiteral("0"), QString()});
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

// The order of calls decides the place: a document goes below the group added last. Without a
// group one with an empty caption is made first, so a document never becomes a top-level node.
void TZVDocLinc::AddDocumentNode(const QString& date, const QString& name, int dataRowId, const QString& parentId)
{
    const int groups = m_cxTLAllDoc->topLevelItemCount();
    QTreeWidgetItem* group = groups > 0 ? m_cxTLAllDoc->topLevelItem(groups - 1) : AddGroupNode(QString());
    new QTreeWidgetItem(group, {date, name, QString::number(dataRowId), parentId});
}

void TZVDocLinc::LoadLinks(int dataRowId)
{
    m_dataRowId = dataRowId;
    m_btnRemove->setEnabled(false);
    m_lbxLincDoc->clear();
    const std::unique_ptr<DataSet> linked = FacadeProxy::Call(m_session, DocumentFacade::GetLinkedDocuments, dataRowId);
    for (linked->First(); !linked->Eof(); linked->Next()) {
        const int childId = linked->FieldByName(kDataRowId).AsInteger();
        // The name is read with one server call per linked document; the other four parts of the
        // answer are not used.
        auto [document, attachments, address, person, watch] = FacadeProxy::Call(m_session, DocumentFacade::GetDocument, childId);
        if (document->IsEmpty())
            continue; // the server no longer gives it
        auto* item = new QListWidgetItem(document->FieldByName(kDocName).AsString(), m_lbxLincDoc);
        item->setData(kDataRowIdRole, childId);
        // Set inside the loop, so Remove stays off when there are no links or when each linked
        // document was skipped. Row 0 is made current to give Remove a target at once.
        m_btnRemove->setEnabled(true);
        m_lbxLincDoc->setCurrentRow(0);
    }
    // Filling the list does not move the focus in the tree, so Add stays off until another node is
    // focused there.
    m_btnAdd->setEnabled(false);
}

void TZVDocLinc::FocusedNodeChanged(QTreeWidgetItem* node)
{
    m_btnAdd->setEnabled(DataIdOf(node) != 0);
}

// Asks the server and not the tree, so links count even for documents that LoadLinks would skip.
bool TZVDocLinc::HasLinkedDocuments(int dataRowId) const
{
    return !FacadeProxy::Call(m_session, DocumentFacade::GetLinkedDocuments, dataRowId)->IsEmpty();
}

// A document with a parent has no linked documents of its own in a sound casebook; it is
// checked all the same, so that no parent ends up below another.
void TZVDocLinc::AddClick()
{
    QTreeWidgetItem* node = m_cxTLAllDoc->currentItem();
    const int childId = DataIdOf(node);
    // AddClick is public and can be called while the button is off, so the id is tested again.
    if (childId == 0)
        return;
    if (childId == m_dataRowId) {
        ShowMessageDlg(tr("You cannot link the document to itself!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const bool hasParent = !node->text(colParentId).trimmed().isEmpty();
    // Cancel is the default button, and an answer other than OK leaves the document with its
    // present parent.
    if (hasParent &&
        MessageDlgDefault(tr("This document is already attached to another parentdocument. Do you want to continue?"),
                          MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    // Comes last, so the server is asked only about a document that has passed the other checks.
    if (HasLinkedDocuments(childId)) {
        ShowMessageDlg(tr("This document is the parentdocument to other documents!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    Link(childId);
}

void TZVDocLinc::RemoveClick()
{
    QListWidgetItem* item = m_lbxLincDoc->currentItem();
    if (!item)
        return;
    // Parent 0 detaches the document; the document itself stays.
    FacadeProxy::Call(m_session, DocumentFacade::SetParentDocument, item->data(kDataRowIdRole).toInt(), 0);
    LoadLinks(m_dataRowId);
}

// Setting the parent replaces an earlier one, so a document that AddClick let through after its
// question is moved and not linked twice.
void TZVDocLinc::Link(int childId)
{
    FacadeProxy::Call(m_session, DocumentFacade::SetParentDocument, childId, m_dataRowId);
    LoadLinks(m_dataRowId);
}

bool TZVDocLinc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cxTLAllDoc && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Right opens and Left closes the current node, and the key is used up here. The tree's
        // own handling, where Left on a closed node goes to its parent, does not take place.
        if (QTreeWidgetItem* node = m_cxTLAllDoc->currentItem(); node && (key == Qt::Key_Right || key == Qt::Key_Left)) {
            node->setExpanded(key == Qt::Key_Right);
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
