/*
 * Shows the group tree beside the addresses of the focused group and carries out the actions on
 * them. Initialize connects the group tree and focuses a node, and each group change then runs
 * GroupChanged, LoadList and FillAddressTree. The search node works on one list of addresses that
 * is kept and filtered locally, while a stored group is read on every visit. Actions that change
 * data go through CallAddressRegister. The owner learns of the focused address through
 * OnAddressChange, delayed by a timer while the user moves through the rows.
 */
#include "ZVAddressListFrame.h"

#include "AddressQuestions.h"
#include "AddressRegister.h"
#include "AddressSettings.h"
#include "DataSet.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ZVAddAddressToGroup.h"
#include "ZVAddressGroup.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

// Address and person nodes both carry the address id; the person id is -1 on an address node.
constexpr int kAddressIdRole = Qt::UserRole;
constexpr int kPersonIdRole = Qt::UserRole + 1;
constexpr int kNodeChangeDelayMs = 500;

// Node pictures: the address images with the common person picture appended.
constexpr int kAddressPicture = 0;
constexpr int kInactiveAddressPicture = 2;
constexpr int kCommonPersonPicture = 34;
// An index into m_images, where Initialize appends the person picture. It is right only while the
// address images are exactly three, at 0 to 2.
constexpr int kPersonPicture = 3;

int IdOf(const QTreeWidgetItem* node, int role)
{
    // Without a node the id is -1, so callers test for an id above 0 instead of checking for null.
    return node ? node->data(0, role).toInt() : -1;
}

// Whether the name passes the search text by the option; an empty text passes every name.
bool NameMatches(AddressSearchOption option, const QString& text, const QString& name)
{
    if (text.isEmpty())
        return true;
    switch (option) {
    case AddressSearchOption::GuthMatch:
        return GuthMatch(text, name);
    case AddressSearchOption::FullText:
        return name.contains(text, Qt::CaseInsensitive);
    case AddressSearchOption::Standard:
        break;
    }
    // Standard compares the start of the name: "hall" finds "Hall Ltd" but not "City Hall", which
    // takes the full text option. A stored option number outside the enum ends up here too.
    return name.startsWith(text, Qt::CaseInsensitive);
}

} // namespace

