/*
 * Collects what a new user needs on seven pages and writes it to the server when OK is pressed.
 * The constructor builds the controls and Load fills them, so both come before exec. Taking over
 * an existing user ticks that user's units and access levels and all settings rows, while
 * m_copyUserId and m_copyUnitId remember the source. Each ticked row carries its id or path in
 * Qt::UserRole, from where it is read back at the end. OkClick validates two pages, then Save
 * stores the record first, because the codes and the closing set-up call need its id.
 */
#include "NewUserWizard.h"

#include "AdminAccessLevelFacade.h"
#include "AdminImages.h"
#include "AdminUnitFacade.h"
#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "AutoCorrectionRegister.h"
#include "CopiedSettings.h"
#include "DialogButtons.h"
#include "FrameEditUser.h"
#include "FrameEditUserCode.h"
#include "MessageDialogs.h"
#include "OrganisationFacades.h"
#include "QorAdminUtils.h"
#include "QorData.h"
#include "SnapinImages.h"
#include "ZVRegImport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qor {

namespace {

constexpr int kExtraHeight = 18;
constexpr int kUsersImage = 4; // the picture of the "Users" node

// The list starts as a child of the given parent; NewPage later moves it into its page.
QListWidget* NewCheckList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

void AddCheckRow(QListWidget& list, const QString& text, const QVariant& data)
{
    // Handing the list to the item's constructor appends the row and gives the list ownership, so
    // nothing here deletes it. The check state is set explicitly because an item without one shows
    // no check box.
    auto* row = new QListWidgetItem(text, &list);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
    row->setData(Qt::UserRole, data);
}

// Checks exactly the rows whose id is among the dataset's values of idField.
void CheckRowsOf(QListWidget& list, DataSet& rows, const QString& idField)
{
    // The ids are gathered in one pass before the rows are touched. With 3 and 7 in the dataset, a
    // list holding 1, 3 and 7 ends with 3 and 7 checked and 1 cleared, whatever was ticked before.
    // An empty dataset clears the whole list.
    QList<int> ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        ids << rows.FieldByName(idField).AsInteger();
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setCheckState(ids.contains(list.item(i)->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
}

void CheckAll(QListWidget& list, Qt::CheckState state)
{
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setCheckState(state);
}

QList<int> CheckedIds(const QListWidget& list)
{
    // The ids come in list order; with nothing ticked the result is empty.
    QList<int> ids;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->checkState() == Qt::Checked)
            ids << list.item(i)->data(Qt::UserRole).toInt();
    }
    return ids;
}

// A page: the bold heading above its content.
QWidget* NewPage(const QString& heading, QWidget* content, const QString& hint = QString())
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The title is created before the content moves in, which makes it the first label of the
    // page. The tests find the heading that way.
    auto* title = new QLabel(heading, page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    if (!hint.isEmpty())
        layout->addWidget(new QLabel(hint, page));
    // The page takes the content over, and the stacked widget later takes the page, so the whole
    // tree is deleted with the wizard.
    content->setParent(page);
    layout->addWidget(content, 1);
    return page;
}

// The substitute as stored: CR LF line breaks, without one final line break.
QString StoredSubstitute(QString text)
{
    // CR LF pairs are reduced to LF first; replacing LF directly would turn them into CR CR LF.
    // Only one final break goes: "a", LF, "b", LF, LF is stored as "a", CR LF, "b", CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A server call of a control's event: its failure is shown, the wizard stays as it is.
void ShowingFailures(const std::function<void()>& action)
{
    // The exception is caught here because Qt does not support exceptions passing from a slot
    // through its event loop.
    try {
        action();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

bool HasKey(const QTableWidget& editor, const QString& key)
{
    // findItems searches both columns, so a hit among the values has to be ruled out. The whole
    // text must match: "bp" does not find "bp2".
    const QList<QTableWidgetItem*> cells = editor.findItems(key, Qt::MatchExactly);
    return std::ranges::any_of(cells, [](const QTableWidgetItem* cell) { return cell->column() == 0; });
}

} // namespace

// Built on first use and shared by later calls. The order here is the row order of the settings
// page. The path travels with its row and comes back out in CopiedSettings, so a caption can
// change without affecting what is copied.
const QList<TZVNewUserWizard::SettingsRow>& TZVNewUserWizard::SettingsRows()
{
    static const QList<SettingsRow> rows = {
        {QStringLiteral("Framset settings"), QStringLiteral("dbUser\\Frameset")},
        {QStringLiteral("My work overviews"), QStringLiteral("dbUser\\MyWorkOverView")},
        {QStringLiteral("Casebook overviews"), QStringLiteral("dbUser\\JournalOverView")},
        {QStringLiteral("Patient admin overviews"), QStringLiteral("dbUser\\PatAdminOverView")},
        {QStringLiteral("Macro"), QStringLiteral("dbUserCommandList")},
        {QStringLiteral("Toolbar settings"), QStringLiteral("dbUserDesktop")},
        {QStringLiteral("Module specific settings"), QStringLiteral("dbUser\\Module\\")},
    };
    return rows;
}

// The signals are connected near the end, after the initial states are set, so building the
// controls runs none of the handlers and fetches no users.
TZVNewUserWizard::TZVNewUserWizard(const QString& ticket, const QString& serverName, QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("ZVNewUserWizard")), m_ticket(ticket), m_serverName(serverName),
      m_pages(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("New user "));
    m_pages->setObjectName(QStringLiteral("pcWizard"));

    auto* welcome = new QWidget;
    auto* welcomeLayout = new QVBoxLayout(welcome);
    auto* hint = new QLabel(
        QStringLiteral(
            "If you want to copy setting from a existing user, please select user in the list beneath and click Copy."),
        welcome);
    hint->setWordWrap(true);
    rbNewEmpty = new QRadioButton(QStringLiteral("New empty user"), welcome);
    rbNewEmpty->setObjectName(QStringLiteral("rbNewEmpty"));
    rbNewEmpty->setChecked(true);
    rbCopyUser = new QRadioButton(QStringLiteral("New user, copy settings from selected user"), welcome);
    rbCopyUser->setObjectName(QStringLiteral("rbCopyUser"));
    cmbUnit = new QComboBox(welcome);
    cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    lbUser = new QListWidget(welcome);
    lbUser->setObjectName(QStringLiteral("lbUser"));
    btnCopyUser = new QPushButton(QStringLiteral("Copy"), welcome);
    btnCopyUser->setObjectName(QStringLiteral("btnCopyUser"));
    lblCopyByUser = new QLabel(welcome);
    lblCopyByUser->setObjectName(QStringLiteral("lblCopyByUser"));
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(QStringLiteral("Units:"), welcome));
    unitRow->addWidget(cmbUnit, 1);
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(btnCopyUser);
    copyRow->addWidget(lblCopyByUser, 1);
    for (QWidget* widget : {static_cast<QWidget*>(hint), static_cast<QWidget*>(rbNewEmpty), static_cast<QWidget*>(rbCopyUser)})
        welcomeLayout->addWidget(widget);
    welcomeLayout->addLayout(unitRow);
    welcomeLayout->addWidget(lbUser, 1);
    welcomeLayout->addLayout(copyRow);

    // Both frames need the server name and ticket before Load calls LoadUser and LoadCodes on
    // them.
    m_userFrame = new TZVFrameEditUser;
    m_userFrame->ServerName = serverName;
    m_userFrame->SessionTicket = ticket;
    m_codeFrame = new TZVFrameEditUserCode;
    m_codeFrame->ServerName = serverName;
    m_codeFrame->SessionTicket = ticket;
    clbUnit = NewCheckList(this, "clbUnit");
    clbAccLevel = NewCheckList(this, "clbAccLevel");
    clbSettings = NewCheckList(this, "clbSettings");
    // Settings can be ticked only while there is a source user: LoadCopySource enables the list
    // and ResetCopy disables it again.
    clbSettings->setEnabled(false);

    auto* autoCorrection = new QWidget;
    auto* autoCorrectionLayout = new QVBoxLayout(autoCorrection);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(new QLabel(QStringLiteral("Import from file"), autoCorrection));
    auto* selectFile = new QPushButton(QStringLiteral("Select file..."), autoCorrection);
    selectFile->setObjectName(QStringLiteral("btnAutoCorr"));
    importRow->addWidget(selectFile);
    importRow->addStretch(1);
    VLEditor = new QTableWidget(1, 2, autoCorrection);
    VLEditor->setObjectName(QStringLiteral("VLEditor"));
    VLEditor->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    VLEditor->horizontalHeader()->setStretchLastSection(true);
    autoCorrectionLayout->addLayout(importRow);
    autoCorrectionLayout->addWidget(VLEditor, 1);

    // The order of these calls is the page numbering. OkClick jumps to 2 for the user properties
    // and to 3 for the codes, so a page inserted before them would shift both numbers.
    m_pages->addWidget(NewPage(QStringLiteral("Welcome to New User Wizard"), welcome));
    m_pages->addWidget(NewPage(QStringLiteral("User properties"), m_userFrame));
    m_pages->addWidget(NewPage(QStringLiteral("User codes"), m_codeFrame));
    m_pages->addWidget(NewPage(QStringLiteral("Units"), clbUnit, QStringLiteral("Select available units.")));
    m_pages->addWidget(NewPage(QStringLiteral("Accesslevels"), clbAccLevel, QStringLiteral("Select available accesslevels.")));
    m_pages->addWidget(NewPage(QStringLiteral("Settings"), clbSettings, QStringLiteral("Select settings to be copied")));
    m_pages->addWidget(NewPage(QStringLiteral("Auto correction"), autoCorrection));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgWizard"));
    picture->setFixedWidth(120);
    TSnapinImages images;
    FillAdminImages(images);
    picture->setPixmap(images.Icon(kUsersImage).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_back = new QPushButton(QStringLiteral("< &Back"), this);
    m_back->setObjectName(QStringLiteral("btnBack"));
    m_next = new QPushButton(QStringLiteral("&Next >"), this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    // Enter is meant to move on a page rather than finish the wizard, so OK gives up the default
    // role below.
    m_next->setDefault(true);
    buttons.ok->setDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_back);
    bottom->addWidget(m_next);
    bottom->addWidget(buttons.box);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    for (const SettingsRow& row : SettingsRows())
        AddCheckRow(*clbSettings, row.caption, row.path);

    connect(m_back, &QPushButton::clicked, this, [this] { Back(); });
    connect(m_next, &QPushButton::clicked, this, [this] { Next(); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OkClick(); });
    // One signal covers both radio buttons. As siblings they exclude each other, so choosing the
    // copy mode switches rbNewEmpty off and toggles it too; rbCopyUser already has its new state
    // by then.
    connect(rbNewEmpty, &QRadioButton::toggled, this, [this] { CopyModeChanged(); });
    connect(cmbUnit, &QComboBox::currentIndexChanged, this, [this] { ShowingFailures([this] { UnitChanged(); }); });
    connect(lbUser, &QListWidget::itemSelectionChanged, this, [this] { UpdateCopyButton(); });
    connect(btnCopyUser, &QPushButton::clicked, this, [this] { ShowingFailures([this] { CopyClick(); }); });
    connect(selectFile, &QPushButton::clicked, this, [this] { SelectFileClick(); });

    resize(width(), height() + kExtraHeight);
    UpdateCopyControls();
    // m_currentPage starts at 0, so this first step lands on page 1 and sets the Back and Next
    // buttons for it.
    Next();
}

int TZVNewUserWizard::PageCount() const
{
    return m_pages->count();
}

// To be called once: the unit and access level rows are appended without clearing, so a second
// call would double them. UserID 0 in both frames stands for a user not yet stored.
void TZVNewUserWizard::Load()
{
    LoadUnits();
    m_userFrame->UserID = 0;
    m_userFrame->LoadUser();
    m_codeFrame->UserID = 0;
    m_codeFrame->LoadCodes();
    LoadAccessLevels();
}

void TZVNewUserWizard::LoadUnits()
{
    const FacadeDataSet units = CoAdminUnit::CreateRemote(m_serverName).Call(m_ticket, AdminUnitFacade::GetUnits);
    // The first item added to an empty combo box becomes current and would emit
    // currentIndexChanged, fetching users in the middle of the loop. With the signal blocked,
    // UnitChanged is called once below, when the units are complete.
    const QSignalBlocker blocker(cmbUnit);
    for (units->First(); !units->Eof(); units->Next()) {
        const QString name = units->FieldByName(AdminUnitFacade::Fields::kName).AsString();
        const int unitId = units->FieldByName(AdminUnitFacade::Fields::kUnitID).AsInteger();
        cmbUnit->addItem(name, unitId);
        AddCheckRow(*clbUnit, name, unitId);
    }
    // Without units the index is -1 and lbUser stays empty, so there is nobody to copy from.
    cmbUnit->setCurrentIndex(cmbUnit->count() > 0 ? 0 : -1);
    if (cmbUnit->count() > 0)
        UnitChanged();
}

void TZVNewUserWizard::LoadAccessLevels()
{
    const FacadeDataSet levels =
        CoAdminAccessLevel::CreateRemote(m_serverName).Call(m_ticket, AdminAccessLevelFacade::GetAccessLevels);
    for (levels->First(); !levels->Eof(); levels->Next())
        AddCheckRow(*clbAccLevel, levels->FieldByName(AdminAccessLevelFacade::Fields::kName).AsString(),
                    levels->FieldByName(AdminAccessLevelFacade::Fields::kAccessLevelID).AsInteger());
}

void TZVNewUserWizard::ShowPage(int page)
{
    // Pages count from 1 here but from 0 in the stacked widget: page 3 is index 2. Back is off on
    // page 1, Next on the last page.
    m_currentPage = page;
    m_pages->setCurrentIndex(page - 1);
    m_back->setEnabled(m_currentPage > 1);
    m_next->setEnabled(m_currentPage < PageCount());
}

void TZVNewUserWizard::Next()
{
    // On the last page the step stays put: from 7, min(8, 7) is 7.
    ShowPage(std::min(m_currentPage + 1, PageCount()));
}

void TZVNewUserWizard::Back()
{
    ShowPage(std::max(m_currentPage - 1, 1));
}

void TZVNewUserWizard::CopyModeChanged()
{
    UpdateCopyControls();
    // Returning to the empty user drops the source and the ticks. Switching to the copy mode
    // changes no ticks until Copy is clicked.
    if (!rbCopyUser->isChecked())
        ResetCopy();
}

void TZVNewUserWizard::UpdateCopyControls()
{
    const bool copying = rbCopyUser->isChecked();
    cmbUnit->setEnabled(copying);
    lbUser->setEnabled(copying);
    UpdateCopyButton();
}

void TZVNewUserWizard::UpdateCopyButton()
{
    // The current item of a list need not be selected, so both are tested.
    btnCopyUser->setEnabled(rbCopyUser->isChecked() && lbUser->currentItem() && lbUser->currentItem()->isSelected());
}

void TZVNewUserWizard::UnitChanged()
{
    // Emptied before the server call, so the former unit's users are gone even if the call fails.
    lbUser->clear();
    if (cmbUnit->currentIndex() >= 0) {
        const FacadeDataSet users =
            CoAdminUser::CreateRemote(m_serverName).Call(m_ticket, AdminUserFacade::GetUnitUsers, cmbUnit->currentData().toInt());
        for (users->First(); !users->Eof(); users->Next()) {
            auto* row = new QListWidgetItem(users->FieldByName(AdminUserFacade::Fields::kName).AsString(), lbUser);
            row->setData(Qt::UserRole, users->FieldByName(AdminUserFacade::Fields::kUserID).AsInteger());
        }
    }
    lbUser->setCurrentItem(nullptr);
    // Clearing the list drops the selection without a signal, so UpdateCopyButton does not run by
    // itself. Without this line the button would stay enabled from a selection in the former unit.
    btnCopyUser->setEnabled(false);
}

void TZVNewUserWizard::CopyClick()
{
    QListWidgetItem* user = lbUser->currentItem();
    if (!user || !user->isSelected() || cmbUnit->currentIndex() < 0)
        return;
    // A unit id above 0 means a source was taken over before; 0 at the start and -1 after
    // ResetCopy both skip the question. Any answer but Yes keeps the earlier source and its ticks.
    if (m_copyUnitId > 0 && ShowMessageDlg(QStringLiteral("Do you want to overwrite previous select copy ?"),
                                           MsgDlgType::mtWarning, mbYesNo) != mrYes)
        return;
    m_copyUnitId = cmbUnit->currentData().toInt();
    m_copyUserId = user->data(Qt::UserRole).toInt();
    lblCopyByUser->setText(user->text());
    LoadCopySource(m_copyUserId);
}

void TZVNewUserWizard::ResetCopy()
{
    m_copyUnitId = -1;
    m_copyUserId = -1;
    lblCopyByUser->clear();
    // Ticks set by hand go too, as a row does not record where its tick came from.
    for (QListWidget* list : {clbUnit, clbAccLevel, clbSettings})
        CheckAll(*list, Qt::Unchecked);
    clbSettings->setEnabled(false);
}

void TZVNewUserWizard::LoadCopySource(int userId)
{
    clbSettings->setEnabled(true);
    CheckAll(*clbSettings, Qt::Checked);
    // The source's units replace the present ticks, including those set by hand. The returned
    // dataset is a temporary that lives until the statement ends, which is long enough for
    // CheckRowsOf.
    CheckRowsOf(*clbUnit, *CoAdminUnit::CreateRemote(m_serverName).Call(m_ticket, AdminUnitFacade::GetUserUnits, userId),
                AdminUnitFacade::Fields::kUnitID);
    CheckRowsOf(
        *clbAccLevel,
        *CoAdminAccessLevel::CreateRemote(m_serverName).Call(m_ticket, AdminAccessLevelFacade::GetUserAccessLevels, userId),
        AdminAccessLevelFacade::Fields::kAccessLevelID);
}

void TZVNewUserWizard::ImportAutoCorrections(const TRegisterItem& item)
{
    for (const TAutoCorrection& entry : AutoCorrectionsOf(item)) {
        // A key already in the table keeps its value. Rows are added one by one, so a key repeated
        // within the same register is also taken only once, with its first substitute.
        if (HasKey(*VLEditor, entry.keySequence))
            continue;
        const int row = VLEditor->rowCount();
        VLEditor->insertRow(row);
        VLEditor->setItem(row, 0, new QTableWidgetItem(entry.keySequence));
        VLEditor->setItem(row, 1, new QTableWidgetItem(entry.substitute));
    }
}

void TZVNewUserWizard::SelectFileClick()
{
    TZVRegImport dialog(this);
    dialog.SetAllowedRegisters(RegisterCodeSet({kAutoCorrectionRegister}));
    dialog.SetSingleSelect(true);
    dialog.SetOnRegisterCaption(
        [](const TRegisterItem& item, QString& caption) { caption = AutoCorrectionRegisterCaption(item); });
    // The handlers are set before exec, which returns only when the dialog closes.
    dialog.SetOnImportRegister([this](const TRegisterItem& item) { ImportAutoCorrections(item); });
    dialog.exec();
}

QCborArray TZVNewUserWizard::CopiedSettings() const
{
    // No source means no settings: the id is -1 until Copy is clicked and again after ResetCopy.
    if (m_copyUserId <= 0)
        return QCborArray();
    QStringList paths;
    for (int i = 0; i < clbSettings->count(); ++i) {
        if (clbSettings->item(i)->checkState() == Qt::Checked)
            paths << clbSettings->item(i)->data(Qt::UserRole).toString();
    }
    // The page held only paths. The settings themselves are read now, at OK, so changes the source
    // made after the Copy click are included.
    TUserRec source;
    source.server = m_serverName;
    source.ticket = m_ticket;
    source.userId = m_copyUserId;
    return CopiedSettingsBranches(source, paths);
}

QCborArray TZVNewUserWizard::AutoCorrectionEntries() const
{
    QCborArray entries;
    for (int row = 0; row < VLEditor->rowCount(); ++row) {
        const QTableWidgetItem* key = VLEditor->item(row, 0);
        const QTableWidgetItem* value = VLEditor->item(row, 1);
        // A cell never filled has no item and gives null, so the pointers are tested before the
        // texts. Rows with only a key or only a value are left out.
        if (key && value && !key->text().isEmpty() && !value->text().isEmpty())
            entries.append(QCborArray{key->text(), StoredSubstitute(value->text())});
    }
    return entries;
}

void TZVNewUserWizard::OkClick()
{
    try {
        // A page that does not validate is brought to the front, so the user sees the fields to
        // correct.
        if (!m_userFrame->Validate()) {
            ShowPage(2);
            return;
        }
        if (!m_codeFrame->ValidateCodes()) {
            ShowPage(3);
            return;
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    if (Save())
        accept();
}

bool TZVNewUserWizard::Save()
{
    // SaveUser must come first, since the frame's UserID is passed on to the codes and to the
    // set-up call. A false from either frame keeps the wizard open.
    if (!m_userFrame->SaveUser())
        return false;
    m_codeFrame->UserID = m_userFrame->UserID;
    if (!m_codeFrame->SaveCodes())
        return false;
    try {
        // The arguments are evaluated inside the try, so a failure while reading the source's
        // settings is shown the same way, and the set-up call is then not made.
        CoAdminUser::CreateRemote(m_serverName)
            .Call(m_ticket, AdminUserFacade::SetUpUser, m_userFrame->UserID, CheckedIds(*clbUnit), CheckedIds(*clbAccLevel),
                  CopiedSettings(), AutoCorrectionEntries());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    // Record and codes are stored by now, so the wizard closes as accepted even when the set-up
    // call failed, and the caller receives the new id.
    return true;
}

bool RunNewUserWizard(int& userId, const QString& ticket, const QString& serverName)
{
    TZVNewUserWizard wizard(ticket, serverName);
    try {
        // Loading comes before exec: if it fails, its message is shown and the wizard does not
        // open.
        wizard.Load();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
    if (wizard.exec() != QDialog::Accepted)
        return false;
    // Written only after OK; on a failed load or Cancel the caller's value stays as it was.
    userId = wizard.UserFrame().UserID;
    return true;
}

} // namespace qor
