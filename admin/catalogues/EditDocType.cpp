/*
 * Builds the document template dialog and carries its values between TDocTypeValues and the
 * widgets. The caller fills the form and headline lists first, then calls SetValues, shows the
 * dialog and reads the result with Values. The attachment and answer kind rules run when the index
 * of their list changes, the direction rule runs on the user's clicks, and showEvent brings
 * freshly loaded values in line with them. The rules change the widgets themselves, so Values has
 * no rule of its own to apply.
 */
#include "EditDocType.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// Has to equal the code of the "Form" entry in kAttachmentKinds, because ApplyAttachmentRule
// compares the chosen entry's code with it.
constexpr int kFormAttachment = 1;

// The code is stored as item data and becomes TDocTypeValues::inputType; the place in the table
// only sets the order on screen. With the blank entry at index 0, code 3 stands at index 6, so an
// entry is looked up by its data and not by its index.
struct TCodedCaption {
    int code;
    const char* caption;
};

// The attachment kinds in the order offered; 9 is not offered.
const TCodedCaption kAttachmentKinds[] = {
    {1, QT_TRANSLATE_NOOP("TfrmDocType", "Form")},
    {2, QT_TRANSLATE_NOOP("TfrmDocType", "Text")},
    {4, QT_TRANSLATE_NOOP("TfrmDocType", "Picture, from file")},
    {5, QT_TRANSLATE_NOOP("TfrmDocType", "Scaning, document")},
    {6, QT_TRANSLATE_NOOP("TfrmDocType", "Picture, from Twain UI")},
    {3, QT_TRANSLATE_NOOP("TfrmDocType", "PDF, from file")},
    {7, QT_TRANSLATE_NOOP("TfrmDocType", "Radiology order")},
    {8, QT_TRANSLATE_NOOP("TfrmDocType", "Multiple, from file")},
    {10, QT_TRANSLATE_NOOP("TfrmDocType", "General referral")},
    {11, QT_TRANSLATE_NOOP("TfrmDocType", "General referral, answer")},
};

QCheckBox* Box(QWidget* owner, const QString& caption, const QString& name)
{
    auto* box = new QCheckBox(caption, owner);
    box->setObjectName(name);
    return box;
}

QComboBox* List(QWidget* owner, const QString& name)
{
    auto* list = new QComboBox(owner);
    list->setObjectName(name);
    return list;
}

// Clearing drops the selection, and the combo box then selects the first entry it receives, so the
// blank one with id 0 ends up current after each refill.
void FillWithBlank(QComboBox& list, const TNamedIds& entries)
{
    list.clear();
    list.addItem(QString(), 0);
    for (const TNamedId& entry : entries)
        list.addItem(entry.name, entry.id);
}

// No selection (index -1) and the blank entry both give 0, so the callers need not tell them
// apart.
int ChosenId(const QComboBox& list)
{
    return list.currentIndex() < 0 ? 0 : list.currentData().toInt();
}

} // namespace