TZVAddressListFrame::TZVAddressListFrame(QWidget* owner)
    : QWidget(owner), m_groups(new TZVAddressGroup(this)), m_addresses(new QTreeWidget(this)), m_filterBar(new QWidget(this)),
      m_labelFilter(new QLabel(m_filterBar)), m_cbNoCustomFilter(new QCheckBox(tr("Show all"), m_filterBar)),
      m_timerNodeChange(new QTimer(this))
{
    setObjectName(QStringLiteral("ZVAddressListFrame1"));
    m_addresses->setObjectName(QStringLiteral("TreeAddressCx"));
    m_addresses->setHeaderLabels({tr("Name"), tr("Address 1"), tr("Address 2")});
    m_addresses->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_addresses->setColumnWidth(0, 240);
    m_addresses->setColumnWidth(1, 180);
    // The tree itself receives focus and key events, its viewport the mouse events; eventFilter
    // needs both.
    m_addresses->installEventFilter(this);
    m_addresses->viewport()->installEventFilter(this);
    m_labelFilter->setObjectName(QStringLiteral("LabelFilter"));
    m_cbNoCustomFilter->setObjectName(QStringLiteral("cbNoCustomFilter"));
    // Each start begins the interval anew, so running through rows with the arrow keys reports
    // only the row where the user stops.
    m_timerNodeChange->setSingleShot(true);
    m_timerNodeChange->setInterval(kNodeChangeDelayMs);

    auto* filterLayout = new QHBoxLayout(m_filterBar);
    filterLayout->setContentsMargins(4, 2, 4, 2);
    filterLayout->addWidget(m_labelFilter, 1);
    filterLayout->addWidget(m_cbNoCustomFilter);
    m_filterBar->hide();
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_groups);
    splitter->addWidget(m_addresses);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({220, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_filterBar);
    layout->addWidget(splitter, 1);

    // An action group is exclusive by default, so checking one search option unchecks the others.
    auto* searchOptions = new QActionGroup(this);
    m_actionStandard = AddSearchAction(QStringLiteral("ActionSOStandard"), tr("Standard search"), AddressSearchOption::Standard);
    m_actionFullText = AddSearchAction(QStringLiteral("ActionSOFullText"), tr("Full text search"), AddressSearchOption::FullText);
    m_actionGuthMatch = AddSearchAction(QStringLiteral("ActionGuthMatch"), tr("GuthMatch search"),
                                        AddressSearchOption::GuthMatch);
    for (QAction* action : {m_actionStandard, m_actionFullText, m_actionGuthMatch})
        searchOptions->addAction(action);
    // setChecked does not emit triggered, so no search starts while the frame is still being
    // built.
    m_actionStandard->setChecked(true);
    m_actionShowInactive = new QAction(tr("Show inactive"), this);
    m_actionShowInactive->setObjectName(QStringLiteral("ActionShowInactive"));
    m_actionShowInactive->setCheckable(true);
    m_actionAddToGroup = new QAction(tr("Add to &group..."), this);
    m_actionAddToGroup->setObjectName(QStringLiteral("ActionAddToGroup"));
    m_actionRemoveFromGroup = new QAction(tr("&Remove from group"), this);
    m_actionRemoveFromGroup->setObjectName(QStringLiteral("ActionRemoveFromGroup"));
    m_actionDeleteAddress = new QAction(tr("&Delete"), this);
    m_actionDeleteAddress->setObjectName(QStringLiteral("ActionDeleteAddress"));

    connect(m_actionShowInactive, &QAction::triggered, this, [this](bool checked) {
        // Stored before the refresh, which drops the address list and reads it again with this
        // value.
        m_showInactive = checked;
        ReportingFailures([this] { RefreshList(); });
    });
    connect(m_actionAddToGroup, &QAction::triggered, this, [this] { ReportingFailures([this] { AddToGroup(); }); });
    connect(m_actionRemoveFromGroup, &QAction::triggered, this, [this] { ReportingFailures([this] { RemoveFromGroup(); }); });
    connect(m_actionDeleteAddress, &QAction::triggered, this, [this] { ReportingFailures([this] { DeleteAddress(); }); });
    // FillAddressTree asks ShowsAll, so the rows have to be filled again for the check box to take
    // effect.
    connect(m_cbNoCustomFilter, &QCheckBox::toggled, this, [this] { ReportingFailures([this] { RefreshList(); }); });
    connect(m_addresses, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { ReportingFailures([this, node] { LoadPersons(node); }); });
    connect(m_addresses, &QTreeWidget::currentItemChanged, this, [this] {
        // The actions follow the focus at once; only the report to the owner waits for the timer.
        UpdateActions();
        m_timerNodeChange->start();
    });
    connect(m_addresses, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (OnSelect)
            OnSelect();
    });
    connect(m_timerNodeChange, &QTimer::timeout, this, [this] { ReportingFailures([this] { NotifyAddressChange(); }); });
    UpdateActions();
}

TZVAddressListFrame::~TZVAddressListFrame() = default;

QAction* TZVAddressListFrame::AddSearchAction(const QString& name, const QString& caption, AddressSearchOption option)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setCheckable(true);
    // The option is kept for the next ApplySearch. The search runs again at once only on the
    // search node, as no other node's list depends on it.
    connect(action, &QAction::triggered, this, [this, option] {
        m_searchOption = option;
        if (TZVAddressGroup::NodeKind(m_groups->FocusedNode()) == AddressNodeKind::Search)
            ReportingFailures([this] { ApplySearch(m_searchText); });
    });
    return action;
}

