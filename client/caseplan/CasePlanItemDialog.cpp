/*
 * Provides the dialogs that edit an occasion or an activity of a case plan, built on one base
 * dialog. The item is held in fields such as Name, Date and Status: showEvent copies them into the
 * controls, and OkClicked copies the controls back once a name is given. The activity dialog adds
 * a row for a module command, chosen through PickModuleCommand.
 */
#include "CasePlanItemDialog.h"

#include "Case_Data.h"
#include "ControlHelpers.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "ModuleRegistry.h"
#include "OptionalDateEdit.h"
#include "ZVAutoCorrection.h"
#include "frmMacroCommand.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

// Answers nothing both when the picker is cancelled and when it is accepted without a command, so
// a caller that gets a value can count on a command text that isn't empty.
std::optional<TPickedModuleCommand> PickModuleCommand(QWidget* owner, int journalTypeId)
{
    TfrmMacroCommand picker(GlobalModuleRegistry(), owner);
    picker.SetMode(ContainerType::ctCasebook);
    picker.SetJournalTypeID(journalTypeId);
    if (picker.exec() != QDialog::Accepted || picker.GetCommandText().isEmpty())
        return std::nullopt;
    return TPickedModuleCommand{picker.GetCommandText(), picker.GetCommandKind(), picker.GetModuleCaption()};
}

