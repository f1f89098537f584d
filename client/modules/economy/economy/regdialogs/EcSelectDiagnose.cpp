/*
 * Lets the user pick a diagnosis from a short list or type one, and keeps the list up to date.
 * SetShortList turns the text into m_entries, the master copy that FillShortList mirrors in the
 * combo box, so a combo index is also an index into m_entries. Choosing an entry copies its parts
 * into the edits, and Confirm saves the edits back into m_entries when the check box is ticked.
 * ShortListText then returns the result.
 */
#include "EcSelectDiagnose.h"

#include "DialogButtons.h"
#include "EcDiagnoseShortList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qor {

TFormEcSelectDiagnose::TFormEcSelectDiagnose(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormEcSelectDiagnose")), m_shortList(new QComboBox(this)),
      m_remove(new QPushButton(tr("&Remove"), this)), m_code(new QLineEdit(this)), m_text(new QLineEdit(this)),
      m_saveToShortList(new QCheckBox(tr("Save &to short list"), this))
{
    setWindowTitle(tr("Select diagnose"));
    SetHelpContext(kHelpContext);
    m_shortList->setObjectName(QStringLiteral("ComboBoxShortList"));
    m_shortList->setEditable(false);
    m_remove->setObjectName(QStringLiteral("ButtonRemove"));
    m_remove->setAutoDefault(false);
    m_code->setObjectName(QStringLiteral("EditDiagnoseCode"));
    m_text->setObjectName(QStringLiteral("EditDiagnoseText"));
    // The same limit that SplitShortListEntry applies, so a chosen entry's text fits the edit
    // whole.
    m_text->setMaxLength(kShortListTextLength);
    m_saveToShortList->setObjectName(QStringLiteral("CheckBoxSaveToShortList"));
    m_saveToShortList->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    auto* shortListBox = new QGroupBox(tr("Short list"), this);
    auto* shortListRow = new QHBoxLayout(shortListBox);
    auto* shortListForm = new QFormLayout;
    shortListForm->addRow(tr("&Short list:"), m_shortList);
    shortListRow->addLayout(shortListForm, 1);
    shortListRow->addWidget(m_remove);
    layout->addWidget(shortListBox);
    auto* addBox = new QGroupBox(tr("Add new"), this);
    auto* addForm = new QFormLayout(addBox);
    addForm->addRow(tr("&Diagnosis code:"), m_code);
    addForm->addRow(tr("Diagn&osis:"), m_text);
    addForm->addRow(m_saveToShortList);
    layout->addWidget(addBox);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_ok = buttons.ok;
    layout->addWidget(buttons.box);

    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText moves the cursor to the end, so the position is restored: typing "j" before "06"
    // gives "J06" with the cursor still after the "J".
    connect(m_code, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = m_code->cursorPosition();
        m_code->setText(text.toUpper());
        m_code->setCursorPosition(cursor);
    });
    // activated comes only from a choice by the user, so refilling the combo box does not
    // overwrite the edits.
    connect(m_shortList, &QComboBox::activated, this, &TFormEcSelectDiagnose::ChooseEntry);
    connect(m_remove, &QPushButton::clicked, this, &TFormEcSelectDiagnose::RemoveEntry);
    connect(m_ok, &QPushButton::clicked, this, &TFormEcSelectDiagnose::Confirm);
}

void TFormEcSelectDiagnose::SetShortList(const QString& text)
{
    m_entries = ShortListEntries(text);
    FillShortList();
}

QString TFormEcSelectDiagnose::ShortListText() const
{
    // The qualifier is needed because this method's name hides the free function.
    return qor::ShortListText(m_entries);
}

void TFormEcSelectDiagnose::FillShortList()
{
    m_shortList->clear();
    m_shortList->addItems(m_entries);
    // Adding items to an empty combo box selects the first one. Clearing that selection means an
    // entry must be chosen again before RemoveEntry takes another.
    m_shortList->setCurrentIndex(-1);
}

void TFormEcSelectDiagnose::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // A code put in by the caller needs only confirming, so OK gets the focus. Without one, typing
    // starts in the code edit if the list is empty; otherwise the list is offered.
    if (!m_code->text().isEmpty()) {
        m_ok->setFocus();
    } else if (m_entries.isEmpty()) {
        m_code->setFocus();
    } else {
        m_shortList->setFocus();
        // Dropped down once the dialog is on the screen.
        QTimer::singleShot(0, m_shortList, &QComboBox::showPopup);
    }
}

void TFormEcSelectDiagnose::ChooseEntry(int index)
{
    // An index of -1 means nothing is chosen.
    if (index < 0 || index >= m_entries.size())
        return;
    const TShortListDiagnosis diagnosis = SplitShortListEntry(m_entries.at(index));
    m_code->setText(diagnosis.Code);
    m_text->setText(diagnosis.Text);
}

void TFormEcSelectDiagnose::RemoveEntry()
{
    const int index = m_shortList->currentIndex();
    if (index < 0 || index >= m_entries.size())
        return;
    // The list is changed first, then the combo box is rebuilt from it, which keeps their indexes
    // equal.
    m_entries.removeAt(index);
    FillShortList();
}

void TFormEcSelectDiagnose::Confirm()
{
    // Must run before accept, so that the caller finds the saved diagnosis in ShortListText. The
    // combo box is not refilled, as the dialog is closing.
    if (m_saveToShortList->isChecked())
        SaveToShortList(m_entries, m_code->text(), m_text->text());
    accept();
}

} // namespace qor