void TZVAddressListFrame::Initialize()
{
    // The pictures, the empty row set and the callbacks must be in place before a group is focused
    // below, because that already fills the address tree.
    m_images = ImageModule().Address_Images16().Icons();
    m_images.append(ImageModule2().Common_Images16().GetIcon(kCommonPersonPicture));
    m_empty = CallAddressRegister(AddressFacade::GetNewAddress);
    m_groups->OnGroupChanged = [this](QTreeWidgetItem* node) { GroupChanged(node); };
    m_groups->OnSearchTextChange = [this](const QString& text) { ApplySearch(text); };
    m_groups->OnDropOnGroup = [this](int groupId) { DropOnGroup(groupId, m_draggedIds); };
    m_groups->Rebuild();
    m_searchText.clear();
    m_filterBar->setVisible(!m_filterAddressIds.isEmpty());

    // The search node is the default; a saved group replaces it only when saving the position is
    // switched on. A saved 0 stands for no group.
    int groupId = kSearchNodeGroupId;
    if (TRegItem* root = SessionFrameData().Settings()) {
        const TZVAddressSettings settings(root);
        if (settings.GetSaveSearchOption())
            SelectSearchOption(AddressSearchOption(settings.GetSearchOptionIndex()));
        if (settings.GetSavePosOnExit() && settings.GetTreeGroupIndex() != 0)
            groupId = settings.GetTreeGroupIndex();
    }
    // The saved group may no longer be in the tree. FocusGroup then returns false and the search
    // node is taken instead.
    if (!m_groups->FocusGroup(groupId))
        m_groups->FocusGroup(kSearchNodeGroupId);
    // Set last, since SaveState writes nothing before it; a dialog closed without being shown so
    // leaves the stored group and option alone.
    m_initialized = true;
}

void TZVAddressListFrame::SaveState()
{
    // Stopped even when nothing is saved, so that no delayed report reaches an owner that is
    // closing.
    m_timerNodeChange->stop();
    if (!m_initialized || !SessionFrameData().Settings())
        return;
    TZVAddressSettings settings(SessionFrameData().Settings());
    if (settings.GetSaveSearchOption())
        settings.SetSearchOptionIndex(int(m_searchOption));
    if (settings.GetSavePosOnExit())
        settings.SetTreeGroupIndex(GetFocusedGroupID());
}

void TZVAddressListFrame::SetFilterCaption(const QString& text)
{
    m_labelFilter->setText(text);
}

bool TZVAddressListFrame::ShowsAll() const
{
    // An empty id list means no restriction, not an empty result.
    return m_filterAddressIds.isEmpty() || m_cbNoCustomFilter->isChecked();
}

void TZVAddressListFrame::GroupChanged(QTreeWidgetItem* node)
{
    LoadList(node);
    if (OnGroupChange)
        OnGroupChange(node);
    // Filling the tree moved the focus and so started the timer. Reporting here stops it again,
    // which gives the owner one report for the new group.
    NotifyAddressChange();
}

void TZVAddressListFrame::LoadList(QTreeWidgetItem* groupNode)
{
    {
        // The inner block ends the wait before the actions are updated.
        const TFrameDataWaitScope wait;
        const AddressNodeKind kind = TZVAddressGroup::NodeKind(groupNode);
        if (kind == AddressNodeKind::Group) {
            m_groupList = CallAddressRegister(AddressFacade::GetGroupAddresses, TZVAddressGroup::NodeGroupID(groupNode), true);
            FillAddressTree(*m_groupList);
        } else if (kind == AddressNodeKind::Search) {
            // Read once and kept until RefreshList drops it. A filter set by ApplySearch stays on
            // the list, so returning to the search node shows the last result.
            if (!m_addressList)
                m_addressList = CallAddressRegister(AddressFacade::GetAddresses, 0, m_showInactive);
            FillAddressTree(*m_addressList);
        } else {
            // The fixed group headings and Find hold no addresses themselves; the empty set clears
            // the tree.
            FillAddressTree(*m_empty);
        }
    }
    UpdateActions();
}

