/*
 * Runs the dialog in which a receiver address is picked. The list frame owns the tree, the search
 * and most actions; this form places those actions on its tool bar, shows the focused address in
 * detail labels and opens the editor. The frame reports focus changes and picks through callbacks
 * set in the constructor, and is initialized on the first show only. Every way of closing passes
 * through done, which decides whether a selection counts.
 */
#include "ZVAddressFormList.h"

#include "AddressRegister.h"
#include "DataSet.h"
#include "FrameDataWaitScope.h"
#include "ZVAddressFormEdit.h"
#include "ZVAddressListFrame.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

constexpr int kHelpContext = 111010;

// One row of the detail area: the caption to translate, the object name of the value label and the
// record field it shows.
struct DetailField {
    const char* caption;
    const char* label;
    QLatin1StringView field;
};

constexpr DetailField kDetails[] = {
    {"Name:", "lblName", kName},
    {"Address 1:", "lblAddress1", kAddress1},
    {"Address 2:", "lblAddress2", kAddress2},
    {"Zipcode:", "lblZipcode", kZipCode},
    {"City:", "lblCity", kCity},
    {"Phone:", "lblPhoneNumber", kPhoneNumber},
    {"Fax:", "lblFaxNumber", kFaxNumber},
    {"eMail:", "lblEmail", kEmail},
};

// The field of a one-row cache, filled by the read when it holds another record or none.
QString CachedField(std::unique_ptr<DataSet>& cache, const QString& keyField, int id, const QString& fieldName,
                    const std::function<std::unique_ptr<DataSet>()>& read)
{
    // A cache without a row has no id to compare, so it is dropped first; an id without a record
    // is therefore read again on each call. Asking for two fields of id 7 reads once, and asking
    // for id 8 next replaces the record.
    if (cache && (cache->IsEmpty() || cache->FieldByName(keyField).AsInteger() != id))
        cache.reset();
    if (!cache)
        cache = read();
    // Anything but exactly one row yields an empty text, so an id without a record does not reach
    // FieldByName.
    return cache->RecordCount() == 1 ? cache->FieldByName(fieldName).AsString() : QString();
}

} // namespace

