/*
 * Runs the dialog that edits one casebook type and writes it back to the server. The constructor
 * fetches two record sets, the type and its module rows, and copies them into widgets, which then
 * hold the user's changes. EditJournalType runs the dialog and, once Confirm has accepted it,
 * calls Save, which copies the widgets back into the records and sends the type before its
 * modules. The module tree is both display and state: its row order is the sort order, and its
 * nodes carry the privacy and the number of the record they came from.
 */
#include "EditJournalType.h"

#include "AdminJournalTypeFacade.h"
#include "Captions.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "Error.h"
#include "OrganisationFacades.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AdminJournalTypeFacade;
using namespace AdminJournalTypeFacade::Fields;

// colRecNo is a hidden column with the number of the node's record in m_moduleRows; Save needs it
// to find the record after nodes have been moved.
enum TModuleColumn { colActive, colPrivate, colModule, colRecNo };

// A module's privacy: true, false or unset (null), kept in the node. Its check box is shown only
// while privacy may be edited (the type is unit private, so nothing is unset); otherwise the cell
// stays empty, never a grey third state.
void SetPrivacy(QTreeWidgetItem& node, const QVariant& privacy, bool editable)
{
    // Without this, the first write below would emit itemChanged and re-enter ModuleChanged while
    // the check state does not yet match the new privacy. Only the tree widget's signals are
    // blocked; its model's still reach the view, so the cell is repainted.
    const QSignalBlocker quiet(node.treeWidget());
    node.setData(colPrivate, Qt::UserRole, privacy);
    if (editable)
        node.setCheckState(colPrivate, privacy.toBool() ? Qt::Checked : Qt::Unchecked);
    else
        node.setData(colPrivate, Qt::CheckStateRole, QVariant());
}

QVariant PrivacyOf(const QTreeWidgetItem& node)
{
    return node.data(colPrivate, Qt::UserRole);
}

} // namespace