void TZVAddressListFrame::FillAddressTree(DataSet& rows)
{
    m_addresses->clear();
    const bool all = ShowsAll();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int addressId = rows.FieldByName(kAddressID).AsInteger();
        // With filter ids 7 and 9, rows 5, 7 and 9 give two nodes, or three once "Show all" is
        // checked.
        if (!all && !m_filterAddressIds.contains(addressId))
            continue;
        auto* node = new QTreeWidgetItem(m_addresses, {AddressFieldText(rows, kName), AddressFieldText(rows, kAddress1),
                                                       AddressFieldText(rows, kAddress2)});
        node->setData(0, kAddressIdRole, addressId);
        node->setData(0, kPersonIdRole, -1);
        const bool active = rows.FieldByName(kActive).AsBoolean();
        node->setIcon(0, m_images.value(active ? kAddressPicture : kInactiveAddressPicture));
        if (!active)
            node->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
        // The persons are not read yet. The indicator offers the expander and also tells
        // LoadPersons that there is something to load.
        if (rows.FieldByName(kPersonCount).AsInteger() > 0)
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // A filled list always has a focused row, so the actions and the owner's details have an
    // address to refer to.
    if (m_addresses->topLevelItemCount() > 0)
        m_addresses->setCurrentItem(m_addresses->topLevelItem(0));
}

