/*
 * Fills a settings page with the user's mail folders and notification options and carries changes
 * back. The first activation reads both; from then on the widgets and m_sound hold the
 * notification values until SavePage writes them, while folder commands go straight through the
 * data module and rebuild the list. Edits meet in MarkModifiedOnceLoaded, whose flag decides
 * whether SavePage writes and whether the destructor posts kSettingsChanged. The list's current
 * item is the selection that Rename, Delete and their buttons depend on.
 */
#include "Mail_Settings.h"

#include "ControlHelpers.h"
#include "DialogService.h"
#include "Error.h"
#include "HelpService.h"
#include "MailSettings.h"
#include "MailSound.h"
#include "Mail_Data.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"
#include "ufrmSelectMailSound.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// Minutes the spin box accepts, both ends included. The line edit's initial "5" in the constructor
// repeats the lower bound and has to follow it.
constexpr int kMinInterval = 5;
constexpr int kMaxInterval = 60;

} // namespace

TZVMailSettingsFrame::TZVMailSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_lstFolders(Named(new QListWidget, QStringLiteral("lstFolders"))),
      m_btnNew(Named(new QPushButton(tr("&New")), QStringLiteral("btnNew"))),
      m_btnDelete(Named(new QPushButton(tr("&Delete")), QStringLiteral("btnDelete"))),
      m_btnRename(Named(new QPushButton(tr("&Rename")), QStringLiteral("btnRename"))),
      m_chkHigh(Named(new QCheckBox(tr("High")), QStringLiteral("chkHigh"))),
      m_chkNormal(Named(new QCheckBox(tr("Normal")), QStringLiteral("chkNormal"))),
      m_chkLow(Named(new QCheckBox(tr("Low")), QStringLiteral("chkLow"))),
      m_edtInterval(Named(new QLineEdit(QStringLiteral("5")), QStringLiteral("edtInterval"))),
      m_udInterval(Named(new QSpinBox, QStringLiteral("udInterval"))), m_lblSound(Named(new QLabel, QStringLiteral("lblSound"))),
      m_chkSoundOn(Named(new QCheckBox(tr("Use sound")), QStringLiteral("chkSoundOn"))),
      m_btnSelectSound(Named(new QPushButton(tr("Select sound")), QStringLiteral("btnSelectSound")))
{
    SetModuleId(TModuleID::miMail);
    SetCaption(tr("Messages"));
    SetHelpContext(this, kHelpContext);
    m_edtInterval->setReadOnly(true);
    // Range and start value are set before valueChanged is connected below, so building the page
    // runs no handler.
    m_udInterval->setRange(kMinInterval, kMaxInterval);
    m_udInterval->setValue(kMinInterval);
    m_udInterval->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // At this width the spin box serves as a pair of arrows; the read-only line edit beside it
    // shows the number.
    m_udInterval->setFixedWidth(20);
    m_chkSoundOn->setEnabled(false);

    auto* folders = new QGroupBox(tr("Folders"), this);
    auto* folderButtons = new QVBoxLayout;
    for (QPushButton* button : {m_btnNew, m_btnDelete, m_btnRename})
        folderButtons->addWidget(button);
    folderButtons->addStretch();
    auto* folderLayout = new QHBoxLayout(folders);
    folderLayout->addWidget(m_lstFolders, 1);
    folderLayout->addLayout(folderButtons);

    auto* notification = new QGroupBox(tr("Notification"), this);
    auto* notificationLayout = new QGridLayout(notification);
    notificationLayout->addWidget(m_chkHigh, 0, 0);
    notificationLayout->addWidget(m_chkNormal, 1, 0);
    notificationLayout->addWidget(m_chkLow, 2, 0);
    notificationLayout->addWidget(new QLabel(tr("Check every (minutes)"), notification), 0, 1);
    auto* interval = new QHBoxLayout;
    interval->addWidget(m_edtInterval);
    interval->addWidget(m_udInterval);
    interval->addStretch();
    notificationLayout->addLayout(interval, 1, 1);

    auto* sound = new QGroupBox(tr("Sound notify"), this);
    auto* soundLayout = new QGridLayout(sound);
    soundLayout->addWidget(new QLabel(tr("Current sound:"), sound), 0, 0);
    soundLayout->addWidget(m_lblSound, 0, 1);
    soundLayout->addWidget(m_chkSoundOn, 1, 0);
    soundLayout->addWidget(m_btnSelectSound, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folders, 1);
    layout->addWidget(notification);
    layout->addWidget(sound);

    // setChecked does not emit clicked, so LoadSettings can fill the boxes without it counting as
    // an edit; toggled would fire there as well.
    for (QCheckBox* box : {m_chkHigh, m_chkNormal, m_chkLow, m_chkSoundOn})
        connect(box, &QCheckBox::clicked, this, &TZVMailSettingsFrame::MarkModifiedOnceLoaded);
    // Mirrors the value into the line edit: a step from 5 to 6 makes it read "6". LoadSettings
    // blocks this signal and therefore writes the text itself.
    connect(m_udInterval, &QSpinBox::valueChanged, this, [this](int value) {
        m_edtInterval->setText(QString::number(value));
        MarkModifiedOnceLoaded();
    });
    connect(m_lstFolders, &QListWidget::currentRowChanged, this, &TZVMailSettingsFrame::SetButtonState);
    connect(m_btnNew, &QPushButton::clicked, this, &TZVMailSettingsFrame::NewFolder);
    connect(m_btnRename, &QPushButton::clicked, this, &TZVMailSettingsFrame::RenameFolder);
    connect(m_btnDelete, &QPushButton::clicked, this, &TZVMailSettingsFrame::DeleteFolder);
    connect(m_btnSelectSound, &QPushButton::clicked, this, &TZVMailSettingsFrame::SelectSound);
    // The list is empty until the first activation, so Delete and Rename start disabled.
    SetButtonState();
}

