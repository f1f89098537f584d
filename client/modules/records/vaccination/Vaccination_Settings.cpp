/*
 * Keeps a list of lot numbers in a list widget and writes it to the session's settings. The widget
 * is the working copy: ActivatePage fills it once, the handlers of the three buttons change it,
 * and StoreList writes its rows back as a whole. The fill therefore has to come before a store, or
 * the stored list would be replaced by an empty one. New and Rename go through the same prompt and
 * the same AcceptNew check.
 */
#include "Vaccination_Settings.h"

#include "HelpService.h"
#include "MessageDialogs.h"
#include "RegItem.h"
#include "VaccinationEntries.h"
#include "VaccinationSettings.h"
#include "ZVFrameData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 18006;

// Serves both New, with an empty preset, and Rename, with the current text as the preset. A result
// without a value means there is nothing to apply.
std::optional<QString> AskLotNumber(const QString& preset)
{
    // A free function has no tr() of its own, so the translation context is passed by hand.
    const QString caption = QCoreApplication::translate("TZVVaccinationSettingsFrame", "New lot number");
    return Dialogs().AskText({.caption = caption, .prompt = caption, .defaultValue = preset});
}

} // namespace

TZVVaccinationSettingsFrame::TZVVaccinationSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_memBatch(new QListWidget(this)), m_btnNew(new QPushButton(tr("New"), this)),
      m_btnDelete(new QPushButton(tr("Delete"), this)), m_btnRename(new QPushButton(tr("Rename"), this))
{
    SetCaption(tr("Vaccination"));
    SetModuleId(TModuleID::miVaccination);
    SetHelpContext(this, kHelpContext);
    m_memBatch->setObjectName(QStringLiteral("memBatch"));
    m_btnNew->setObjectName(QStringLiteral("btnNew"));
    m_btnDelete->setObjectName(QStringLiteral("btnDelete"));
    m_btnRename->setObjectName(QStringLiteral("btnRename"));
    auto* group = new QGroupBox(tr("Lot number"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_btnNew, m_btnDelete, m_btnRename})
        buttons->addWidget(button);
    // The stretch takes up the spare height, so the buttons stay together at the top beside the
    // list.
    buttons->addStretch();
    auto* inner = new QHBoxLayout(group);
    inner->addWidget(m_memBatch);
    inner->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    connect(m_btnNew, &QPushButton::clicked, this, &TZVVaccinationSettingsFrame::AddLotNumber);
    connect(m_btnDelete, &QPushButton::clicked, this, &TZVVaccinationSettingsFrame::DeleteLotNumber);
    connect(m_btnRename, &QPushButton::clicked, this, &TZVVaccinationSettingsFrame::RenameLotNumber);
    // The signal's row number is dropped, which Qt allows for a slot with fewer arguments;
    // UpdateButtons reads the row from the widget instead.
    connect(m_memBatch, &QListWidget::currentRowChanged, this, &TZVVaccinationSettingsFrame::UpdateButtons);
    // The list is still empty here, so Delete and Rename start disabled.
    UpdateButtons();
}

void TZVVaccinationSettingsFrame::ActivatePage()
{
    // addItems appends to what is there, so without this flag a second activation would show the
    // stored numbers twice.
    if (!m_filled) {
        m_filled = true;
        const TZVVaccinationSettings settings(VaccinationSettingsRoot(*SessionFrameData().Settings()));
        m_memBatch->addItems(settings.GetLotNumbers());
        UpdateButtons();
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVVaccinationSettingsFrame::SavePage()
{
    if (IsModified())
        StoreList();
}

QStringList TZVVaccinationSettingsFrame::Entries() const
{
    QStringList entries;
    for (int row = 0; row < m_memBatch->count(); ++row)
        entries << m_memBatch->item(row)->text();
    return entries;
}

bool TZVVaccinationSettingsFrame::AcceptNew(const QString& text)
{
    // The comparison is exact and case-sensitive: with "AB12" listed, "AB12" is refused and "ab12"
    // accepted.
    if (!VaccinationEntries::WithoutLeadingBlanks(text).isEmpty() && !Entries().contains(text))
        return true;
    // A text that is not blank can only have got here as a duplicate, so testing for blanks again
    // is enough to choose the message.
    ShowMessageDlg(VaccinationEntries::WithoutLeadingBlanks(text).isEmpty() ? tr("The inputed lot number is empty")
                                                                            : tr("The inputed lot number does already exist"),
                   MsgDlgType::mtInformation, mbOK);
    return false;
}

void TZVVaccinationSettingsFrame::AddLotNumber()
{
    // The order of the two conditions matters: without a value the text is neither read nor
    // checked, and no message appears.
    if (const std::optional<QString> text = AskLotNumber(QString()); text && AcceptNew(*text)) {
        m_memBatch->addItem(*text);
        StoreList();
    }
    UpdateButtons();
    SetModified(true);
}

void TZVVaccinationSettingsFrame::DeleteLotNumber()
{
    // takeItem hands the item over to the caller, so it must be deleted here. With no current row
    // it returns null, and deleting null does nothing.
    delete m_memBatch->takeItem(m_memBatch->currentRow());
    StoreList();
    UpdateButtons();
    SetModified(true);
}

void TZVVaccinationSettingsFrame::RenameLotNumber()
{
    QListWidgetItem* item = m_memBatch->currentItem();
    if (!item)
        return;
    if (const std::optional<QString> text = AskLotNumber(item->text()); text && AcceptNew(*text))
        item->setText(*text);
    StoreList();
    UpdateButtons();
    SetModified(true);
}

void TZVVaccinationSettingsFrame::StoreList()
{
    TZVVaccinationSettings settings(VaccinationSettingsRoot(*SessionFrameData().Settings()));
    // Passes the whole list in the order shown, so adding, deleting and renaming need no separate
    // ways of storing.
    settings.SetLotNumbers(Entries());
}

void TZVVaccinationSettingsFrame::UpdateButtons()
{
    // currentRow is -1 while no row is current, even when the list has entries.
    const bool selected = m_memBatch->count() > 0 && m_memBatch->currentRow() >= 0;
    m_btnDelete->setEnabled(selected);
    m_btnRename->setEnabled(selected);
}

} // namespace qor
