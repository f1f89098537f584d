/*
 * Edits one address with its contact persons, codes and settings on four tab pages. LoadAddress
 * has to run first: it fetches the rows into data sets held by the frame and fills the controls
 * from them. Changes to a person go into the persons' data set at once, while the address fields,
 * codes and settings stay in their controls until SaveAddress collects them and sends the changes.
 * The handlers share the counter m_recordUpdates, which keeps the filling of a form from being
 * reported to the owner as a change.
 */
#include "ZVAddressPropFrame.h"

#include "AddressQuestions.h"
#include "AddressRegister.h"
#include "Captions.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "ImageModules.h"
#include "SelectZip.h"
#include "ZVAddressDuplicate.h"
#include "ZVAddressGroup.h"
#include "ZVAutoCorrection.h"
#include "ZVGridEditLink.h"
#include "ZVTermEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

constexpr int kAddressHelp = 111015;
constexpr int kPersonHelp = 111016;
constexpr int kCodesHelp = 111017;
constexpr int kSettingsHelp = 111018;
constexpr int kEidExistsCode = 88;
constexpr int kMaxCodeLength = 50;
// Holds the place of a person's row in m_persons, counted from 1. It goes stale when rows are
// deleted or fetched again, so RefreshPersonList has to rebuild the nodes after that.
constexpr int kRecNoRole = Qt::UserRole;

// The common pictures of a contact person.
constexpr int kActivePersonPicture = 34;
constexpr int kInactivePersonPicture = 35;

// A person is active unless its active field says otherwise.
bool IsActivePerson(const DataSet& persons)
{
    // A null active field counts as active; SaveAddress writes true into such rows, so the stored
    // value agrees with what was shown.
    const auto& active = persons.FieldByName(kActive);
    return active.IsNull() || active.AsBoolean();
}

void ShowPersonState(QTreeWidgetItem& node, bool active, const QColor& inactiveText)
{
    node.setIcon(0, ImageModule2().Common_Images16().GetIcon(active ? kActivePersonPicture : kInactivePersonPicture));
    // An invalid QVariant clears the role, so the node returns to the default text colour when the
    // person becomes active again.
    node.setData(0, Qt::ForegroundRole, active ? QVariant() : QVariant(inactiveText));
}
// Ties a value cell of the code grid to its term. The number equals kRecNoRole, but the two roles
// sit on items of different widgets.
constexpr int kTermIdRole = Qt::UserRole;
// Keeps 1 or 0 on each message type's item, because a single check box shows the receipt choice
// for whichever type is current.
constexpr int kReceiptRole = Qt::UserRole + 1;
// The usage numbers run from 0 to 7 and are also the row numbers in m_usages; SaveAddressSettings
// relies on both being the same.
constexpr int kUsageCount = 8;
constexpr int kCodeNameWidth = 150;

struct EditField {
    const char* caption;
    QLatin1StringView field;
};

// The order here is the order on the form. BuildAddressPage makes an edit for each entry and files
// it under the field name, and ShowAddress and StoreAddressRow walk those edits, so a new entry is
// loaded and saved without further code, provided the address row has that field.
constexpr EditField kAddressFields[] = {
    {"&Name:", kName},
    {"Address 1:", kAddress1},
    {"Address 2:", kAddress2},
    {"Zipcode:", kZipCode},
    {"City:", kCity},
    {"District:", kDistrict},
    {"State/Province:", kState},
    {"Country:", kCountry},
    {"&Telephone:", kPhoneNumber},
    {"Fax:", kFaxNumber},
    {"eMail:", kEmail},
    {"Homepage:", kHomePage},
    {"EID:", kEID},
};

constexpr EditField kPersonFields[] = {
    {"Na&me:", kName},  {"Title:", kTitle}, {"Phone:", kPhoneNumber}, {"Mobile phone:", kMobilePhone},
    {"Pager:", kPager}, {"eMail:", kEmail}, {"EID:", kEID},
};

// LoadAddress uses this to enable the EID and the code system and to show the settings page; a
// level other than 1 or 2 gets them disabled or hidden.
bool IsAdministrator()
{
    const int level = SessionFrameData().AdminLevel();
    return level == 1 || level == 2;
}

void SetField(DataSet& rows, const QString& field, const QVariant& value)
{
    rows.FieldByName(field).SetValue(value);
}

// Counts the frame's own moves of data into controls, so they are no edits.
class RecordUpdate {
public:
    // A counter rather than a flag, because the updates nest: LoadAddress holds one,
    // RefreshPersonList adds a second and ShowPerson a third, so the count goes 1, 2, 3 and is
    // back at 0 only when the outermost ends.
    explicit RecordUpdate(int& counter) : m_counter(counter) { ++m_counter; }
    ~RecordUpdate() { m_counter = std::max(0, m_counter - 1); }
    RecordUpdate(const RecordUpdate&) = delete;
    RecordUpdate& operator=(const RecordUpdate&) = delete;

private:
    int& m_counter;
};