TCasePlanItemDialog::TCasePlanItemDialog(QWidget* owner, const QString& name, const QString& caption,
                                         const QString& deviationCaption, const QString& noNameMessage)
    : TZVStoredPosForm(owner, name),
      m_edtName(Named(new QLineEdit(this), QStringLiteral("edtName"))),
      m_calDate(Named(new TOptionalDateEdit(this), QStringLiteral("calDate"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment"))),
      m_chkDeviation(Named(new QCheckBox(deviationCaption, this), QStringLiteral("chkDeviation"))),
      m_rows(new QFormLayout),
      m_noNameMessage(noNameMessage)
{
    setWindowTitle(caption);
    // The limit also cuts a longer name set by LoadControls, not just typed text.
    m_edtName->setMaxLength(CasePlanFacade::kNameSize);
    m_calDate->Clear();
    AutoCorrection().Attach(m_memComment);
    auto* status = Named(new QGroupBox(tr("&Status"), this), QStringLiteral("rdoGrpStatus"));
    auto* statusLayout = new QVBoxLayout(status);
    // The place in this list is the status value: Active is 0, Pending 1 and Ended 2. The object
    // name uses the list's size before the append, so it carries the same number, as in rdoStatus2
    // for Ended.
    for (const QString& text : {tr("Active"), tr("Pending"), tr("Ended")}) {
        auto* button = Named(new QRadioButton(text, status), QStringLiteral("rdoStatus%1").arg(m_statusButtons.size()));
        statusLayout->addWidget(button);
        m_statusButtons.append(button);
    }
    // With one button checked from the start, OkClicked finds a status even if LoadControls
    // selects none.
    m_statusButtons.front()->setChecked(true);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Name:"), m_edtName);
    fields->addRow(tr("Date:"), m_calDate);
    auto* middle = new QHBoxLayout;
    middle->addWidget(status);
    middle->addWidget(m_chkDeviation, 0, Qt::AlignTop);
    middle->addStretch();
    auto* comment = new QFormLayout;
    comment->addRow(tr("Comment:"), m_memComment);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &TCasePlanItemDialog::OkClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(middle);
    layout->addLayout(comment, 1);
    // Still empty here. A derived constructor adds its own rows later, and they appear between the
    // comment and the buttons.
    layout->addLayout(m_rows);
    layout->addWidget(buttons.box);
}

QRadioButton& TCasePlanItemDialog::StatusButton(int status) const
{
    // A status outside the list, such as -1 or 3, gives the Active button, so the reference is
    // valid for any number.
    return *m_statusButtons.value(status, m_statusButtons.front());
}

void TCasePlanItemDialog::showEvent(QShowEvent* event)
{
    // Loading at each show replaces whatever an earlier, cancelled showing left in the controls.
    LoadControls();
    TZVStoredPosForm::showEvent(event);
    m_edtName->setFocus();
}

void TCasePlanItemDialog::LoadControls()
{
    m_edtName->setText(Name);
    m_calDate->SetDate(Date);
    // An unknown status leaves the checked button alone: at the first show a status of 5 appears
    // as Active.
    if (Status >= 0 && Status < m_statusButtons.size())
        m_statusButtons[Status]->setChecked(true);
    m_chkDeviation->setChecked(Deviation);
    m_memComment->setPlainText(Comment);
}

void TCasePlanItemDialog::OkClicked()
{
    // The fields change only when the dialog closes with OK, so that a later Cancel leaves them.
    if (m_edtName->text().trimmed().isEmpty()) {
        // A name of nothing but blanks counts as missing. The dialog stays open with the input
        // intact and no field is touched.
        ShowMessageDlg(m_noNameMessage, MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Trimming serves the test above alone; the name is stored as typed, outer blanks included.
    Name = m_edtName->text();
    Date = m_calDate->Date();
    for (int i = 0; i < m_statusButtons.size(); ++i)
        if (m_statusButtons[i]->isChecked())
            Status = i;
    Comment = m_memComment->toPlainText();
    Deviation = m_chkDeviation->isChecked();
    // Comes last, so the fields already hold the new values when the dialog reports that it was
    // accepted.
    accept();
}

TZVNewOccasion::TZVNewOccasion(QWidget* owner)
    : TCasePlanItemDialog(owner, QStringLiteral("ZVNewOccasion"), tr("Occasion"), tr("Set Deviation"),
                          tr("Give the occasion a name"))
{
    SetHelpContext(TZVCaseData::kOccasionHelp);
}

TZVActivity::TZVActivity(QWidget* owner)
    : TCasePlanItemDialog(owner, QStringLiteral("ZVActivity"), tr("Activity"), tr("Set deviation"),
                          tr("Give the activity a name")),
      m_edtModule(Named(new QLineEdit(this), QStringLiteral("edtModule")))
{
    SetHelpContext(TZVCaseData::kActivityHelp);
    // The text is put together from the module fields, so it changes through the two buttons and
    // can't be typed.
    m_edtModule->setReadOnly(true);
    auto* add = Named(new QPushButton(tr("&Add Module"), this), QStringLiteral("btnModule"));
    auto* clear = Named(new QPushButton(tr("&Clear Module"), this), QStringLiteral("btnClearModule"));
    connect(add, &QPushButton::clicked, this, &TZVActivity::btnModuleClick);
    connect(clear, &QPushButton::clicked, this, &TZVActivity::btnClearModuleClick);
    auto* module = new QHBoxLayout;
    module->addWidget(m_edtModule, 1);
    module->addWidget(add);
    module->addWidget(clear);
    Rows().addRow(tr("Module:"), module);
}

void TZVActivity::showEvent(QShowEvent* event)
{
    // The base class's LoadControls knows nothing of the module fields, so they are shown here,
    // before the base handles the event.
    ShowModule();
    TCasePlanItemDialog::showEvent(event);
}

void TZVActivity::ShowModule()
{
    // Module alone decides whether there is something to show. A kind "New" with the caption
    // "Attention" reads "New Attention".
    m_edtModule->setText(Module.isEmpty() ? QString() : ModuleKind + QLatin1Char(' ') + ModuleCaption);
}

void TZVActivity::btnModuleClick()
{
    const std::optional<TPickedModuleCommand> picked = PickModuleCommand(this, JournalTypeID);
    // A cancelled pick keeps the module chosen earlier; removing it takes the Clear button.
    if (!picked)
        return;
    Module = picked->command;
    ModuleKind = picked->kind;
    ModuleCaption = picked->moduleCaption;
    ShowModule();
}

void TZVActivity::btnClearModuleClick()
{
    // All three are emptied together, so no kind or caption is left behind without its command.
    Module.clear();
    ModuleKind.clear();
    ModuleCaption.clear();
    ShowModule();
}

} // namespace qor