TZVMailSettingsFrame::~TZVMailSettingsFrame()
{
    // SavePage does not clear the modified flag, so it still tells here that something changed.
    // Folder commands set it too, which is how their changes get announced although SavePage
    // writes no folders.
    if (IsModified())
        PostModuleNotify(TZVMailData::kSettingsChanged);
}

TZVMailData& TZVMailSettingsFrame::Module() const
{
    return RequireDataModule<TZVMailData>(*this);
}

void TZVMailSettingsFrame::ActivatePage()
{
    // Reads once: when the user comes back to a loaded page, edits that are not saved yet stay in
    // the widgets.
    if (!IsLoaded()) {
        LoadSettings();
        LoadFolders();
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVMailSettingsFrame::LoadSettings()
{
    // Created on first use and kept for SavePage, which writes nothing without it.
    if (!m_settings)
        m_settings = std::make_unique<TZVMailSettings>(GetMailSettingsRoot(*SessionFrameData().Settings()));
    SetModified(false);
    // Keeps setValue below from running the valueChanged handler, which would count the loaded
    // interval as an edit. The block ends when the function returns.
    const QSignalBlocker blocker(m_udInterval);
    m_chkNormal->setChecked(m_settings->NNormal());
    m_chkLow->setChecked(m_settings->NLow());
    m_chkHigh->setChecked(m_settings->NHigh());
    const int interval = m_settings->NInterval();
    m_edtInterval->setText(QString::number(interval));
    m_udInterval->setValue(interval);
    m_chkSoundOn->setChecked(m_settings->SoundOn());
    m_sound = m_settings->SelSound();
    m_lblSound->setText(m_sound);
    SetSoundButtonState();
}

void TZVMailSettingsFrame::LoadFolders()
{
    // clear() deletes the items, so a QListWidgetItem pointer taken before a reload must not be
    // used after it.
    m_lstFolders->clear();
    for (const TMailFolderEntry& entry : Module().ListFolders()) {
        // Passing the list to the constructor appends the item and makes the list its owner. The
        // id stored under Qt::UserRole is what SelectedFolderID reads back, so the visible name is
        // never used as a key.
        auto* item = new QListWidgetItem(entry.name, m_lstFolders);
        item->setData(Qt::UserRole, entry.id);
    }
    SetButtonState();
}

void TZVMailSettingsFrame::SavePage()
{
    if (!IsModified() || !m_settings)
        return;
    m_settings->SetNNormal(m_chkNormal->isChecked());
    m_settings->SetNLow(m_chkLow->isChecked());
    // The interval is taken from the spin box, which keeps it within 5 to 60; the line edit is
    // display only.
    m_settings->SetNInterval(m_udInterval->value());
    m_settings->SetSoundOn(m_chkSoundOn->isChecked());
    m_settings->SetNHigh(m_chkHigh->isChecked());
    m_settings->SetSelSound(m_sound);
}

void TZVMailSettingsFrame::SetButtonState()
{
    const bool selected = m_lstFolders->currentItem() != nullptr;
    m_btnDelete->setEnabled(selected);
    m_btnRename->setEnabled(selected);
}

void TZVMailSettingsFrame::SetSoundButtonState()
{
    // A sound has to be chosen before its use can be switched. Only the enabled state follows
    // m_sound; the check mark stays as it was.
    m_chkSoundOn->setEnabled(!m_sound.isEmpty());
}

void TZVMailSettingsFrame::MarkModifiedOnceLoaded()
{
    if (IsLoaded())
        SetModified(true);
}

// Gives 0 when no item is current; RenameFolder and DeleteFolder test for an item before they ask.
int TZVMailSettingsFrame::SelectedFolderID() const
{
    const QListWidgetItem* item = m_lstFolders->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TZVMailSettingsFrame::NewFolder()
{
    const std::optional<QString> name = Dialogs().AskText({tr("New folder"), tr("Enter the name of the new folder."), QString()});
    if (name) {
        TZVMailData& module = Module();
        // The name is written into the row of the data set the module hands out, and Post
        // completes that edit before SaveFolder receives the data set.
        FacadeDataSet folder = module.NewFolder();
        folder->First();
        folder->Edit();
        folder->FieldByName(MailFacade::Fields::kFolderName).SetAsString(*name);
        folder->Post();
        module.SaveFolder(*folder);
        LoadFolders();
        MarkModifiedOnceLoaded();
    }
    SetButtonState();
}

void TZVMailSettingsFrame::RenameFolder()
{
    const QListWidgetItem* item = m_lstFolders->currentItem();
    if (!item)
        return;
    // The present name is offered as the starting text. This is the last use of item, which the
    // reload below deletes.
    const std::optional<QString> name = Dialogs().AskText(
        {tr("Rename folder"), tr("Enter the new name of the folder."), item->text()});
    if (name) {
        Module().RenameFolder(SelectedFolderID(), *name);
        LoadFolders();
        MarkModifiedOnceLoaded();
    }
    SetButtonState();
}

void TZVMailSettingsFrame::DeleteFolder()
{
    if (!m_lstFolders->currentItem())
        return;
    // A refusal arrives as an exception, for example for a folder that still holds mail. The early
    // return leaves the list, the selection and the modified flag as they were.
    try {
        Module().DeleteFolder(SelectedFolderID());
    } catch (const std::exception&) {
        ShowMessageDlg(tr("Can´t delete the folder. Check if it contains item."), MsgDlgType::mtError, mbOK);
        return;
    }
    LoadFolders();
    MarkModifiedOnceLoaded();
    SetButtonState();
}

void TZVMailSettingsFrame::SelectSound()
{
    TfrmSelMailSound dialog(MailSoundNames(), this);
    dialog.SetSound(m_sound);
    // Cancelling keeps the old sound and the flag; accepting counts as a change even if the same
    // sound was picked again.
    if (dialog.exec() != QDialog::Accepted)
        return;
    MarkModifiedOnceLoaded();
    m_sound = dialog.Sound();
    m_lblSound->setText(m_sound);
    SetSoundButtonState();
}

} // namespace qor