// Ties the end of the wait to the scope, so the early returns and the exceptions in LoadAddress
// and SaveAddress end it too.
class WaitState {
public:
    WaitState() { SessionFrameData().BeginWait(); }
    ~WaitState() { SessionFrameData().EndWait(); }
    WaitState(const WaitState&) = delete;
    WaitState& operator=(const WaitState&) = delete;
};

} // namespace

TZVAddressPropFrame::TZVAddressPropFrame(QWidget* owner)
    : QWidget(owner), m_pages(new QTabWidget(this)), m_termEditor(std::make_unique<TZVTermEditor>())
{
    m_termEditor->SetOnGetTermInfo(&TZVAddressPropFrame::GetTermInfo);
    m_termEditor->SetOnChange([this](TZVTermEditLink*) { Edited(); });
    m_termEditor->SetOnEdited([this](TZVTermEditLink*) { Edited(); });
    setObjectName(QStringLiteral("ZVAddressPropFrame1"));
    m_pages->setObjectName(QStringLiteral("pcAddress"));
    BuildAddressPage();
    BuildPersonPage();
    BuildCodesPage();
    BuildSettingsPage();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // Connected after the pages are built, so adding the first tab does not already call the
    // owner's handler.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_onHelpContextChange)
            m_onHelpContextChange(HelpContext());
    });
}

// Members are destroyed before the QWidget base deletes its children. Without the explicit delete,
// m_termEditor would be gone while the grid and its open editors still exist.
TZVAddressPropFrame::~TZVAddressPropFrame()
{
    // The grid's editors belong to the term editor's links: the grid goes first.
    delete m_codes;
}

// Picks the editor for a cell by the term id that LoadCodeGrid put on it. Column 0 shows the
// term's name and gets no link.
TZVEditLink* TZVAddressPropFrame::CodeEditLink(const QModelIndex& index) const
{
    if (index.column() != 1)
        return nullptr;
    const int termId = index.data(kTermIdRole).toInt();
    return m_termEditor->GetTermEditLink(SessionFrameData().GetTerm(termId), termId);
}

// Fills the output arguments from the session's term; for an unknown term id they stay as the
// caller passed them.
void TZVAddressPropFrame::GetTermInfo(TZVTermEditLink*, int termId, QStringList& values, TTermRecord& term)
{
    if (TzvTerm* found = SessionFrameData().GetTerm(termId))
        TZVTermEditor::FillTermInfo(*found, values, term);
}

// Creates one edit with its label and files it in the given hash under the field name. That key is
// what the load and store loops later use to find the column, so it must be a real field of the
// row.
QLineEdit* TZVAddressPropFrame::AddEdit(QWidget* page, QFormLayout& form, const QString& caption, const QString& field,
                                        QHash<QString, QLineEdit*>& edits)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("edt") + field);
    form.addRow(caption, edit);
    edits.insert(field, edit);
    return edit;
}