// Builds both pages before loading, because the loading loops run over the check boxes that
// AddFlag has put in m_flags. A new type has the id 0 until Save gets one from the server.
TZVEditJournalType::TZVEditJournalType(const FacadeSession& session, int journalTypeId, bool isNew, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditJournalType")), m_session(session),
      m_journalTypes(CoAdminJournalType::CreateRemote(session.serverName)), m_journalTypeId(isNew ? 0 : journalTypeId),
      m_pages(new QTabWidget(this)), m_name(new QLineEdit(this)), m_modules(new QTreeWidget(this)),
      m_up(new QPushButton(tr("Up"), this)), m_down(new QPushButton(tr("Down"), this))
{
    setWindowTitle(tr("Casebook type"));
    setMinimumWidth(420);
    auto* general = new QWidget;
    auto* generalLayout = new QVBoxLayout(general);
    auto* nameForm = new QFormLayout;
    m_name->setObjectName(QStringLiteral("edName"));
    m_name->setMaxLength(kNameSize);
    nameForm->addRow(tr("&Name of casebook type:"), m_name);
    generalLayout->addLayout(nameForm);
    AddFlag(*generalLayout, tr("Casebook notes"), tr("Keywords must be defined in register"), kKeywordMustExist);
    AddFlag(*generalLayout, tr("Contact"), tr("Show contact reminder when saving new medical record"), kForceContact);
    AddFlag(*generalLayout, tr("CPS"), tr("Shared to CPS"), kCPSShared);
    AddFlag(*generalLayout, tr("Time"), tr("Request time for new medical records"), kUseTime);
    QCheckBox* unitPrivate = AddFlag(*generalLayout, tr("Private"), tr("Unit private"), kUnitPrivate);
    // clicked comes from the user, not from setChecked, so loading the flags below does not run
    // the handler; FillModules calls it once the nodes exist.
    connect(unitPrivate, &QCheckBox::clicked, this, &TZVEditJournalType::UnitPrivateClicked);
    generalLayout->addStretch();
    m_pages->addTab(general, tr("General"));

    auto* available = new QWidget;
    auto* availableLayout = new QVBoxLayout(available);
    availableLayout->addWidget(new QLabel(tr("Active modules and sortorder"), available));
    auto* upDown = new QHBoxLayout;
    m_up->setObjectName(QStringLiteral("btnUp"));
    m_down->setObjectName(QStringLiteral("btnDown"));
    upDown->addWidget(m_up);
    upDown->addWidget(m_down);
    upDown->addStretch();
    availableLayout->addLayout(upDown);
    m_modules->setObjectName(QStringLiteral("ModuleTree"));
    m_modules->setRootIsDecorated(false);
    // The order of the rows is data here: Save stores each node's index as its sort order, so the
    // view must not sort them itself.
    m_modules->setSortingEnabled(false);
    m_modules->setHeaderLabels({tr("Active"), tr("Private"), tr("Module"), QString()});
    m_modules->setColumnHidden(colRecNo, true);
    availableLayout->addWidget(m_modules, 1);
    connect(m_modules, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node, int column) { ModuleChanged(*node, column); });
    m_pages->addTab(available, tr("Available modules"));
    connect(m_up, &QPushButton::clicked, this, &TZVEditJournalType::MoveUp);
    connect(m_down, &QPushButton::clicked, this, &TZVEditJournalType::MoveDown);
    // Page 1 is "Available modules", by the order of the addTab calls.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            ModulesShown();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditJournalType::Confirm);

    if (isNew) {
        m_type = m_journalTypes.Call(m_session.ticket, GetNewJournalType);
        // The flags of a new record start as false, so the loop that fills the check boxes reads
        // definite values.
        m_type->Insert();
        for (const auto& [field, box] : m_flags)
            m_type->FieldByName(field).SetAsBoolean(false);
    } else {
        m_type = m_journalTypes.Call(m_session.ticket, GetJournalType, m_journalTypeId);
        if (m_type->IsEmpty())
            throw Exception(tr("Selected casebook type not found"));
    }
    m_name->setText(m_type->FieldByName(kName).AsString());
    for (const auto& [field, box] : m_flags)
        box->setChecked(m_type->FieldByName(field).AsBoolean());
    // A new type asks with id 0; its rows get the real id in Save.
    m_moduleRows = m_journalTypes.Call(m_session.ticket, GetJournalTypeModules, m_journalTypeId);
    FillModules();
    m_pages->setCurrentIndex(0);
    m_name->setFocus();
}

TZVEditJournalType::~TZVEditJournalType() = default;

QCheckBox* TZVEditJournalType::AddFlag(QVBoxLayout& layout, const QString& group, const QString& caption, const QString& field)
{
    auto* box = new QGroupBox(group, this);
    auto* boxLayout = new QVBoxLayout(box);
    auto* flag = new QCheckBox(caption, box);
    flag->setObjectName(QStringLiteral("cb") + field);
    boxLayout->addWidget(flag);
    layout.addWidget(box);
    // This list drives loading, saving and Flag, so a flag added through AddFlag needs no further
    // code for its field.
    m_flags.append({field, flag});
    return flag;
}

QCheckBox& TZVEditJournalType::Flag(const QString& field) const
{
    for (const auto& [name, box] : m_flags)
        if (name == field)
            return *box;
    throw Exception(QStringLiteral("No check box for the field %1").arg(field));
}

