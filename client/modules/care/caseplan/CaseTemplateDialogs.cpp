/*
 * Runs the dialogs for the name and description of a case template, an occasion template and an
 * activity template. The shared base fills its controls from the public fields when shown and
 * copies them back on OK; the derived dialogs supply the captions, help contexts and control
 * names. The activity dialog adds the module command row and keeps the picked command in its own
 * fields, which change when a command is picked or cleared and not on OK.
 */
#include "CaseTemplateDialogs.h"

#include "ControlHelpers.h"
#include "DialogButtons.h"
#include "OccasionTemplateFacade.h"
#include "ZVAutoCorrection.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

// The names of the memo and the OK button are parameters because the derived dialogs use different
// ones, such as memDescription and memComment.
TCaseTemplateItemDialog::TCaseTemplateItemDialog(QWidget* owner, const QString& name, const QString& caption, int helpContext,
                                                 const QString& memoName, const QString& okName)
    : TZVStoredPosForm(owner, name), m_edtName(Named(new QLineEdit(this), QStringLiteral("edtName"))),
      m_memo(Named(new QPlainTextEdit(this), memoName)), m_rows(new QFormLayout)
{
    setWindowTitle(caption);
    SetHelpContext(helpContext);
    m_edtName->setMaxLength(OccasionTemplateFacade::kTemplateNameSize);
    AutoCorrection().Attach(m_memo);
    const TDialogButtons buttons = AddOkCancelHelp(*this, okName);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        Name = m_edtName->text();
        Description = m_memo->toPlainText();
        accept();
    });
    auto* fields = new QFormLayout;
    fields->addRow(tr("Name:"), m_edtName);
    auto* description = new QFormLayout;
    description->addRow(tr("Description:"), m_memo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    // Empty at this point; the activity dialog fills it from its constructor, and the row then
    // appears between name and description.
    layout->addLayout(m_rows);
    layout->addLayout(description, 1);
    layout->addWidget(buttons.box);
}

// Loads the fields on showing, since the caller sets them after construction. The focus is set
// last, after the base class has handled the event.
void TCaseTemplateItemDialog::showEvent(QShowEvent* event)
{
    m_edtName->setText(Name);
    m_memo->setPlainText(Description);
    TZVStoredPosForm::showEvent(event);
    m_edtName->setFocus();
}

TfrmTemplates::TfrmTemplates(QWidget* owner)
    : TCaseTemplateItemDialog(owner, QStringLiteral("frmTemplates"), tr("Case template"), 124013,
                              QStringLiteral("memDescription"), QStringLiteral("btnOK"))
{
}

TfrmOccasionTemplate::TfrmOccasionTemplate(QWidget* owner)
    : TCaseTemplateItemDialog(owner, QStringLiteral("frmOccasionTemplate"), tr("Occasion"), 124012, QStringLiteral("memComment"),
                              QStringLiteral("btnOk"))
{
}

TfrmActivityTemplate::TfrmActivityTemplate(QWidget* owner)
    : TCaseTemplateItemDialog(owner, QStringLiteral("frmActivityTemplate"), tr("Activity"), 124010, QStringLiteral("memComment"),
                              QStringLiteral("btnOk")),
      m_edtModule(Named(new QLineEdit(this), QStringLiteral("edtModule")))
{
    // Disabled rather than read-only, so the edit can't take the focus either; the command changes
    // only through the buttons.
    m_edtModule->setEnabled(false);
    AddModuleCommandRow(
        Rows(), *m_edtModule,
        {QStringLiteral("ButtonAdd"), tr("&Add module"), QStringLiteral("ButtonClear"), tr("Cl&ear module")},
        [this] { ButtonAddClick(); }, [this] { ButtonClearClick(); });
}

void TfrmActivityTemplate::showEvent(QShowEvent* event)
{
    ShowModule();
    TCaseTemplateItemDialog::showEvent(event);
}

void TfrmActivityTemplate::ShowModule()
{
    // Puts the module caption before the kind, the reverse of the activity dialog of a case plan:
    // "Case New" where that one shows "New Case".
    m_edtModule->setText(CommandText.isEmpty() ? QString() : ModuleCaption + QLatin1Char(' ') + CommandKindCaption);
}

// Sets the three fields together and refreshes the edit, so that the text shown always belongs to
// the stored command.
void TfrmActivityTemplate::SetModuleCommand(const TPickedModuleCommand& command)
{
    CommandText = command.command;
    CommandKindCaption = command.kind;
    ModuleCaption = command.moduleCaption;
    ShowModule();
}

// Without a choice in the picker the present command stays.
void TfrmActivityTemplate::ButtonAddClick()
{
    if (const std::optional<TPickedModuleCommand> picked = PickModuleCommand(this, JournalTypeID))
        SetModuleCommand(*picked);
}

void TfrmActivityTemplate::ButtonClearClick()
{
    SetModuleCommand({});
}

} // namespace qor
