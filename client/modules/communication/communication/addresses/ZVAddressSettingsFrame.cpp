/*
 * Lets the user set two check boxes and create, rename and delete address groups. The check boxes
 * are bound to stored settings, which ActivatePage loads on its first run and SavePage writes.
 * Group changes do not wait for SavePage: they go to the register at once through SaveGroup, and
 * then the tree is reloaded and a node focused again. The group commands work on the name, id and
 * kind that GroupChanged keeps from the focused node, so these fields must follow each move of the
 * focus.
 */
#include "ZVAddressSettingsFrame.h"

#include "AddressQuestions.h"
#include "AddressRegister.h"
#include "AddressSettings.h"
#include "DataSet.h"
#include "DialogService.h"
#include "FacadeErrors.h"
#include "HelpService.h"
#include "ZVAddressGroup.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

constexpr int kHelpContext = 111006;
// Has to equal the value the overview frame compares with in DoModuleNotify, or its group tree
// would not follow changes made here.
constexpr int kGroupsChanged = 1;
// The one error code DeleteGroup answers with a message instead of passing the exception on.
constexpr int kGroupInUseCode = 183;

// Only a missing value stops the callers; the text itself is not checked here.
std::optional<QString> AskGroupName(const QString& caption, const QString& name)
{
    return Dialogs().AskText({caption, caption, name});
}

TZVAddressSettings Settings()
{
    return TZVAddressSettings(SessionFrameData().Settings());
}

} // namespace