// Adds one node per module row without clearing the tree, so it may run only once per dialog. The
// type's check boxes must be set before, as the "Unit private" box decides how privacy is shown.
void TZVEditJournalType::FillModules()
{
    const bool unitPrivate = Flag(kUnitPrivate).isChecked();
    for (m_moduleRows->First(); !m_moduleRows->Eof(); m_moduleRows->Next()) {
        auto* node = new QTreeWidgetItem(m_modules);
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        node->setText(colModule, JournalModuleCaption(m_moduleRows->FieldByName(kModuleID).AsInteger()));
        node->setData(colRecNo, Qt::DisplayRole, m_moduleRows->RecNo());
        const Field& active = m_moduleRows->FieldByName(kActive);
        node->setCheckState(colActive, active.IsNull() || active.AsBoolean() ? Qt::Checked : Qt::Unchecked);
        const Field& privacy = m_moduleRows->FieldByName(kUnitPrivate);
        // A null privacy counts as private. If the type is not unit private, a private module
        // becomes unset, while one stored as false stays false; if it is, null and true both give
        // a checked box.
        const bool isPrivate = privacy.IsNull() || privacy.AsBoolean();
        SetPrivacy(*node, isPrivate && !unitPrivate ? QVariant() : QVariant(isPrivate), unitPrivate);
    }
    // The nodes already agree with the flag, so this changes no privacy; it is needed to set
    // m_privacyEditable.
    UnitPrivateClicked(unitPrivate);
}

// Unchecking and checking again restores the modules: true becomes unset and then true, while
// false stays false both times.
void TZVEditJournalType::UnitPrivateClicked(bool checked)
{
    for (int index = 0; index < m_modules->topLevelItemCount(); ++index) {
        QTreeWidgetItem& node = *m_modules->topLevelItem(index);
        QVariant privacy = PrivacyOf(node);
        if (checked && privacy.isNull())
            privacy = true;
        else if (!checked && privacy.toBool())
            privacy = QVariant();
        SetPrivacy(node, privacy, checked);
    }
    m_privacyEditable = checked;
}

// Takes over a click on a "Private" box as the node's stored privacy. While privacy is not
// editable, the stored value is kept and the cell is emptied again. Changes in other columns need
// nothing, as Save reads "Active" straight from the node.
void TZVEditJournalType::ModuleChanged(QTreeWidgetItem& node, int column)
{
    if (column != colPrivate)
        return;
    SetPrivacy(node, m_privacyEditable ? QVariant(node.checkState(colPrivate) == Qt::Checked) : PrivacyOf(node),
               m_privacyEditable);
}

void TZVEditJournalType::ModulesShown()
{
    const bool any = m_modules->topLevelItemCount() > 0;
    m_up->setEnabled(any);
    m_down->setEnabled(any);
    if (!any)
        return;
    // Up and Down work on the current item, so one is chosen whenever the page is shown.
    m_modules->setCurrentItem(m_modules->topLevelItem(0));
    m_modules->setFocus();
}

// Only the node moves; the record set keeps its order, and the hidden record number travels with
// the node. The index is -1 without a current item and 0 for the top one, and neither can move up.
void TZVEditJournalType::MoveUp()
{
    QTreeWidgetItem* node = m_modules->currentItem();
    const int index = node ? m_modules->indexOfTopLevelItem(node) : -1;
    if (index <= 0)
        return;
    m_modules->takeTopLevelItem(index);
    m_modules->insertTopLevelItem(index - 1, node);
    // Taking the node out made another one current; setting it back lets repeated clicks move the
    // same module on.
    m_modules->setCurrentItem(node);
}

void TZVEditJournalType::MoveDown()
{
    QTreeWidgetItem* node = m_modules->currentItem();
    const int index = node ? m_modules->indexOfTopLevelItem(node) : -1;
    if (index < 0 || index + 1 >= m_modules->topLevelItemCount())
        return;
    m_modules->takeTopLevelItem(index);
    // The index counts after the removal: moving A down in A, B, C leaves B, C, and inserting at 1
    // gives B, A, C.
    m_modules->insertTopLevelItem(index + 1, node);
    m_modules->setCurrentItem(node);
}