void TZVAddressListFrame::LoadPersons(QTreeWidgetItem* addressNode)
{
    // Leaves out person nodes, addresses whose persons are already loaded and addresses without
    // any. If all persons are inactive no child is added, and the next expanding reads them again.
    if (addressNode->parent() || addressNode->childCount() > 0 ||
        addressNode->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    const TFrameDataWaitScope wait;
    const int addressId = IdOf(addressNode, kAddressIdRole);
    const auto persons = CallAddressRegister(AddressFacade::GetAddressPersons, addressId);
    for (persons->First(); !persons->Eof(); persons->Next()) {
        if (!persons->FieldByName(kActive).AsBoolean())
            continue;
        auto* node = new QTreeWidgetItem(addressNode, {AddressFieldText(*persons, kName), AddressFieldText(*persons, kTitle)});
        // The person node repeats the address id, so actions on a person also know its address.
        node->setData(0, kAddressIdRole, addressId);
        node->setData(0, kPersonIdRole, persons->FieldByName(kPersonID).AsInteger());
        node->setIcon(0, m_images.value(kPersonPicture));
    }
}

void TZVAddressListFrame::ApplySearch(const QString& text)
{
    {
        const TFrameDataWaitScope wait;
        m_searchText = text;
        if (!m_addressList)
            m_addressList = CallAddressRegister(AddressFacade::GetAddresses, 0, m_showInactive);
        QString rest = text;
        // Percent signs are dropped before matching: "ber%" searches for "ber", and "%" alone
        // leaves an empty text, which switches the filter off. m_searchText keeps the text as
        // typed.
        rest.remove(u'%');
        // Copied so that the filter does not depend on the frame; a changed option applies only
        // when ApplySearch sets a new filter.
        const AddressSearchOption option = m_searchOption;
        m_addressList->SetFilter([option, rest](const Record& row) { return NameMatches(option, rest, row[kName].AsString()); });
        m_addressList->SetFiltered(!rest.isEmpty());
        FillAddressTree(*m_addressList);
    }
    // Typing reports at once and stops the timer that filling the tree has started.
    NotifyAddressChange();
    UpdateActions();
}

void TZVAddressListFrame::RefreshList()
{
    // Dropped whatever node is focused, so the search node cannot show rows from before the change
    // when the user returns to it.
    m_addressList.reset();
    QTreeWidgetItem* groupNode = m_groups->FocusedNode();
    if (!groupNode)
        return;
    // Must be read before the tree is filled again, as that moves the focus to the first row.
    const int addressId = GetFocusedAddressID();
    if (TZVAddressGroup::NodeKind(groupNode) == AddressNodeKind::Search)
        ApplySearch(m_searchText);
    else
        LoadList(groupNode);
    const int index = IndexOfAddress(addressId);
    // Puts the focus back on the same address. If it is gone, for example after a delete, the
    // first row keeps the focus; a focused person gives way to its address.
    if (index >= 0)
        m_addresses->setCurrentItem(m_addresses->topLevelItem(index));
}

void TZVAddressListFrame::DropOnGroup(int groupId, const QList<int>& addressIds)
{
    for (const int addressId : addressIds)
        if (groupId > 0 && addressId > 0)
            CallAddressRegister(AddressFacade::AddToGroup, groupId, addressId);
    RefreshList();
}

int TZVAddressListFrame::GetFocusedAddressID() const
{
    // On a person node this is the id of the address the person belongs to, and -1 when nothing is
    // focused.
    return IdOf(m_addresses->currentItem(), kAddressIdRole);
}

int TZVAddressListFrame::GetFocusedPersonID() const
{
    return IdOf(m_addresses->currentItem(), kPersonIdRole);
}

int TZVAddressListFrame::GetFocusedGroupID() const
{
    return m_groups->FocusedGroupID();
}

int TZVAddressListFrame::IndexOfAddress(int addressId) const
{
    // Only top nodes are compared, so the result is always an address row even though person nodes
    // carry the same id.
    for (int index = 0; index < m_addresses->topLevelItemCount(); ++index)
        if (IdOf(m_addresses->topLevelItem(index), kAddressIdRole) == addressId)
            return index;
    return -1;
}

void TZVAddressListFrame::SelectSearchOption(AddressSearchOption option)
{
    m_searchOption = option;
    QAction* action = option == AddressSearchOption::GuthMatch  ? m_actionGuthMatch
                      : option == AddressSearchOption::FullText ? m_actionFullText
                                                                : m_actionStandard;
    // Only checks the action. Since triggered is not emitted, Initialize can call this without
    // starting a search.
    action->setChecked(true);
}

void TZVAddressListFrame::UpdateActions()
{
    QTreeWidgetItem* groupNode = m_groups->FocusedNode();
    const bool addressFocused = GetFocusedAddressID() > 0;
    m_actionAddToGroup->setEnabled(addressFocused);
    // Removing needs a stored group, which has an id above 0, and the right to change groups of
    // its kind.
    m_actionRemoveFromGroup->setEnabled(addressFocused && TZVAddressGroup::NodeGroupID(groupNode) > 0 &&
                                        m_groups->MayEditNodeGroup(groupNode));
    // Deleting is offered only on the search node; in a group the address can only be removed from
    // that group.
    m_actionDeleteAddress->setEnabled(addressFocused && TZVAddressGroup::NodeKind(groupNode) == AddressNodeKind::Search);
}

void TZVAddressListFrame::NotifyAddressChange()
{
    // A direct report covers the pending one as well, so the same change is not reported twice.
    m_timerNodeChange->stop();
    if (OnAddressChange)
        OnAddressChange(GetFocusedAddressID(), GetFocusedPersonID());
}

void TZVAddressListFrame::AddToGroup()
{
    TZVAddAddressToGroup dialog(this);
    // Group id 0 means that the dialog was accepted without a group.
    if (dialog.exec() != QDialog::Accepted || dialog.GroupID() == 0)
        return;
    // Works on the whole selection, unlike removing and deleting, which take the focused row only.
    for (QTreeWidgetItem* node : m_addresses->selectedItems())
        if (IdOf(node, kAddressIdRole) > 0)
            CallAddressRegister(AddressFacade::AddToGroup, dialog.GroupID(), IdOf(node, kAddressIdRole));
}

void TZVAddressListFrame::RemoveFromGroup()
{
    const int addressId = GetFocusedAddressID();
    QTreeWidgetItem* groupNode = m_groups->FocusedNode();
    // Repeats the conditions of UpdateActions, so the method holds them even when it is called
    // without the action.
    if (addressId <= 0 || GetFocusedGroupID() <= 0 || !m_groups->MayEditNodeGroup(groupNode))
        return;
    QTreeWidgetItem* node = m_addresses->currentItem();
    // The address leaves the group even when one of its persons is focused, so the question names
    // the address.
    const QString name = (node->parent() ? node->parent() : node)->text(0);
    if (!ConfirmAddressStep(tr("Do you want to remove the address: %1 from the selected group?").arg(name)))
        return;
    CallAddressRegister(AddressFacade::RemoveFromGroup, GetFocusedGroupID(), addressId);
    RefreshList();
}

void TZVAddressListFrame::DeleteAddress()
{
    const int addressId = GetFocusedAddressID();
    if (addressId <= 0)
        return;
    // The focused row decides what is deleted: a person row only the person, an address row the
    // address.
    const int personId = GetFocusedPersonID();
    const QString name = m_addresses->currentItem()->text(0);
    const QString question = personId > 0 ? tr("Do you want to delete the person: %1 ?").arg(name)
                                          : tr("Do you want to delete the adress: %1 ?").arg(name);
    if (!ConfirmAddressStep(question))
        return;
    if (personId > 0) {
        auto person = CallAddressRegister(AddressFacade::GetPerson, personId);
        // The record is read fresh, and if it no longer exists nothing is sent. Deleting marks it
        // in the local set, and the delta passed to the save call carries the deletion.
        if (person->RecordCount() == 1) {
            person->Delete();
            CallAddressRegister(AddressFacade::SavePersons, FacadeDelta(*person));
        }
    } else {
        auto address = CallAddressRegister(AddressFacade::GetAddress, addressId);
        if (address->RecordCount() == 1) {
            address->Delete();
            CallAddressRegister(AddressFacade::SaveAddress, FacadeDelta(*address));
        }
    }
    // Reads the list again even when the record was already gone, so that its row disappears.
    RefreshList();
}

void TZVAddressListFrame::StartDrag()
{
    m_draggedIds.clear();
    // A selected address and its selected persons share one address id, which is taken once.
    for (const QTreeWidgetItem* node : m_addresses->selectedItems())
        if (IdOf(node, kAddressIdRole) > 0 && !m_draggedIds.contains(IdOf(node, kAddressIdRole)))
            m_draggedIds.append(IdOf(node, kAddressIdRole));
    if (m_draggedIds.isEmpty())
        return;
    auto* mime = new QMimeData;
    // The mime data holds only the number of addresses, for example "3", and marks the format the
    // group tree accepts. The ids stay in m_draggedIds, which the drop callback passes to
    // DropOnGroup.
    mime->setData(QString::fromLatin1(kAddressDragFormat), QByteArray::number(m_draggedIds.size()));
    auto* drag = new QDrag(m_addresses);
    drag->setMimeData(mime);
    // Returns only when the drag has ended, so a drop on the group tree is handled while
    // m_draggedIds still holds this selection.
    drag->exec(Qt::CopyAction);
}

bool TZVAddressListFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_addresses->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The press position is kept because a drag starts only once the pointer has moved the
        // platform's drag distance away from it; smaller movements remain a click.
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            m_pressPosition = mouse->position().toPoint();
        if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
            StartDrag();
    }
    // Coming back to the list, for example from the search editor, reports the focused address at
    // once.
    if (watched == m_addresses && event->type() == QEvent::FocusIn) {
        UpdateActions();
        NotifyAddressChange();
    }
    if (watched == m_addresses && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && OnSelect) {
            OnSelect();
            // Consumed, so that the key does not also reach the default button of the surrounding
            // dialog and accept a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