void TZVAddressPropFrame::BuildAddressPage()
{
    m_pageAddress = new QWidget(m_pages);
    m_pageAddress->setObjectName(QStringLiteral("TabSheetAddress"));
    auto* form = new QFormLayout;
    for (const EditField& field : kAddressFields) {
        QLineEdit* edit = AddEdit(m_pageAddress, *form, tr(field.caption), QString(field.field), m_addressEdits);
        connect(edit, &QLineEdit::textEdited, this, [this] { Edited(); });
    }
    m_addressComment = new QPlainTextEdit(m_pageAddress);
    m_addressComment->setObjectName(QStringLiteral("memComment"));
    m_addressComment->setMaximumHeight(70);
    form->addRow(tr("Comment:"), m_addressComment);
    m_addressActive = new QCheckBox(tr("Active"), m_pageAddress);
    m_addressActive->setObjectName(QStringLiteral("cbAddressActive"));
    form->addRow(QString(), m_addressActive);
    // textChanged also fires when ShowAddress sets the text, unlike textEdited and clicked, which
    // come from the user alone. Here it is the counter tested in Edited that keeps loading from
    // looking like a change.
    connect(m_addressComment, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
    AutoCorrection().Attach(m_addressComment);
    connect(m_addressActive, &QCheckBox::clicked, this, [this] { Edited(); });
    QLineEdit* zip = m_addressEdits.value(kZipCode);
    // Marks typing by the user only; text set by the program does not emit textEdited, so showing
    // an address does not lead to a zip code lookup.
    connect(zip, &QLineEdit::textEdited, this, [this] { m_zipChanged = true; });
    connect(zip, &QLineEdit::editingFinished, this, [this] { ZipCodeLeft(); });

    m_groupLabel = new QLabel(tr("Group:"), m_pageAddress);
    m_groups = new TZVAddressGroup(m_pageAddress);
    auto* groupColumn = new QVBoxLayout;
    groupColumn->addWidget(m_groupLabel);
    groupColumn->addWidget(m_groups, 1);
    auto* layout = new QHBoxLayout(m_pageAddress);
    layout->addLayout(form, 3);
    layout->addLayout(groupColumn, 2);
    m_pages->addTab(m_pageAddress, tr("&Address"));
}

void TZVAddressPropFrame::BuildPersonPage()
{
    m_pagePerson = new QWidget(m_pages);
    m_pagePerson->setObjectName(QStringLiteral("TabSheetPerson"));
    m_personList = new QTreeWidget(m_pagePerson);
    m_personList->setObjectName(QStringLiteral("TreeListPerson"));
    m_personList->setHeaderLabels({tr("Name"), tr("Title")});
    m_personList->setRootIsDecorated(false);
    m_btnNew = new QPushButton(tr("&New"), m_pagePerson);
    m_btnNew->setObjectName(QStringLiteral("btnNew"));
    m_btnDelete = new QPushButton(tr("&Delete"), m_pagePerson);
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    m_personActive = new QCheckBox(tr("Active"), m_pagePerson);
    m_personActive->setObjectName(QStringLiteral("cbActive"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnNew);
    buttons->addWidget(m_btnDelete);
    buttons->addStretch();
    buttons->addWidget(m_personActive);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_personList, 1);
    listColumn->addLayout(buttons);

    auto* form = new QFormLayout;
    for (const EditField& field : kPersonFields) {
        QLineEdit* edit = AddEdit(m_pagePerson, *form, tr(field.caption), QString(field.field), m_personEdits);
        // Replaces the name given by AddEdit. Both pages have fields such as name and EID, and
        // without the other prefix two edits in the frame would share an object name.
        edit->setObjectName(QStringLiteral("edtPerson") + QString(field.field));
        connect(edit, &QLineEdit::textEdited, this, [this] { PersonEdited(); });
    }
    m_personComment = new QPlainTextEdit(m_pagePerson);
    m_personComment->setObjectName(QStringLiteral("memPersonComment"));
    m_personComment->setMaximumHeight(70);
    form->addRow(tr("Comment:"), m_personComment);
    connect(m_personComment, &QPlainTextEdit::textChanged, this, [this] { PersonEdited(); });
    AutoCorrection().Attach(m_personComment);

    auto* formColumn = new QVBoxLayout;
    formColumn->addLayout(form);
    formColumn->addStretch();
    auto* layout = new QHBoxLayout(m_pagePerson);
    layout->addLayout(listColumn, 2);
    layout->addLayout(formColumn, 3);
    connect(m_btnNew, &QPushButton::clicked, this, [this] { NewPerson(); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { DeletePerson(); });
    connect(m_personActive, &QCheckBox::clicked, this, [this] { PersonEdited(); });
    // The current node decides which row of m_persons the form shows. Clearing the list can leave
    // no current node, hence the test.
    connect(m_personList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node)
            ShowPerson(node->data(0, kRecNoRole).toInt());
    });
    m_pages->addTab(m_pagePerson, tr("&Person"));
}

void TZVAddressPropFrame::BuildCodesPage()
{
    m_pageCodes = new QWidget(m_pages);
    m_pageCodes->setObjectName(QStringLiteral("TabSheetCodes"));
    m_codeSysLabel = new QLabel(tr("User code system:"), m_pageCodes);
    m_codeSystems = new QComboBox(m_pageCodes);
    m_codeSystems->setObjectName(QStringLiteral("ComboBoxCodeSys"));
    m_codes = new QTableWidget(0, 2, m_pageCodes);
    m_codes->setObjectName(QStringLiteral("sgCode"));
    m_codes->setHorizontalHeaderLabels({tr("Code"), tr("Value")});
    m_codes->setColumnWidth(0, kCodeNameWidth);
    m_codes->horizontalHeader()->setStretchLastSection(true);
    m_codes->verticalHeader()->hide();
    auto* cellEditors = new TZVEditLinkDelegate(m_codes);
    cellEditors->SetMaxEditLength(kMaxCodeLength);
    cellEditors->SetOnGetEditLink([this](const QModelIndex& index) { return CodeEditLink(index); });
    m_codes->setItemDelegateForColumn(1, cellEditors);
    // A single click or a key press opens the cell's editor; the name cells in column 0 stay
    // closed because LoadCodeGrid leaves out their editable flag.
    m_codes->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto* layout = new QVBoxLayout(m_pageCodes);
    layout->addWidget(m_codeSysLabel);
    layout->addWidget(m_codeSystems);
    layout->addWidget(new QLabel(tr("Address codes:"), m_pageCodes));
    layout->addWidget(m_codes, 1);
    // activated comes from a choice by the user, so filling the box and setting its index in
    // LoadCodeSystems do not count as edits.
    connect(m_codeSystems, &QComboBox::activated, this, [this] { Edited(); });
    connect(m_codes, &QTableWidget::itemChanged, this, [this] { Edited(); });
    m_pages->addTab(m_pageCodes, tr("Codes"));
}

