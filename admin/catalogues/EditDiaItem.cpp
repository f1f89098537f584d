/*
 * Edits one diagnosis together with its links to folders and other diagnoses, and provides the
 * tree from which such links are picked. EditDiaItem fetches or appends the row, fills the dialog,
 * runs it and has SaveDiagnosis send the result. Links are held twice: m_links runs parallel to
 * the lines of the list widget, while two datasets hold the rows read from the server. A link
 * picked in the dialog stays in m_links alone until saving, whereas deleting one also removes its
 * dataset row if there is one. Nothing reaches the server before OK.
 */
#include "EditDiaItem.h"

#include "AdminDiaListFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EditDiaFolder.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminDiaListFacade;

namespace {

constexpr int kCodeLength = 10;
constexpr int kLinkItemHeight = 18;
// The order has to match the header labels set in TZVAddDiaLink. The two id columns are hidden and
// carry the keys as text, which Expanding and btnOKClick turn back into numbers.
enum PickerColumn { NameColumn, CodeColumn, FolderIdColumn, ItemIdColumn };

QIcon LinkIcon(bool isItemLink)
{
    return QApplication::style()->standardIcon(isItemLink ? QStyle::SP_FileIcon : QStyle::SP_DirIcon);
}

// Checking one box of the pair unchecks the other; both may stay unchecked.
void MakeExclusive(QCheckBox* first, QCheckBox* second)
{
    // Only switching on acts on the partner. The partner's own toggled(false) is ignored, so the
    // two connections can't call each other endlessly.
    QObject::connect(first, &QCheckBox::toggled, second, [second](bool on) {
        if (on)
            second->setChecked(false);
    });
    QObject::connect(second, &QCheckBox::toggled, first, [first](bool on) {
        if (on)
            first->setChecked(false);
    });
}

QCheckBox* NewCheckBox(const QString& caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The row of the dataset whose two key fields hold the values, found by walking it.
bool LocatePair(DataSet& rows, const QString& first, int firstValue, const QString& second, int secondValue)
{
    // Stopping at the match leaves the dataset positioned on that row, and btnDeleteClick relies
    // on this when it calls Delete right afterwards.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(first).AsInteger() == firstValue && rows.FieldByName(second).AsInteger() == secondValue)
            return true;
    return false;
}

// Saves one new link through a fresh dataset of its own, so the delta holds just this row. The
// diagnosis id comes as a parameter because a link picked for a new diagnosis still carries 0 in
// its own diaItemId.
void AppendLink(const TRemoteFacade& remote, const QString& ticket, int diaItemId, const TZVDiaLink& link)
{
    FacadeDataSet rows = remote.Call(ticket, link.isItemLink ? facade::NewDiaItemLink : facade::NewDiaFolderLink);
    rows->Append();
    rows->FieldByName(QStringLiteral("DiaItemID")).SetAsInteger(diaItemId);
    // The kind of link decides which target field is filled, and it must agree with the facade
    // calls chosen above and below, since folder links and diagnosis links have separate row sets.
    if (link.isItemLink)
        rows->FieldByName(QStringLiteral("LinkDiaItemID")).SetAsInteger(link.linkDiaItemId);
    else
        rows->FieldByName(QStringLiteral("DiaFolderID")).SetAsInteger(link.folderId);
    rows->Post();
    remote.Call(ticket, link.isItemLink ? facade::UpdateDiaItemLinks : facade::UpdateDiaFolderLinks, FacadeDelta(*rows));
}

} // namespace

TZVAddDiaLink::TZVAddDiaLink(const QString& serverName, const QString& ticket, int diaListId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVAddDiaLink")), m_serverName(serverName), m_ticket(ticket), m_diaListId(diaListId)
{
    setWindowTitle(tr("Add diagnosis-link"));
    cxTLDiaLink = new QTreeWidget(this);
    cxTLDiaLink->setObjectName(QStringLiteral("cxTLDiaLink"));
    cxTLDiaLink->setHeaderLabels({tr("Name"), tr("Code"), QStringLiteral("DiaFolderID"), QStringLiteral("DiaItemID")});
    cxTLDiaLink->setColumnHidden(FolderIdColumn, true);
    cxTLDiaLink->setColumnHidden(ItemIdColumn, true);
    cxTLDiaLink->setColumnWidth(NameColumn, 353);
    cxTLDiaLink->setColumnWidth(CodeColumn, 90);
    cxTLDiaLink->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    cxTLDiaLink->header()->setSectionResizeMode(CodeColumn, QHeaderView::Fixed);
    // A tree's header stretches its last section by default; that is turned off so the code column
    // keeps its 90 pixels and the name column takes the remaining width.
    cxTLDiaLink->header()->setStretchLastSection(false);
    cxTLDiaLink->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxTLDiaLink->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree is filled level by level: Load reads the top folders, and each expansion fetches
    // what lies directly beneath.
    connect(cxTLDiaLink, &QTreeWidget::itemExpanded, this, &TZVAddDiaLink::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxTLDiaLink);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVAddDiaLink::btnOKClick);
    resize(480, 400);
}

void TZVAddDiaLink::Load()
{
    AddNodes(nullptr, CoAdminDiaList::CreateRemote(m_serverName).Call(m_ticket, facade::GetDiaListFolders, m_diaListId), true);
}

// Adds one node per row, at the top level when parent is null. The folders flag states what kind
// of rows these are, because folder rows get no diagnosis id read from them.
void TZVAddDiaLink::AddNodes(QTreeWidgetItem* parent, const FacadeDataSet& rows, bool folders)
{
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(cxTLDiaLink);
        node->setText(NameColumn, rows->FieldByName(QStringLiteral("Name")).AsString());
        node->setText(CodeColumn, rows->FieldByName(QStringLiteral("Code")).AsString());
        node->setText(FolderIdColumn, rows->FieldByName(QStringLiteral("DiaFolderID")).AsString());
        // A 0 here marks the node as a folder. btnAddClick tells the two kinds apart by this
        // value, so a diagnosis needs an id other than 0.
        node->setText(ItemIdColumn, folders ? QStringLiteral("0") : rows->FieldByName(QStringLiteral("DiaItemID")).AsString());
        node->setIcon(NameColumn, LinkIcon(!folders));
        // The folder has no children yet, and without a forced indicator the user would have
        // nothing to click to expand it, so its content would not be fetched. Diagnoses get none,
        // being leaves.
        if (folders)
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

// A folder is read once it shows content; an empty one again at every expansion.
void TZVAddDiaLink::Expanding(QTreeWidgetItem* node)
{
    if (node->childCount() > 0)
        return;
    const int folderId = node->text(FolderIdColumn).toInt();
    const TRemoteFacade remote = CoAdminDiaList::CreateRemote(m_serverName);
    // Two calls fill the same node, subfolders first, so they stand above the diagnoses of the
    // folder.
    AddNodes(node, remote.Call(m_ticket, facade::GetDiaSubFolders, folderId), true);
    AddNodes(node, remote.Call(m_ticket, facade::GetDiaFolderItems, folderId), false);
}

void TZVAddDiaLink::btnOKClick()
{
    const QList<QTreeWidgetItem*> chosen = cxTLDiaLink->selectedItems();
    // OK with nothing selected does nothing and leaves the picker open; Cancel is the way out
    // without a choice.
    if (chosen.isEmpty())
        return;
    // Extended selection allows folders and diagnoses to be mixed in one go. A folder with id 12
    // becomes a choice with diagnosis id 0 and folder id 12; a diagnosis with id 45 becomes one
    // with diagnosis id 45.
    m_choices.clear();
    for (const QTreeWidgetItem* node : chosen)
        m_choices.push_back({node->text(NameColumn), node->text(ItemIdColumn).toInt(), node->text(FolderIdColumn).toInt()});
    accept();
}

TZVEditDiaItem::TZVEditDiaItem(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditDiaItem"))
{
    setWindowTitle(tr("Edit diagnosis"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* diagnosis = new QWidget(PageControl1);
    diagnosis->setObjectName(QStringLiteral("tsDiagnose"));
    DBEditCode = new QLineEdit(diagnosis);
    DBEditCode->setObjectName(QStringLiteral("DBEditCode"));
    DBEditCode->setMaxLength(kCodeLength);
    DBMemoName = NewDiaNameMemo(diagnosis);
    DBMemoDesc = new QPlainTextEdit(diagnosis);
    DBMemoDesc->setObjectName(QStringLiteral("DBMemoDesc"));
    DBMemoDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cbSexMale = NewCheckBox(tr("&Male"), "cbSexMale", diagnosis);
    cbSexFemale = NewCheckBox(tr("&Female"), "cbSexFemale", diagnosis);
    cbLinkLink = NewCheckBox(tr("Only from link-list"), "cbLinkLink", diagnosis);
    cbLinkAll = NewCheckBox(tr("From link-list or diagnoses-register"), "cbLinkAll", diagnosis);
    // The pairs are connected before LoadRow sets any box, so loading passes through the same
    // exclusion as a click does.
    MakeExclusive(cbSexMale, cbSexFemale);
    MakeExclusive(cbLinkLink, cbLinkAll);
    auto* sex = new QHBoxLayout();
    sex->addWidget(cbSexMale);
    sex->addWidget(cbSexFemale);
    sex->addStretch();
    auto* complement = new QVBoxLayout();
    complement->addWidget(cbLinkLink);
    complement->addWidget(cbLinkAll);
    auto* fields = new QFormLayout(diagnosis);
    fields->addRow(tr("&Code:"), DBEditCode);
    fields->addRow(tr("&Name:"), DBMemoName);
    fields->addRow(tr("&Description:"), DBMemoDesc);
    fields->addRow(tr("Sex:"), sex);
    fields->addRow(tr("Complement:"), complement);
    PageControl1->addTab(diagnosis, tr("&Diagnosis"));

    auto* links = new QWidget(PageControl1);
    links->setObjectName(QStringLiteral("tsLinks"));
    lbDiaLink = new QListWidget(links);
    lbDiaLink->setObjectName(QStringLiteral("lbDiaLink"));
    auto* add = new QPushButton(tr("Add"), links);
    add->setObjectName(QStringLiteral("btnAdd"));
    auto* remove = new QPushButton(tr("Delete"), links);
    remove->setObjectName(QStringLiteral("btnDelete"));
    auto* linkLayout = new QGridLayout(links);
    linkLayout->addWidget(new QLabel(tr("Linked folders and diagnoses:"), links), 0, 0, 1, 2);
    linkLayout->addWidget(lbDiaLink, 1, 0, 1, 2);
    linkLayout->addWidget(add, 2, 0);
    linkLayout->addWidget(remove, 2, 1);
    PageControl1->addTab(links, tr("&Links"));
    connect(add, &QPushButton::clicked, this, &TZVEditDiaItem::btnAddClick);
    connect(remove, &QPushButton::clicked, this, &TZVEditDiaItem::btnDeleteClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditDiaItem::btnOKClick);
    resize(520, 440);
}

void TZVEditDiaItem::LoadRow(const DataSet& item)
{
    DBEditCode->setText(item.FieldByName(QStringLiteral("Code")).AsString().trimmed());
    DBMemoName->setPlainText(item.FieldByName(QStringLiteral("Name")).AsString());
    DBMemoDesc->setPlainText(item.FieldByName(QStringLiteral("Description")).AsString());
    // "M" and "F" each check their box; an empty or different value leaves both unchecked.
    // ForceLink works the same way, with "A" for links or the whole register and "L" for the link
    // list only.
    const QString sex = item.FieldByName(QStringLiteral("Sex")).AsString();
    cbSexMale->setChecked(sex == QLatin1String("M"));
    cbSexFemale->setChecked(sex == QLatin1String("F"));
    const QString forceLink = item.FieldByName(QStringLiteral("ForceLink")).AsString();
    cbLinkAll->setChecked(forceLink == QLatin1String("A"));
    cbLinkLink->setChecked(forceLink == QLatin1String("L"));
}

void TZVEditDiaItem::StoreRow(DataSet& item) const
{
    item.FieldByName(QStringLiteral("Code")).SetAsString(DBEditCode->text());
    item.FieldByName(QStringLiteral("Name")).SetAsString(DBMemoName->toPlainText());
    item.FieldByName(QStringLiteral("Description")).SetAsString(DBMemoDesc->toPlainText());
    Field& sex = item.FieldByName(QStringLiteral("Sex"));
    // Cleared first so that with neither box checked the field ends up empty instead of keeping
    // its earlier value. The same holds for ForceLink below.
    sex.Clear();
    if (cbSexMale->isChecked())
        sex.SetAsString(QStringLiteral("M"));
    else if (cbSexFemale->isChecked())
        sex.SetAsString(QStringLiteral("F"));
    Field& forceLink = item.FieldByName(QStringLiteral("ForceLink"));
    forceLink.Clear();
    if (cbLinkAll->isChecked())
        forceLink.SetAsString(QStringLiteral("A"));
    else if (cbLinkLink->isChecked())
        forceLink.SetAsString(QStringLiteral("L"));
}

// Appends to m_links and to the list widget together. Line n of the list must stay entry n of
// m_links, since btnDeleteClick uses the list's row as the index. The datasets aren't touched
// here.
void TZVEditDiaItem::AddLink(const TZVDiaLink& link)
{
    m_links.push_back(link);
    auto* entry = new QListWidgetItem(LinkIcon(link.isItemLink), link.name, lbDiaLink);
    entry->setSizeHint(QSize(entry->sizeHint().width(), kLinkItemHeight));
}

void TZVEditDiaItem::btnOKClick()
{
    // Either complement setting depends on the link list, so at least one link must exist. Loaded
    // and newly picked links count alike, and links without a complement setting are accepted.
    if ((cbLinkLink->isChecked() || cbLinkAll->isChecked()) && m_links.empty()) {
        ShowMessageDlg(tr("Diagnosis link is missing."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

void TZVEditDiaItem::btnAddClick()
{
    TZVAddDiaLink picker(ServerName, Ticket, DiaListID, this);
    picker.Load();
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const TZVDiaLinkItem& choice : picker.Choices()) {
        // An item link gets folder id 0 even though its tree node may carry one, so just one
        // target is set. The diagnosis id is 0 while the diagnosis is new; SaveDiagnosis supplies
        // the real one later. The final true marks the link for appending on save.
        const bool isItemLink = choice.diaItemId != 0;
        AddLink({choice.name, DiaItemID.value_or(0), isItemLink ? 0 : choice.folderId, choice.diaItemId, isItemLink, true});
    }
}

void TZVEditDiaItem::btnDeleteClick()
{
    const int row = lbDiaLink->currentRow();
    // A current row can exist without being selected, so both are checked before anything is
    // removed.
    if (row < 0 || lbDiaLink->selectedItems().isEmpty())
        return;
    const TZVDiaLink& link = m_links[size_t(row)];
    DataSet& rows = link.isItemLink ? *dsDiaLink : *dsDiaFolderLink;
    // A loaded folder link of diagnosis 7 to folder 12 is found by DiaItemID 7 and DiaFolderID 12,
    // and its row is deleted locally until SaveDiagnosis sends the delta. Finding no row is normal
    // for a link picked in this dialog, as AddLink writes none.
    if (LocatePair(rows, QStringLiteral("DiaItemID"), link.diaItemId,
                   link.isItemLink ? QStringLiteral("LinkDiaItemID") : QStringLiteral("DiaFolderID"),
                   link.isItemLink ? link.linkDiaItemId : link.folderId))
        rows.Delete();
    // This comes after the search because link refers into m_links and is no longer valid once the
    // entry is erased.
    m_links.erase(m_links.begin() + row);
    // takeItem only detaches the line and hands over ownership, so it has to be deleted here.
    // Removing it along with the m_links entry keeps both in step.
    delete lbDiaLink->takeItem(row);
}

void TZVEditDiaItem::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (DBEditCode->isEnabled())
        DBEditCode->setFocus();
}

namespace {

// The links read with the diagnosis, folder links first.
void LoadLinks(TZVEditDiaItem& dialog, const TRemoteFacade& remote, int diaItemId)
{
    // The dataset stays in the dialog after the walk, because deleting a link needs its row and
    // saving needs the delta. Its links are added as not new, so SaveDiagnosis won't append them a
    // second time.
    dialog.dsDiaFolderLink = remote.Call(dialog.Ticket, facade::GetDiaFolderLinks, diaItemId);
    for (dialog.dsDiaFolderLink->First(); !dialog.dsDiaFolderLink->Eof(); dialog.dsDiaFolderLink->Next())
        dialog.AddLink({dialog.dsDiaFolderLink->FieldByName(QStringLiteral("Name")).AsString(), diaItemId,
                        dialog.dsDiaFolderLink->FieldByName(QStringLiteral("DiaFolderID")).AsInteger(), 0, false, false});
    dialog.dsDiaLink = remote.Call(dialog.Ticket, facade::GetDiaItemLinks, diaItemId);
    for (dialog.dsDiaLink->First(); !dialog.dsDiaLink->Eof(); dialog.dsDiaLink->Next())
        dialog.AddLink({dialog.dsDiaLink->FieldByName(QStringLiteral("Name")).AsString(), diaItemId, 0,
                        dialog.dsDiaLink->FieldByName(QStringLiteral("LinkDiaItemID")).AsInteger(), true, false});
}

// The diagnosis, then the removed links, then each new link on its own.
void SaveDiagnosis(TZVEditDiaItem& dialog, const TRemoteFacade& remote, DataSet& item)
{
    dialog.StoreRow(item);
    item.Post();
    // This has to be the first call: its result is the id under which the new links are stored,
    // and a new diagnosis has none before. The calls are separate, so an exception in one skips
    // those after it.
    const int diaItemId = remote.Call(dialog.Ticket, facade::UpdateDiaItems, FacadeDelta(item));
    remote.Call(dialog.Ticket, facade::UpdateDiaFolderLinks, FacadeDelta(*dialog.dsDiaFolderLink));
    remote.Call(dialog.Ticket, facade::UpdateDiaItemLinks, FacadeDelta(*dialog.dsDiaLink));
    for (const TZVDiaLink& link : dialog.Links())
        if (link.isNew)
            AppendLink(remote, dialog.Ticket, diaItemId, link);
}

} // namespace

// False means either that the user cancelled or that something failed. diaFolderId matters for a
// new diagnosis only; an existing one keeps the folder in its row.
bool EditDiaItem(const QString& serverName, const QString& ticket, int diaListId, int diaFolderId, std::optional<int> diaItemId)
{
    // The block covers loading, dialog and saving alike, so a facade error ends in a message here
    // and isn't passed on, unlike in EditDiaFolder.
    try {
        TZVEditDiaItem dialog(QApplication::activeWindow());
        dialog.ServerName = serverName;
        dialog.Ticket = ticket;
        dialog.DiaListID = diaListId;
        dialog.DiaItemID = diaItemId;
        const TRemoteFacade remote = CoAdminDiaList::CreateRemote(serverName);
        FacadeDataSet item;
        if (diaItemId) {
            item = remote.Call(ticket, facade::GetDiaItem, *diaItemId);
            item->First();
            item->Edit();
            LoadLinks(dialog, remote, *diaItemId);
        } else {
            item = remote.Call(ticket, facade::NewDiaItem);
            item->Append();
            item->FieldByName(QStringLiteral("DiaListID")).SetAsInteger(diaListId);
            item->FieldByName(QStringLiteral("DiaFolderID")).SetAsInteger(diaFolderId);
            // A new diagnosis has no links to read, yet both datasets must be set: btnDeleteClick
            // and SaveDiagnosis dereference them without a check.
            dialog.dsDiaFolderLink = remote.Call(ticket, facade::NewDiaFolderLink);
            dialog.dsDiaLink = remote.Call(ticket, facade::NewDiaItemLink);
        }
        dialog.LoadRow(*item);
        dialog.PageControl1->setCurrentIndex(0);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        SaveDiagnosis(dialog, remote, *item);
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