TfrmDocType::TfrmDocType(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmDocType"))
{
    setWindowTitle(tr("Document template"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    MemoDesc = new QPlainTextEdit(this);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    MemoDesc->setMaximumHeight(60);
    cmbTypes = List(this, QStringLiteral("cmbTypes"));
    // The blank entry has to stay at index 0, since ApplyAnswerKindRule takes any higher index for
    // an answer kind. Its data is one space, the encoding of "no answer kind".
    cmbTypes->addItem(QString(), QStringLiteral(" "));
    cmbTypes->addItem(tr("Confirmation"), QStringLiteral("C"));
    cmbTypes->addItem(tr("Preliminary answer"), QStringLiteral("P"));
    cmbTypes->addItem(tr("Final answer"), QStringLiteral("F"));
    cbIn = Box(this, tr("Incoming"), QStringLiteral("cbIn"));
    cbOut = Box(this, tr("Outgoing"), QStringLiteral("cbOut"));
    cbSignWanted = Box(this, tr("Attestation"), QStringLiteral("cbSignWanted"));
    cbDocWatch = Box(this, tr("To be tracked"), QStringLiteral("cbDocWatch"));
    cbTBValidated = Box(this, tr("Evaluated"), QStringLiteral("cbTBValidated"));
    cbTBConfirmed = Box(this, tr("Confirmed"), QStringLiteral("cbTBConfirmed"));
    cbTBAnswered = Box(this, tr("Answered"), QStringLiteral("cbTBAnswered"));
    cbTBAddressed = Box(this, tr("To be addressed"), QStringLiteral("cbTBAddressed"));
    cbShowAddrDlg = Box(this, tr("Show address dialog"), QStringLiteral("cbShowAddrDlg"));
    EditDocName = new QLineEdit(this);
    EditDocName->setObjectName(QStringLiteral("EditDocName"));
    EditDocName->setMaxLength(50);
    cmbHeading = List(this, QStringLiteral("cmbHeading"));
    cxSpinEditDoneBefore = new QSpinBox(this);
    cxSpinEditDoneBefore->setObjectName(QStringLiteral("cxSpinEditDoneBefore"));
    // A spin box ends at 99 by default; without this range a stored value of 120 would be loaded
    // as 99.
    cxSpinEditDoneBefore->setRange(0, 9999);
    LabelDays = new QLabel(tr("days"), this);
    cmbForm = List(this, QStringLiteral("cmbForm"));
    cmbAttachmentType = List(this, QStringLiteral("cmbAttachmentType"));
    cmbAttachmentType->addItem(QString(), 0);
    for (const TCodedCaption& kind : kAttachmentKinds)
        cmbAttachmentType->addItem(tr(kind.caption), kind.code);
    FillWithBlank(*cmbForm, {});
    FillWithBlank(*cmbHeading, {});

    auto* direction = new QHBoxLayout();
    direction->addWidget(cbIn);
    direction->addWidget(cbOut);
    direction->addStretch();
    auto* toBe = new QHBoxLayout();
    for (QCheckBox* box : {cbTBValidated, cbTBConfirmed, cbTBAnswered})
        toBe->addWidget(box);
    toBe->addStretch();
    auto* flags = new QHBoxLayout();
    for (QCheckBox* box : {cbSignWanted, cbDocWatch, cbTBAddressed, cbShowAddrDlg})
        flags->addWidget(box);
    flags->addStretch();
    auto* due = new QHBoxLayout();
    due->addWidget(cxSpinEditDoneBefore);
    due->addWidget(LabelDays);
    due->addStretch();
    auto* form = new QFormLayout();
    form->addRow(tr("Name in picklist:"), EditName);
    form->addRow(tr("Description:"), MemoDesc);
    form->addRow(tr("Type:"), cmbTypes);
    form->addRow(tr("Direction:"), direction);
    form->addRow(tr("To be:"), toBe);
    form->addRow(QString(), flags);
    form->addRow(tr("Default name:"), EditDocName);
    form->addRow(tr("Headline:"), cmbHeading);
    form->addRow(tr("Due within:"), due);
    form->addRow(tr("Attachment:"), cmbAttachmentType);
    form->addRow(tr("Form:"), cmbForm);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Room to spare goes below the fields, so that no caption drifts away from its field.
    layout->addStretch();
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    // Connected after the lists are filled, so that filling them here runs no rule.
    connect(cmbAttachmentType, &QComboBox::currentIndexChanged, this, &TfrmDocType::ApplyAttachmentRule);
    connect(cmbTypes, &QComboBox::currentIndexChanged, this, &TfrmDocType::ApplyAnswerKindRule);
    // The signal is clicked and not toggled: setChecked does not emit it, so the rule can clear
    // the opposite box without being called again, and SetValues does not start it.
    connect(cbIn, &QCheckBox::clicked, this, [this] { ApplyDirectionRule(cbIn); });
    connect(cbOut, &QCheckBox::clicked, this, [this] { ApplyDirectionRule(cbOut); });
    resize(520, 460);
}

// Has to run before SetValues, as does SetHeadings: a refill puts the list back on its blank
// entry, and SetValues can only select an id that is already in the list.
void TfrmDocType::SetForms(const TNamedIds& forms)
{
    FillWithBlank(*cmbForm, forms);
}

void TfrmDocType::SetHeadings(const TNamedIds& headings)
{
    FillWithBlank(*cmbHeading, headings);
}

void TfrmDocType::SetValues(const TDocTypeValues& values)
{
    EditName->setText(values.name);
    MemoDesc->setPlainText(values.description);
    const int type = cmbTypes->findData(values.type);
    // A blank or unknown kind falls back to index 0, while "F" gives 3. A change of index runs
    // ApplyAnswerKindRule at once, but the boxes are loaded after that, so showEvent has to apply
    // the rule again.
    cmbTypes->setCurrentIndex(values.type.trimmed().isEmpty() || type < 0 ? 0 : type);
    cbIn->setChecked(values.direction == QLatin1String("I"));
    cbOut->setChecked(values.direction == QLatin1String("O"));
    cbSignWanted->setChecked(values.signWanted);
    cbDocWatch->setChecked(values.docWatch);
    cbTBValidated->setChecked(values.tbValidated);
    cbTBConfirmed->setChecked(values.tbConfirmed);
    cbTBAnswered->setChecked(values.tbAnswered);
    cbTBAddressed->setChecked(values.tbAddressed);
    cbShowAddrDlg->setChecked(values.showAddressDlg);
    EditDocName->setText(values.docName);
    cxSpinEditDoneBefore->setValue(values.doneBefore);
    // An id of 0, or one the list does not hold, leaves nothing selected, which Values reads back
    // as 0.
    cmbHeading->setCurrentIndex(values.headingId ? cmbHeading->findData(values.headingId) : -1);
    cmbForm->setCurrentIndex(values.docFormId ? cmbForm->findData(values.docFormId) : -1);
    // Set after the form, because a change of index runs ApplyAttachmentRule: going from blank to
    // kind 4 puts the form just loaded back to blank, going to kind 1 keeps it.
    cmbAttachmentType->setCurrentIndex(values.inputType ? cmbAttachmentType->findData(values.inputType) : -1);
}

TDocTypeValues TfrmDocType::Values() const
{
    TDocTypeValues values;
    values.name = EditName->text();
    values.description = MemoDesc->toPlainText();
    values.type = cmbTypes->currentIndex() < 0 ? QStringLiteral(" ") : cmbTypes->currentData().toString();
    // Incoming is tested first and wins if both boxes are checked; with neither checked the
    // direction is "N".
    values.direction = cbIn->isChecked() ? QStringLiteral("I") : cbOut->isChecked() ? QStringLiteral("O") : QStringLiteral("N");
    values.signWanted = cbSignWanted->isChecked();
    values.docWatch = cbDocWatch->isChecked();
    values.tbValidated = cbTBValidated->isChecked();
    values.tbConfirmed = cbTBConfirmed->isChecked();
    values.tbAnswered = cbTBAnswered->isChecked();
    values.tbAddressed = cbTBAddressed->isChecked();
    values.showAddressDlg = cbShowAddrDlg->isChecked();
    values.docName = EditDocName->text();
    values.headingId = ChosenId(*cmbHeading);
    values.doneBefore = cxSpinEditDoneBefore->value();
    values.docFormId = ChosenId(*cmbForm);
    values.inputType = ChosenId(*cmbAttachmentType);
    return values;
}

void TfrmDocType::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    ApplyAttachmentRule();
    ApplyAnswerKindRule();
    // Has to follow ApplyAnswerKindRule, which enables the evaluated box when there is no answer
    // kind. With an answer kind, that rule has just unchecked cbOut and disabled the evaluated
    // box, so this step is skipped.
    if (cbOut->isChecked()) {
        cbTBValidated->setChecked(false);
        cbTBValidated->setEnabled(false);
    }
}

void TfrmDocType::ApplyAttachmentRule()
{
    const bool formAttachment = ChosenId(*cmbAttachmentType) == kFormAttachment;
    // The form is blanked and not just disabled, so that Values gives docFormId 0 for the other
    // attachment kinds.
    if (!formAttachment)
        cmbForm->setCurrentIndex(0);
    cmbForm->setEnabled(formAttachment);
}

// Holds the "days" label too, so that it greys together with its spin box. The address dialog box
// is left out and keeps its value under an answer kind.
QList<QWidget*> TfrmDocType::AnswerKindControls() const
{
    return {cbIn,          cbOut,        cbTBValidated,        cbTBConfirmed, cbTBAnswered, cbDocWatch,
            cbTBAddressed, cbSignWanted, cxSpinEditDoneBefore, LabelDays,     cmbHeading};
}

void TfrmDocType::ApplyAnswerKindRule()
{
    const bool answerKind = cmbTypes->currentIndex() > 0;
    // Choosing an answer kind discards these values for good: going back to the blank entry
    // enables the controls again but leaves them empty.
    if (answerKind) {
        for (QCheckBox* box : {cbIn, cbOut, cbTBValidated, cbTBConfirmed, cbTBAnswered, cbDocWatch, cbTBAddressed, cbSignWanted})
            box->setChecked(false);
        cxSpinEditDoneBefore->setValue(0);
        cmbHeading->setCurrentIndex(-1);
    }
    for (QWidget* control : AnswerKindControls())
        control->setEnabled(!answerKind);
}

void TfrmDocType::ApplyDirectionRule(QCheckBox* clicked)
{
    // Enabled first for each click, so that unchecking "Outgoing" or switching to "Incoming" frees
    // the evaluated box; only the outgoing case at the end disables it again.
    cbTBValidated->setEnabled(true);
    if (!clicked->isChecked())
        return;
    if (clicked == cbIn) {
        cbOut->setChecked(false);
        return;
    }
    cbIn->setChecked(false);
    cbTBValidated->setChecked(false);
    cbTBValidated->setEnabled(false);
}

} // namespace qor