TZVAddressFormList::TZVAddressFormList(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVAddressFormList")), m_list(new TZVAddressListFrame(this))
{
    setWindowTitle(tr("Addresslist"));
    SetHelpContext(kHelpContext);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* btnNew = new QPushButton(tr("&New"), toolBar);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    m_btnEdit = new QPushButton(tr("&Edit"), toolBar);
    m_btnEdit->setObjectName(QStringLiteral("btnEdit"));
    toolBar->addWidget(btnNew);
    toolBar->addWidget(m_btnEdit);
    // The frame's own actions are shared here, so the enabling done in its UpdateActions shows on
    // the tool bar without further code.
    toolBar->addAction(m_list->ActionDeleteAddress());
    auto* options = new QMenu(this);
    options->setObjectName(QStringLiteral("pmSearchOptions"));
    options->addActions({m_list->ActionSOStandard(), m_list->ActionSOFullText(), m_list->ActionGuthMatch()});
    options->addSeparator();
    options->addAction(m_list->ActionShowInactive());
    auto* btnOptions = new QToolButton(toolBar);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    btnOptions->setText(tr("&Alternatives"));
    btnOptions->setMenu(options);
    btnOptions->setPopupMode(QToolButton::InstantPopup);
    toolBar->addWidget(btnOptions);
    toolBar->addSeparator();
    toolBar->addAction(m_list->ActionAddToGroup());
    toolBar->addAction(m_list->ActionRemoveFromGroup());

    auto* details = new QFormLayout;
    // Labels are appended in the order of kDetails; AddressChanged relies on equal indexes in
    // both.
    for (const DetailField& detail : kDetails) {
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(detail.label));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addRow(tr(detail.caption), value);
        m_values.append(value);
    }
    auto* btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* btnHelp = new QPushButton(tr("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(details, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    resize(820, 600);

    // A double click or the Enter key in the list picks just as OK does.
    m_list->OnSelect = [this] {
        TakeSelection();
        accept();
    };
    m_list->OnAddressChange = [this](int addressId, int) { AddressChanged(addressId); };
    connect(btnNew, &QPushButton::clicked, this, [this] { EditAddress(true); });
    connect(m_btnEdit, &QPushButton::clicked, this, [this] { EditAddress(false); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        TakeSelection();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

// Defined here, where DataSet is a complete type, because the unique_ptr members must be able to
// delete it.
TZVAddressFormList::~TZVAddressFormList() = default;

void TZVAddressFormList::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // Loading waits for the first show, which gives the caller time to set the filters. A later
    // show keeps the list as it is and ignores filters changed since.
    if (m_list->IsInitialized())
        return;
    // Both filters must be set before Initialize, which decides from the ids whether the filter
    // bar is visible and fills the first list with them.
    m_list->SetFilterAddressIDs(m_filterAddressIds);
    m_list->SetFilterCaption(m_filterCaption);
    m_list->Initialize();
    if (m_list->AddressTree()->topLevelItemCount() > 0)
        m_list->AddressTree()->setFocus();
    AddressChanged(m_list->GetFocusedAddressID());
}

void TZVAddressFormList::done(int result)
{
    // Accepting and rejecting both end here, so the search option and the group are stored after
    // Cancel too. It also stops the pending change timer.
    m_list->SaveState();
    // Nothing focused is no choice, whichever way the dialog was closed.
    TZVStoredPosForm::done(result == Accepted && m_selectedAddressId < 0 ? Rejected : result);
}

// Copies the ids out of the tree so that they stay readable after closing. The person id is -1
// when an address row itself is focused.
void TZVAddressFormList::TakeSelection()
{
    m_selectedAddressId = m_list->GetFocusedAddressID();
    m_selectedPersonId = m_list->GetFocusedPersonID();
}

void TZVAddressFormList::AddressChanged(int addressId)
{
    m_btnEdit->setEnabled(addressId > 0);
    const TFrameDataWaitScope wait;
    const auto address = CallAddressRegister(AddressFacade::GetAddress, addressId);
    // Each label takes the field at its own index in kDetails.
    for (qsizetype index = 0; index < m_values.size(); ++index)
        m_values[index]->setText(AddressFieldText(*address, kDetails[index].field));
}

void TZVAddressFormList::EditAddress(bool newAddress)
{
    TZVAddressFormEdit dialog(this);
    // Id 0 makes the editor start a new address; the focused group and person are passed in both
    // cases.
    dialog.SetAddressID(newAddress ? 0 : m_list->GetFocusedAddressID());
    dialog.SetGroupID(m_list->GetFocusedGroupID());
    dialog.SetPersonID(m_list->GetFocusedPersonID());
    // The editor is not shown when the address could not be loaded, and the list is read again
    // only after a save.
    if (dialog.Initialize() && dialog.exec() == QDialog::Accepted)
        m_list->RefreshList();
    m_list->AddressTree()->setFocus();
}

// Keeps the last record read, so several fields of one address cost one call. While the same id is
// asked for, the answers come from that first read.
QString TZVAddressFormList::GetAddressField(int addressId, const QString& fieldName)
{
    return CachedField(m_address, kAddressID, addressId, fieldName,
                       [addressId] { return CallAddressRegister(AddressFacade::GetAddress, addressId); });
}

// Works like GetAddressField but with a cache of its own, so alternating between an address and
// its person does not make them evict each other.
QString TZVAddressFormList::GetPersonField(int personId, const QString& fieldName)
{
    return CachedField(m_person, kPersonID, personId, fieldName,
                       [personId] { return CallAddressRegister(AddressFacade::GetPerson, personId); });
}

} // namespace qor