TZVAddressSettingsFrame::TZVAddressSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_groups(new TZVAddressGroup(this))
{
    SetCaption(tr("Addresses"));
    SetHelpContext(this, kHelpContext);
    auto* btnNew = new QPushButton(tr("&New"), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    m_btnEdit = new QPushButton(tr("&Edit"), this);
    m_btnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_btnDelete = new QPushButton(tr("&Delete"), this);
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    m_cbSavePosOnExit = new QCheckBox(tr("&Remember last position in Find/Group-navigator"), this);
    m_cbSavePosOnExit->setObjectName(QStringLiteral("cbSavePosOnExit"));
    m_cbSaveSearchOption = new QCheckBox(tr("Remember selected search option"), this);
    m_cbSaveSearchOption->setObjectName(QStringLiteral("cbSaveSearchOption"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(m_btnEdit);
    buttons->addWidget(m_btnDelete);
    buttons->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(m_groups, 1);
    groups->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cbSavePosOnExit);
    layout->addWidget(m_cbSaveSearchOption);
    layout->addLayout(groups, 1);

    // The clicked signal comes from the user and not from setChecked, so loading a stored value
    // does not count as a change.
    BindSetting([this] { m_cbSavePosOnExit->setChecked(Settings().GetSavePosOnExit()); },
                [this] { Settings().SetSavePosOnExit(m_cbSavePosOnExit->isChecked()); })
        .ChangedBy(m_cbSavePosOnExit, &QCheckBox::clicked);
    BindSetting([this] { m_cbSaveSearchOption->setChecked(Settings().GetSaveSearchOption()); },
                [this] { Settings().SetSaveSearchOption(m_cbSaveSearchOption->isChecked()); })
        .ChangedBy(m_cbSaveSearchOption, &QCheckBox::clicked);
    connect(btnNew, &QPushButton::clicked, this, [this] { NewGroup(); });
    connect(m_btnEdit, &QPushButton::clicked, this, [this] { RenameGroup(); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { DeleteGroup(); });
}

void TZVAddressSettingsFrame::ActivatePage()
{
    // The set-up runs once, so coming back to the page keeps choices not yet saved. The tree
    // options and the callback are set before Rebuild, which then builds the tree with them in
    // place.
    if (!m_activated) {
        m_activated = true;
        m_groups->SetShowFind(false);
        m_groups->SetShowAllKinds(false);
        m_groups->OnGroupChanged = [this](QTreeWidgetItem* node) { GroupChanged(node); };
        m_groups->Rebuild();
        LoadBoundSettings();
        FocusIndex(0);
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVAddressSettingsFrame::SavePage()
{
    SaveBoundSettings();
}

// Edit and Delete need a stored group, whose id is above 0. New stays enabled on other nodes too,
// since it needs only the node's kind.
void TZVAddressSettingsFrame::GroupChanged(QTreeWidgetItem* node)
{
    m_groupName = TZVAddressGroup::NodeName(node);
    m_groupId = TZVAddressGroup::NodeGroupID(node);
    m_groupKind = int(TZVAddressGroup::OwnerKind(node));
    m_btnEdit->setEnabled(m_groupId > 0);
    m_btnDelete->setEnabled(m_groupId > 0);
}

// Counts the nodes from the top in the same order FocusIndex steps through them, so a position can
// be used again after a reload. Without a focused node the result is 0.
int TZVAddressSettingsFrame::FocusedIndex() const
{
    int index = 0;
    for (QTreeWidgetItemIterator node(m_groups->Tree()); *node; ++node, ++index)
        if (*node == m_groups->FocusedNode())
            return index;
    return 0;
}

void TZVAddressSettingsFrame::FocusIndex(int index)
{
    QTreeWidgetItemIterator node(m_groups->Tree());
    // Stops early at the end of the tree: in a tree of three nodes index 5 leaves no node, and the
    // focus stays where it is.
    for (int step = 0; *node && step < index; ++step)
        ++node;
    if (*node)
        m_groups->FocusGroup(TZVAddressGroup::NodeGroupID(*node));
    // Called directly as well, so that the kept name, id and kind match the tree even if the focus
    // did not move.
    GroupChanged(m_groups->FocusedNode());
}

void TZVAddressSettingsFrame::ReloadTree()
{
    m_groups->Refresh();
}

void TZVAddressSettingsFrame::SaveGroup(DataSet& groups)
{
    // The delta carries the insert, edit or delete made on the dataset, so one call serves all
    // three. If it throws, no notice is posted.
    CallAddressRegister(AddressFacade::SaveGroup, FacadeDelta(groups));
    PostModuleNotify(kGroupsChanged);
}

void TZVAddressSettingsFrame::NewGroup()
{
    const int position = FocusedIndex();
    const std::optional<QString> name = AskGroupName(tr("New address group"), QString());
    if (!name)
        return;
    TZVFrameData& frameData = SessionFrameData();
    auto groups = CallAddressRegister(AddressFacade::GetNewGroup);
    groups->Append();
    groups->FieldByName(kGroupName).SetValue(*name);
    // The kind of the focused node decides the owner: a personal group gets the user's id, a unit
    // group the unit's id. For another kind both fields stay as the register delivered them.
    if (m_groupKind == int(AddressNodeKind::Personal))
        groups->FieldByName(kUserID).SetValue(frameData.LoginUser().ID());
    if (m_groupKind == int(AddressNodeKind::Unit))
        groups->FieldByName(kUnitID).SetValue(frameData.UnitID());
    groups->Post();
    SaveGroup(*groups);
    ReloadTree();
    FocusIndex(position);
}

void TZVAddressSettingsFrame::RenameGroup()
{
    // GroupChanged overwrites m_groupId when the tree reports a new focus, so the id is held here
    // until the group is focused again after the reload.
    const int groupId = m_groupId;
    const std::optional<QString> name = AskGroupName(tr("Edit address group"), m_groupName);
    if (!name)
        return;
    auto groups = CallAddressRegister(AddressFacade::GetGroup, groupId);
    if (groups->IsEmpty())
        return;
    groups->Edit();
    groups->FieldByName(kGroupName).SetValue(*name);
    groups->Post();
    SaveGroup(*groups);
    ReloadTree();
    m_groups->FocusGroup(groupId);
    GroupChanged(m_groups->FocusedNode());
}

void TZVAddressSettingsFrame::DeleteGroup()
{
    const int position = FocusedIndex();
    if (!ConfirmAddressStep(tr("Do you want to delete group: %1 ?").arg(m_groupName)))
        return;
    try {
        auto groups = CallAddressRegister(AddressFacade::GetGroup, m_groupId);
        groups->Delete();
        SaveGroup(*groups);
    } catch (const EOleException& error) {
        // Only the refusal for members is the user's to mend; other failures go on.
        if (FacadeErrorCode(error.ErrorCode()) != kGroupInUseCode)
            throw;
        ShowAddressError(tr("Cannot delete group. Remove all addresses in address group first."));
    }
    ReloadTree();
    // Focuses the node before the deleted one: position 4 gives 3, and position 0 stays 0.
    FocusIndex(std::max(position - 1, 0));
}

} // namespace qor