void TZVAddressPropFrame::BuildSettingsPage()
{
    m_pageSettings = new QWidget(m_pages);
    m_pageSettings->setObjectName(QStringLiteral("TabSheetSettings"));
    m_messageTypes = new QListWidget(m_pageSettings);
    m_messageTypes->setObjectName(QStringLiteral("clbMessageType"));
    m_usages = new QListWidget(m_pageSettings);
    m_usages->setObjectName(QStringLiteral("clbAddressUsage"));
    m_receiptWanted = new QCheckBox(tr("Receipt wanted"), m_pageSettings);
    m_receiptWanted->setObjectName(QStringLiteral("cbReceiptWanted"));
    m_receiptWanted->setEnabled(false);
    auto* types = new QVBoxLayout;
    types->addWidget(new QLabel(tr("Enabled message types:"), m_pageSettings));
    types->addWidget(m_messageTypes, 1);
    types->addWidget(m_receiptWanted);
    auto* usages = new QVBoxLayout;
    usages->addWidget(new QLabel(tr("Type of address:"), m_pageSettings));
    usages->addWidget(m_usages, 1);
    auto* layout = new QHBoxLayout(m_pageSettings);
    layout->addLayout(types);
    layout->addLayout(usages);
    for (QListWidget* list : {m_messageTypes, m_usages})
        connect(list, &QListWidget::itemChanged, this, [this] {
            // LoadAddressSettings ticks items while LoadAddress holds the counter. Without this
            // test, loading alone would set m_settingsChanged and make the next save write the
            // settings.
            if (IsRecordChange())
                return;
            m_settingsChanged = true;
            Edited();
            UpdateReceiptWanted();
        });
    connect(m_messageTypes, &QListWidget::currentItemChanged, this, [this] { UpdateReceiptWanted(); });
    connect(m_receiptWanted, &QCheckBox::toggled, this, [this](bool checked) {
        QListWidgetItem* item = m_messageTypes->currentItem();
        // UpdateReceiptWanted sets the box to match the current item, which emits toggled as well;
        // m_receiptUpdate keeps that from being written back as a choice by the user.
        if (m_receiptUpdate || !item)
            return;
        item->setData(kReceiptRole, checked ? 1 : 0);
        m_settingsChanged = true;
        Edited();
    });
    m_pages->addTab(m_pageSettings, tr("Address settings"));
}

// Follows the visible page; the address page is the fallback for whatever matches none of the
// other three.
int TZVAddressPropFrame::HelpContext() const
{
    QWidget* page = m_pages->currentWidget();
    return page == m_pagePerson     ? kPersonHelp
           : page == m_pageCodes    ? kCodesHelp
           : page == m_pageSettings ? kSettingsHelp
                                    : kAddressHelp;
}

QLineEdit* TZVAddressPropFrame::NameEdit() const
{
    return m_addressEdits.value(kName);
}

// Fills the frame for m_addressId, or for a new address when the id is 0 or less. Returns false
// after a message if the address does not come back as exactly one row; the controls are then not
// filled. Exceptions from the register calls pass through to the caller.
bool TZVAddressPropFrame::LoadAddress()
{
    m_pages->setCurrentWidget(m_pageAddress);
    const bool administrator = IsAdministrator();
    m_addressEdits.value(kEID)->setEnabled(administrator);
    m_codeSysLabel->setEnabled(administrator);
    m_codeSystems->setEnabled(administrator);
    m_pages->setTabVisible(m_pages->indexOf(m_pageSettings), administrator);
    m_settingsChanged = false;
    // Held until the method returns, since the comment, the code cells and the settings items all
    // emit change signals while they are filled.
    RecordUpdate update(m_recordUpdates);
    WaitState wait;
    if (m_addressId <= 0) {
        m_address = CallAddressRegister(AddressFacade::GetNewAddress);
        // A new address gets its row here, active by default, so that ShowAddress and
        // StoreAddressRow find a row to work on just as they do for an existing one.
        m_address->Append();
        SetField(*m_address, kActive, true);
        m_address->Post();
        m_persons = CallAddressRegister(AddressFacade::GetNewPerson);
        m_groups->SetShowFind(false);
        m_groups->SetShowAllKinds(false);
        m_groups->Rebuild();
        m_groups->FocusGroup(m_groupId);
    } else {
        m_address = CallAddressRegister(AddressFacade::GetAddress, m_addressId);
        if (m_address->RecordCount() != 1) {
            ShowAddressError(tr("Cannot find selected address"));
            return false;
        }
        m_persons = CallAddressRegister(AddressFacade::GetAddressPersons, m_addressId);
        m_groups->hide();
        m_groupLabel->hide();
        // The address page was made current at the top; a given person id moves on to the person
        // page, where RefreshPersonList selects that person.
        if (m_personId > 0)
            m_pages->setCurrentWidget(m_pagePerson);
    }
    ShowAddress();
    m_codeTerms = CallAddressRegister(AddressFacade::GetAddressCodeTerms);
    m_codeRows = CallAddressRegister(AddressFacade::GetAddressCodes, m_addressId);
    LoadCodeGrid();
    RefreshPersonList();
    LoadCodeSystems();
    LoadAddressSettings();
    return true;
}