void TZVEditJournalType::Confirm()
{
    if (m_name->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (m_type->State() == DataSetState::Browse)
        m_type->Edit();
    // This only ends exec(); EditJournalType saves afterwards, so an error in saving appears when
    // the dialog is already closed.
    accept();
}

// The type goes first, because the module rows need its id, which for a new type exists only once
// SaveJournalType has returned it.
void TZVEditJournalType::Save()
{
    if (m_type->State() == DataSetState::Browse)
        m_type->Edit();
    m_type->FieldByName(kName).SetAsString(m_name->text());
    for (const auto& [field, box] : m_flags)
        m_type->FieldByName(field).SetAsBoolean(box->isChecked());
    m_type->Post();
    const int savedId = m_journalTypes.Call(m_session.ticket, SaveJournalType, *m_type);
    if (m_journalTypeId == 0)
        m_journalTypeId = savedId;
    // Gives every row defaults first; the loop over the nodes then overwrites them with what the
    // tree shows.
    for (m_moduleRows->First(); !m_moduleRows->Eof(); m_moduleRows->Next()) {
        m_moduleRows->Edit();
        m_moduleRows->FieldByName(kJournalTypeID).SetAsInteger(m_journalTypeId);
        m_moduleRows->FieldByName(kActive).SetAsBoolean(true);
        m_moduleRows->FieldByName(kSortorder).SetAsInteger(kUnplacedSortorder);
        m_moduleRows->FieldByName(kUnitPrivate).SetAsBoolean(true);
        m_moduleRows->Post();
    }
    for (int index = 0; index < m_modules->topLevelItemCount(); ++index) {
        const QTreeWidgetItem& node = *m_modules->topLevelItem(index);
        m_moduleRows->First();
        // Record numbers count from 1: a node with number 3 moved to the top goes to the first
        // row, then 2 further, and that row gets sort order 0.
        m_moduleRows->MoveBy(node.data(colRecNo, Qt::DisplayRole).toInt() - 1);
        m_moduleRows->Edit();
        m_moduleRows->FieldByName(kJournalTypeID).SetAsInteger(m_journalTypeId);
        m_moduleRows->FieldByName(kActive).SetAsBoolean(node.checkState(colActive) == Qt::Checked);
        const QVariant privacy = PrivacyOf(node);
        // Unset is stored as private, which FillModules turns back into unset while the type is
        // not unit private.
        m_moduleRows->FieldByName(kUnitPrivate).SetAsBoolean(privacy.isNull() || privacy.toBool());
        m_moduleRows->FieldByName(kSortorder).SetAsInteger(index);
        m_moduleRows->Post();
    }
    m_journalTypes.Call(m_session.ticket, SaveJournalTypeModules, *m_moduleRows);
}

// One handler covers loading, the dialog and saving. journalTypeId is written only for a new type
// and only after Save has succeeded, so on false the caller's id is unchanged.
bool EditJournalType(int& journalTypeId, const FacadeSession& session, bool isNew)
{
    try {
        TZVEditJournalType dialog(session, journalTypeId, isNew);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dialog.Save();
        if (isNew)
            journalTypeId = dialog.JournalTypeID();
        return true;
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
}

bool EditJournalType(int& journalTypeId, const TZVScopeItem& node, bool isNew)
{
    return EditJournalType(journalTypeId, {node.GetServerName(), node.GetSessionTicket()}, isNew);
}

// The ticket comes first here, but FacadeSession takes the server name first. Both are strings, so
// the compiler would accept a swap.
bool SelectJournalTypes(const QString& ticket, const QString& serverName, TNamedIds& list)
{
    const TPickerKind kind{QStringLiteral("ZVAddJournalTypes"), QObject::tr("Select casebook type"),
                           QObject::tr("&Casebook types:"), [](const FacadeSession& session) {
                               const TRemoteFacade types = CoAdminJournalType::CreateRemote(session.serverName);
                               return NamedIdsOf(*types.Call(session.ticket, GetJournalTypes), kName, kJournalTypeID);
                           }};
    return SelectItems(kind, {serverName, ticket}, list);
}

} // namespace qor
