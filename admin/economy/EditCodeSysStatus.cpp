/*
 * Edits how strongly a code system is tied to seven kinds of economy objects, each stored as one
 * letter. EditEcCodeSysStatus loads the letters into seven identical lists, runs the dialog and
 * writes them back after OK. A letter and a list entry correspond by position, and so do the lists
 * and the fields of TEcCodeSysLetters, so those orders have to be changed together. A second small
 * form offers a single check box for the alert symbol.
 */
#include "EditCodeSysStatus.h"

#include "DialogButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The position is the link to the entries of NewLetterList: N is 0, no connection; O is 1,
// voluntary; M is 2, mandatory. A new letter needs an entry at the same place there.
const QStringList kLetters = {QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("M")};

QComboBox* NewLetterList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems({TZVEditCodeSysStatus::tr("No connection"), TZVEditCodeSysStatus::tr("Voluntary connection"),
                    TZVEditCodeSysStatus::tr("Mandatory connection")});
    return list;
}

void SelectLetter(QComboBox& list, const QString& letter)
{
    // A letter that is not in kLetters gives -1, which leaves the list without a selection instead
    // of showing a wrong status.
    list.setCurrentIndex(int(kLetters.indexOf(letter)));
}

void StoreLetter(const QComboBox& list, QString& letter)
{
    // Without a selection the letter keeps its value, so an unknown or empty one that the user
    // does not touch survives an OK unchanged. A selected entry 2 stores M.
    if (list.currentIndex() >= 0)
        letter = kLetters.at(list.currentIndex());
}

} // namespace

TZVEditCodeSysStatus::TZVEditCodeSysStatus(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditCodeSysStatus"))
{
    setWindowTitle(tr("Codesystem"));
    ComboBoxEcUnit = NewLetterList(this, QStringLiteral("ComboBoxEcUnit"));
    ComboBoxOwner = NewLetterList(this, QStringLiteral("ComboBoxOwner"));
    ComboBoxCashReg = NewLetterList(this, QStringLiteral("ComboBoxCashReg"));
    ComboBoxEcItem = NewLetterList(this, QStringLiteral("ComboBoxEcItem"));
    ComboBoxQorUnit = NewLetterList(this, QStringLiteral("ComboBoxQorUnit"));
    ComboBoxEcArticle = NewLetterList(this, QStringLiteral("ComboBoxEcArticle"));
    ComboBoxEcPaymentType = NewLetterList(this, QStringLiteral("ComboBoxEcPaymentType"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Connected to cash register unit:"), ComboBoxEcUnit);
    fields->addRow(tr("Connected to responsible care provider:"), ComboBoxOwner);
    fields->addRow(tr("Connected to cash register:"), ComboBoxCashReg);
    fields->addRow(tr("Connected to item:"), ComboBoxEcItem);
    fields->addRow(tr("Connected to Qor Unit:"), ComboBoxQorUnit);
    fields->addRow(tr("Connected to article:"), ComboBoxEcArticle);
    fields->addRow(tr("Connected to payment item:"), ComboBoxEcPaymentType);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

// This order is the one LoadLetters and StoreLetters repeat for the letters. Swapping two lists
// here alone would load and save their statuses under each other's field.
std::array<QComboBox*, 7> TZVEditCodeSysStatus::Lists() const
{
    return {ComboBoxEcUnit,  ComboBoxOwner,     ComboBoxCashReg,      ComboBoxEcItem,
            ComboBoxQorUnit, ComboBoxEcArticle, ComboBoxEcPaymentType};
}

void TZVEditCodeSysStatus::LoadLetters(const TEcCodeSysLetters& letters)
{
    // Pointers are collected so that one loop can pair list i with letter i; index 3, for
    // instance, is the item list and letters.item.
    const std::array<const QString*, 7> values = {&letters.ecUnit,  &letters.owner,   &letters.cashRegister, &letters.item,
                                                  &letters.qorUnit, &letters.article, &letters.paymentType};
    const auto lists = Lists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        SelectLetter(*lists[i], *values[i]);
}

void TZVEditCodeSysStatus::StoreLetters(TEcCodeSysLetters& letters) const
{
    // The same order as in LoadLetters, this time with writable pointers, so the loop changes the
    // caller's letters directly.
    const std::array<QString*, 7> values = {&letters.ecUnit,  &letters.owner,   &letters.cashRegister, &letters.item,
                                            &letters.qorUnit, &letters.article, &letters.paymentType};
    const auto lists = Lists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        StoreLetter(*lists[i], *values[i]);
}

bool EditEcCodeSysStatus(const QString& name, TEcCodeSysLetters& letters)
{
    TZVEditCodeSysStatus dialog(QApplication::activeWindow());
    dialog.setWindowTitle(TZVEditCodeSysStatus::tr("Codesystem") + QStringLiteral(" - ") + name);
    dialog.LoadLetters(letters);
    // The dialog works on its own lists until this point, so a cancel leaves the caller's letters
    // as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreLetters(letters);
    return true;
}

// The check box starts unticked and the constructor sets no window title, so code that opens the
// form has to set the state, and a title if it wants one, before showing it.
TFormEditEcPatCodeSys::TFormEditEcPatCodeSys(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEditEcPatCodeSys"))
{
    CheckBoxAlert = new QCheckBox(tr("Show alert symbol"), this);
    CheckBoxAlert->setObjectName(QStringLiteral("CheckBoxAlert"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBoxAlert);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qor