// Relies on the cursor of m_address standing on its single row, which is so after Post as well as
// after the fetch.
void TZVAddressPropFrame::ShowAddress()
{
    for (auto edit = m_addressEdits.begin(); edit != m_addressEdits.end(); ++edit)
        edit.value()->setText(m_address->FieldByName(edit.key()).AsString());
    m_addressComment->setPlainText(AddressFieldText(*m_address, kComment));
    m_addressActive->setChecked(m_address->FieldByName(kActive).AsBoolean());
}

// Builds one grid row for each term, whether or not the address has a code for it. Stored codes
// are looked up by term id in m_codeRows, and a term without one gets an empty cell, which
// StoreCodes later reads as no code.
void TZVAddressPropFrame::LoadCodeGrid()
{
    m_codes->setRowCount(0);
    m_codes->setEnabled(!m_codeTerms->IsEmpty());
    int row = 0;
    for (m_codeTerms->First(); !m_codeTerms->Eof(); m_codeTerms->Next(), ++row) {
        const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
        m_codes->insertRow(row);
        auto* name = new QTableWidgetItem(AddressFieldText(*m_codeTerms, kTermName));
        // Enabled only: the name can be read, but neither edited nor selected.
        name->setFlags(Qt::ItemIsEnabled);
        const QString description = AddressFieldText(*m_codeTerms, kDescription);
        name->setToolTip(description.isEmpty() ? name->text() : name->text() + QStringLiteral("\r\n") + description);
        m_codes->setItem(row, 0, name);
        auto* value = new QTableWidgetItem(m_codeRows->Locate(kTermID, termId) ? AddressFieldText(*m_codeRows, kCode)
                                                                               : QString());
        value->setData(kTermIdRole, termId);
        m_codes->setItem(row, 1, value);
    }
}

void TZVAddressPropFrame::LoadCodeSystems()
{
    m_codeSystems->clear();
    // The blank entry with data 0 stands for no code system; StoreAddressRow turns it into null.
    m_codeSystems->addItem(QString(), 0);
    const auto systems = CallAddressRegister(AddressFacade::GetCodeSystems);
    for (systems->First(); !systems->Eof(); systems->Next())
        m_codeSystems->addItem(AddressFieldText(*systems, kTermName), systems->FieldByName(kTermID).AsInteger());
    const int current = m_address->FieldByName(kUserCodeSysID).AsInteger();
    int index = m_codeSystems->findData(current);
    // A stored system that is not offered any more is added, so that saving does not silently
    // replace it. With 57 stored and entries for 0, 12 and 30, findData gives -1, 57 is appended
    // as the fourth entry and index becomes 3.
    if (current > 0 && index < 0) {
        TzvTerm* term = SessionFrameData().GetTerm(current);
        m_codeSystems->addItem(term ? term->termName : QString::number(current), current);
        index = m_codeSystems->count() - 1;
    }
    m_codeSystems->setCurrentIndex(std::max(index, 0));
}

void TZVAddressPropFrame::LoadAddressSettings()
{
    m_messageTypes->clear();
    m_usages->clear();
    const auto catalogue = CallAddressRegister(AddressFacade::GetMessageTypes);
    const auto accepted = CallAddressRegister(AddressFacade::GetAddressMessageTypes, m_addressId);
    for (catalogue->First(); !catalogue->Eof(); catalogue->Next()) {
        // Inactive types are left out of the list. As SaveAddressSettings goes through the list's
        // items, rows the address already has for such types stay untouched.
        if (!catalogue->FieldByName(kActive).AsBoolean())
            continue;
        const QString type = AddressFieldText(*catalogue, kMsgType);
        auto* item = new QListWidgetItem(type, m_messageTypes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool ticked = accepted->Locate(kMsgType, type);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        // The receipt field may be read only if Locate found the row; otherwise the cursor does
        // not stand on this type.
        item->setData(kReceiptRole, ticked && accepted->FieldByName(kReceiptWanted).AsBoolean() ? 1 : 0);
    }
    const auto usages = CallAddressRegister(AddressFacade::GetAddressUsages, m_addressId);
    for (int usage = 0; usage < kUsageCount; ++usage) {
        // Added in the order 0 to 7 with none left out, because the row number is taken as the
        // usage number when saving.
        auto* item = new QListWidgetItem(GetAddressUsageCaption(usage), m_usages);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(usages->Locate(kAddressUsageID, usage) ? Qt::Checked : Qt::Unchecked);
    }
}

// Rebuilds the nodes from m_persons and numbers them anew. The person given by m_personId becomes
// current, otherwise the first one; with no persons the page is disabled except for the New
// button.
void TZVAddressPropFrame::RefreshPersonList()
{
    RecordUpdate update(m_recordUpdates);
    m_personList->clear();
    int recNo = 1;
    for (m_persons->First(); !m_persons->Eof(); m_persons->Next(), ++recNo) {
        auto* node = new QTreeWidgetItem(m_personList,
                                         {AddressFieldText(*m_persons, kName), AddressFieldText(*m_persons, kTitle)});
        node->setData(0, kRecNoRole, recNo);
        ShowPersonState(*node, IsActivePerson(*m_persons), palette().color(QPalette::Disabled, QPalette::Text));
        // Making the node current calls ShowPerson, which moves the cursor of the very set this
        // loop walks. It ends on row recNo, the one being read, so the loop goes on correctly.
        if (m_persons->FieldByName(kPersonID).AsInteger() == m_personId)
            m_personList->setCurrentItem(node);
    }
    if (!m_personList->currentItem() && m_personList->topLevelItemCount() > 0)
        m_personList->setCurrentItem(m_personList->topLevelItem(0));
    // The loop has left the cursor at the end; this puts it and the form back on the current
    // person.
    if (m_personList->currentItem())
        ShowPerson(m_personList->currentItem()->data(0, kRecNoRole).toInt());
    SetStatus();
}

// Moves the cursor to the row and fills the form. For recNo 3 it goes to the first row and then 2
// further.
void TZVAddressPropFrame::ShowPerson(int recNo)
{
    // Needed because setting the comment emits textChanged before the check box is updated.
    // PersonEdited would then write the previous person's active state into this row.
    RecordUpdate update(m_recordUpdates);
    m_persons->First();
    m_persons->MoveBy(recNo - 1);
    for (auto edit = m_personEdits.begin(); edit != m_personEdits.end(); ++edit)
        edit.value()->setText(m_persons->FieldByName(edit.key()).AsString());
    m_personComment->setPlainText(AddressFieldText(*m_persons, kComment));
    m_personActive->setChecked(IsActivePerson(*m_persons));
}

// New stays enabled in any case, as it is the way out of an empty list.
void TZVAddressPropFrame::SetStatus()
{
    const bool hasPersons = !m_persons->IsEmpty();
    for (QWidget* control : m_pagePerson->findChildren<QWidget*>())
        if (control != m_btnNew)
            control->setEnabled(hasPersons);
}

// Copies the whole person form into the row of the current node on each change, so switching to
// another person loses nothing. The server sees it only when SaveAddress runs.
void TZVAddressPropFrame::PersonEdited()
{
    QTreeWidgetItem* node = m_personList->currentItem();
    if (IsRecordChange() || !node)
        return;
    {
        RecordUpdate update(m_recordUpdates);
        m_persons->First();
        m_persons->MoveBy(node->data(0, kRecNoRole).toInt() - 1);
        m_persons->Edit();
        for (auto edit = m_personEdits.begin(); edit != m_personEdits.end(); ++edit)
            SetField(*m_persons, edit.key(), edit.value()->text());
        SetField(*m_persons, kComment, m_personComment->toPlainText());
        SetField(*m_persons, kActive, m_personActive->isChecked());
        m_persons->Post();
        node->setText(0, AddressFieldText(*m_persons, kName));
        node->setText(1, AddressFieldText(*m_persons, kTitle));
        ShowPersonState(*node, m_personActive->isChecked(), palette().color(QPalette::Disabled, QPalette::Text));
    }
    // Called after the block on purpose: while the counter is still raised, Edited would report
    // nothing.
    Edited();
}

void TZVAddressPropFrame::NewPerson()
{
    m_persons->Append();
    SetField(*m_persons, kActive, true);
    SetField(*m_persons, kName, QString());
    m_persons->Post();
    RefreshPersonList();
    // Takes the last node for the new person, which relies on the appended row coming last in
    // m_persons.
    m_personList->setCurrentItem(m_personList->topLevelItem(m_personList->topLevelItemCount() - 1));
    // The name starts out empty, and CheckPersonName refuses to save a person without one.
    m_personEdits.value(kName)->setFocus();
    Edited();
}

void TZVAddressPropFrame::DeletePerson()
{
    QTreeWidgetItem* node = m_personList->currentItem();
    if (!node)
        return;
    m_persons->First();
    m_persons->MoveBy(node->data(0, kRecNoRole).toInt() - 1);
    m_persons->Delete();
    RefreshPersonList();
    if (m_persons->IsEmpty())
        m_btnNew->setFocus();
    Edited();
}

void TZVAddressPropFrame::Edited()
{
    if (!IsRecordChange() && m_onModified)
        m_onModified();
}

// Looks up city, state and district once the user leaves a changed zip code. If the lookup is not
// confirmed, the fields keep their text.
void TZVAddressPropFrame::ZipCodeLeft()
{
    if (!m_zipChanged)
        return;
    // Cleared before the lookup opens: a dialog takes the focus from the edit, which can emit
    // editingFinished again and would start a second lookup.
    m_zipChanged = false;
    TZVSelectZip lookup(this);
    lookup.SetZipCode(m_addressEdits.value(kZipCode)->text());
    if (!lookup.Execute())
        return;
    m_addressEdits.value(kCity)->setText(lookup.City());
    m_addressEdits.value(kState)->setText(lookup.State());
    m_addressEdits.value(kDistrict)->setText(lookup.District());
    // setText does not emit textEdited, so the change has to be reported here.
    Edited();
}

// Shows the receipt choice of the current message type. The box can be used only while that type
// is ticked; for an unticked type it appears cleared, though the item keeps its value.
void TZVAddressPropFrame::UpdateReceiptWanted()
{
    m_receiptUpdate = true;
    QListWidgetItem* item = m_messageTypes->currentItem();
    const bool ticked = item && item->checkState() == Qt::Checked;
    m_receiptWanted->setEnabled(ticked);
    m_receiptWanted->setChecked(ticked && item->data(kReceiptRole).toInt() == 1);
    m_receiptUpdate = false;
}

// Finds the first person whose name is blank or only spaces and makes that node current, so the
// form already shows the person to correct. Row 3 belongs to top-level item 2.
bool TZVAddressPropFrame::CheckPersonName()
{
    int recNo = 1;
    for (m_persons->First(); !m_persons->Eof(); m_persons->Next(), ++recNo)
        if (AddressFieldText(*m_persons, kName).trimmed().isEmpty()) {
            // This moves the cursor of m_persons through ShowPerson, so the loop must not go on
            // afterwards.
            m_personList->setCurrentItem(m_personList->topLevelItem(recNo - 1));
            return false;
        }
    return true;
}

// The page comes first, so that the control is visible when it gets the focus.
void TZVAddressPropFrame::FocusPage(QWidget* page, QWidget* control)
{
    m_pages->setCurrentWidget(page);
    control->setFocus();
}

void TZVAddressPropFrame::StoreAddressRow()
{
    m_address->First();
    m_address->Edit();
    for (auto edit = m_addressEdits.begin(); edit != m_addressEdits.end(); ++edit)
        SetField(*m_address, edit.key(), edit.value()->text());
    // The loop has just written an empty text; an empty EID is to be stored as null.
    if (m_addressEdits.value(kEID)->text().isEmpty())
        SetField(*m_address, kEID, QVariant());
    const int codeSystem = m_codeSystems->currentData().toInt();
    SetField(*m_address, kUserCodeSysID, codeSystem > 0 ? QVariant(codeSystem) : QVariant());
    SetField(*m_address, kComment, m_addressComment->toPlainText());
    SetField(*m_address, kActive, m_addressActive->isChecked());
    m_address->Post();
}

// Returns true if nothing similar is found or the user accepts the dialog; false makes SaveAddress
// stop before anything is written.
bool TZVAddressPropFrame::ConfirmDuplicates()
{
    const auto text = [this](QLatin1StringView field) { return m_addressEdits.value(field)->text(); };
    auto similar = CallAddressRegister(AddressFacade::FindSimilarAddresses, text(kName), text(kAddress1), text(kAddress2),
                                       text(kPhoneNumber));
    if (similar->IsEmpty())
        return true;
    TZVAddressDuplicate dialog(this);
    dialog.SetDataSet(*similar);
    return dialog.exec() == QDialog::Accepted;
}

// Returns the address id, or -1 if a check fails, the user declines or the EID is already in use.
// The address is written first because persons, group, codes and settings need its id. These are
// separate calls, so an exception in a later one leaves the earlier ones written.
int TZVAddressPropFrame::SaveAddress()
{
    // The cell being edited keeps its text.
    if (QWidget* editor = m_codes->focusWidget(); editor && editor != m_codes)
        m_codes->setFocus();
    StoreAddressRow();
    if (NameEdit()->text().trimmed().isEmpty()) {
        ShowAddressWarning(tr("Addressname is missing"));
        FocusPage(m_pageAddress, NameEdit());
        return -1;
    }
    if (!CheckPersonName()) {
        ShowAddressWarning(tr("Name of person is missing"));
        FocusPage(m_pagePerson, m_personEdits.value(kName));
        return -1;
    }
    // Remembered now, because m_addressId is replaced below and the group step still has to know.
    const bool newAddress = m_addressId <= 0;
    if (newAddress && !ConfirmDuplicates())
        return -1;

    WaitState wait;
    int addressId = 0;
    try {
        // An unchanged row sends no delta, and the server names no address then.
        const int written = CallAddressRegister(AddressFacade::SaveAddress, FacadeDelta(*m_address));
        addressId = written > 0 ? written : m_addressId;
    } catch (const EOleException& error) {
        // Only the duplicate EID is handled here, since the user can correct it in the form; other
        // errors go on to the caller.
        if (FacadeErrorCode(error.ErrorCode()) != kEidExistsCode)
            throw;
        ShowAddressError(tr("Incorrect EID. Stated EID already exits."));
        FocusPage(m_pageAddress, m_addressEdits.value(kEID));
        return -1;
    }
    // A later save of this editor changes the address written now.
    m_addressId = addressId;
    // Fetched again so that the next save compares against the row as it is now stored.
    m_address = CallAddressRegister(AddressFacade::GetAddress, addressId);

    // Persons entered for a new address have no address id until now, so it is set in each row
    // before the changes are sent.
    for (m_persons->First(); !m_persons->Eof(); m_persons->Next()) {
        m_persons->Edit();
        if (m_persons->FieldByName(kActive).IsNull())
            SetField(*m_persons, kActive, true);
        SetField(*m_persons, kAddressID, addressId);
        m_persons->Post();
    }
    CallAddressRegister(AddressFacade::SavePersons, FacadeDelta(*m_persons));
    m_persons = CallAddressRegister(AddressFacade::GetAddressPersons, addressId);
    if (newAddress && m_groups->FocusedGroupID() > 0)
        CallAddressRegister(AddressFacade::AddToGroup, m_groups->FocusedGroupID(), addressId);
    StoreCodes(addressId);
    SaveAddressSettings(addressId);
    // The persons were fetched again and may come in another order, so the record numbers on the
    // old nodes can no longer be used.
    RefreshPersonList();
    return addressId;
}

// Compares each grid row with m_codeRows: a blank cell deletes the stored code or does nothing, a
// filled one edits the stored row or appends one. The changes go out in one call, and the rows are
// then fetched again as the basis for the next save.
void TZVAddressPropFrame::StoreCodes(int addressId)
{
    for (int row = 0; row < m_codes->rowCount(); ++row) {
        const QTableWidgetItem* cell = m_codes->item(row, 1);
        const int termId = cell->data(kTermIdRole).toInt();
        const bool stored = m_codeRows->Locate(kTermID, termId);
        if (cell->text().trimmed().isEmpty()) {
            if (stored)
                m_codeRows->Delete();
            continue;
        }
        if (stored)
            m_codeRows->Edit();
        else
            m_codeRows->Append();
        SetField(*m_codeRows, kAddressID, addressId);
        SetField(*m_codeRows, kTermID, termId);
        SetField(*m_codeRows, kCode, cell->text());
        m_codeRows->Post();
    }
    CallAddressRegister(AddressFacade::SaveAddressCodes, FacadeDelta(*m_codeRows));
    m_codeRows = CallAddressRegister(AddressFacade::GetAddressCodes, addressId);
}

void TZVAddressPropFrame::SaveAddressSettings(int addressId)
{
    // Without a change there is nothing to write, and the stored settings are not even fetched.
    if (!m_settingsChanged)
        return;
    // Fetched anew, because LoadAddressSettings keeps no data set; the ticks are compared with
    // what is stored at this moment.
    auto types = CallAddressRegister(AddressFacade::GetAddressMessageTypes, addressId);
    for (int index = 0; index < m_messageTypes->count(); ++index) {
        const QListWidgetItem* item = m_messageTypes->item(index);
        const bool stored = types->Locate(kMsgType, item->text());
        if (item->checkState() != Qt::Checked) {
            if (stored)
                types->Delete();
            continue;
        }
        if (stored)
            types->Edit();
        else
            types->Append();
        SetField(*types, kMsgType, item->text());
        SetField(*types, kAddressID, addressId);
        SetField(*types, kReceiptWanted, item->data(kReceiptRole).toInt() == 1);
        types->Post();
    }
    CallAddressRegister(AddressFacade::SaveAddressMessageTypes, FacadeDelta(*types));
    const auto usages = CallAddressRegister(AddressFacade::GetAddressUsages, addressId);
    for (int usage = 0; usage < m_usages->count(); ++usage) {
        const bool ticked = m_usages->item(usage)->checkState() == Qt::Checked;
        const bool stored = usages->Locate(kAddressUsageID, usage);
        // Usages are written one by one, and only where tick and store differ. With 0 and 2 stored
        // and 2 and 5 ticked, 0 is removed, 5 is added and 2 causes no call.
        if (ticked && !stored)
            CallAddressRegister(AddressFacade::AddAddressUsage, addressId, usage, true);
        else if (!ticked && stored)
            CallAddressRegister(AddressFacade::RemoveAddressUsage, addressId, usage);
    }
    // Reached only if the calls above did not throw, so after a failure the next save tries the
    // settings again.
    m_settingsChanged = false;
}

} // namespace qor
