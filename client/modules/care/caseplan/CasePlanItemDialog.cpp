/*
 * Runs the dialogs in which one occasion or activity of a case plan is edited, and supplies the
 * module command helpers that other dialogs use too. A caller sets the public fields and shows the
 * dialog; showEvent copies them into the controls, and OkClicked copies the controls back before
 * the dialog is accepted. The activity dialog adds a module row whose buttons change the module
 * fields at once, so a caller should take over the fields only after OK.
 */
#include "CasePlanItemDialog.h"

#include "Case_Data.h"
#include "ControlHelpers.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "ModuleCommandList.h"
#include "ModuleRegistry.h"
#include "OpenModuleCommand.h"
#include "OptionalDateEdit.h"
#include "ZVFrameData.h"
#include "ZVAutoCorrection.h"
#include "frmMacroCommand.h"

#include <QCheckBox>
#include <QCoreApplication>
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

// Runs the picker modally, limited to casebook commands of the given type. Accepting it without a
// command counts as picking none, so a returned command is never empty.
std::optional<TPickedModuleCommand> PickModuleCommand(QWidget* owner, int journalTypeId)
{
    TfrmMacroCommand picker(GlobalModuleRegistry(), owner);
    picker.SetMode(ContainerType::ctCasebook);
    picker.SetJournalTypeID(journalTypeId);
    if (picker.exec() != QDialog::Accepted || picker.GetCommandText().isEmpty())
        return std::nullopt;
    return TPickedModuleCommand{picker.GetCommandText(), picker.GetCommandKind(), picker.GetModuleCaption()};
}

// Rebuilds from the stored text what the picker would have supplied: the kind word from the
// command caption and the module caption from the parsed module ID.
TPickedModuleCommand DescribeModuleCommand(const QString& command)
{
    if (command.isEmpty())
        return {};
    TZVOpenModuleCommand open;
    open.Parse(command);
    // Only the kind is taken from the result, so the callback may return an empty text.
    const QString kind = GetCommandCaption(command, [](const TZVOpenModuleCommand&, const QString&) { return QString(); }).kind;
    return {command, kind, SessionFrameData().GetModuleName(open.GetModuleID())};
}

// The edit must already have a parent: it becomes the parent of both buttons and the context of
// the connections, which therefore end with it. The callbacks are copied into the connections, so
// the caller's function objects may be temporaries.
void AddModuleCommandRow(QFormLayout& rows, QLineEdit& edit, const TModuleRowButtons& buttons, const std::function<void()>& pick,
                         const std::function<void()>& clear)
{
    QWidget* owner = edit.parentWidget();
    auto* pickButton = Named(new QPushButton(buttons.pickCaption, owner), buttons.pickName);
    auto* clearButton = Named(new QPushButton(buttons.clearCaption, owner), buttons.clearName);
    QObject::connect(pickButton, &QPushButton::clicked, owner, pick);
    QObject::connect(clearButton, &QPushButton::clicked, owner, clear);
    auto* row = new QHBoxLayout;
    row->addWidget(&edit, 1);
    row->addWidget(pickButton);
    row->addWidget(clearButton);
    rows.addRow(QCoreApplication::translate("AddModuleCommandRow", "Module:"), row);
}

// Builds everything the two dialogs have in common. The derived constructor runs afterwards and
// adds its own rows through Rows().
TCasePlanItemDialog::TCasePlanItemDialog(QWidget* owner, const QString& name, const QString& caption,
                                         const QString& deviationCaption, const QString& noNameMessage)
    : TZVStoredPosForm(owner, name), m_edtName(Named(new QLineEdit(this), QStringLiteral("edtName"))),
      m_calDate(Named(new TOptionalDateEdit(this), QStringLiteral("calDate"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment"))),
      m_chkDeviation(Named(new QCheckBox(deviationCaption, this), QStringLiteral("chkDeviation"))), m_rows(new QFormLayout),
      m_noNameMessage(noNameMessage)
{
    setWindowTitle(caption);
    m_edtName->setMaxLength(CasePlanFacade::kNameSize);
    m_calDate->Clear();
    AutoCorrection().Attach(m_memComment);
    auto* status = Named(new QGroupBox(tr("&Status"), this), QStringLiteral("rdoGrpStatus"));
    auto* statusLayout = new QVBoxLayout(status);
    for (const QString& text : {tr("Active"), tr("Pending"), tr("Ended")}) {
        // The name uses the list size before the button is appended, giving rdoStatus0 to
        // rdoStatus2. The position in the list is also the status value that LoadControls and
        // OkClicked use, so the order of the texts must not change.
        auto* button = Named(new QRadioButton(text, status), QStringLiteral("rdoStatus%1").arg(m_statusButtons.size()));
        statusLayout->addWidget(button);
        m_statusButtons.append(button);
    }
    // Stays in force when Status holds no valid number, as with its default -1.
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
    // Still empty here, but placed now so that rows added later by a derived dialog appear between
    // the comment and the buttons.
    layout->addLayout(m_rows);
    layout->addWidget(buttons.box);
}

QRadioButton& TCasePlanItemDialog::StatusButton(int status) const
{
    // A status without a button, such as -1 or 3, gives the "Active" button, so the reference is
    // always valid.
    return *m_statusButtons.value(status, m_statusButtons.front());
}

// The controls are filled on showing, not in the constructor, because the caller sets the fields
// between the two. A field changed while the dialog is open doesn't reach its control until the
// next show.
void TCasePlanItemDialog::showEvent(QShowEvent* event)
{
    LoadControls();
    TZVStoredPosForm::showEvent(event);
    m_edtName->setFocus();
}

void TCasePlanItemDialog::LoadControls()
{
    m_edtName->setText(Name);
    m_calDate->SetDate(Date);
    // A status out of range leaves the checked button as it is.
    if (Status >= 0 && Status < m_statusButtons.size())
        m_statusButtons[Status]->setChecked(true);
    m_chkDeviation->setChecked(Deviation);
    m_memComment->setPlainText(Comment);
}

void TCasePlanItemDialog::OkClicked()
{
    // The fields change only when the dialog closes with OK, so that a later Cancel leaves them.
    if (m_edtName->text().trimmed().isEmpty()) {
        ShowMessageDlg(m_noNameMessage, MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Trimming serves the check above only: a name of blanks is refused, while " Visit " is stored
    // with its blanks.
    Name = m_edtName->text();
    Date = m_calDate->Date();
    // The buttons share a parent and so exclude each other: one is checked, and its index becomes
    // the status. A Status that came in as -1 therefore leaves as 0 if the user doesn't touch the
    // buttons.
    for (int i = 0; i < m_statusButtons.size(); ++i)
        if (m_statusButtons[i]->isChecked())
            Status = i;
    Comment = m_memComment->toPlainText();
    Deviation = m_chkDeviation->isChecked();
    accept();
}

TZVNewOccasion::TZVNewOccasion(QWidget* owner)
    : TCasePlanItemDialog(owner, QStringLiteral("ZVNewOccasion"), tr("Occasion"), tr("Set Deviation"),
                          tr("Give the occasion a name"))
{
    SetHelpContext(TZVCaseData::kOccasionHelp);
}

// The edit is created with the dialog as its parent before the body runs, as AddModuleCommandRow
// requires.
TZVActivity::TZVActivity(QWidget* owner)
    : TCasePlanItemDialog(owner, QStringLiteral("ZVActivity"), tr("Activity"), tr("Set deviation"),
                          tr("Give the activity a name")),
      m_edtModule(Named(new QLineEdit(this), QStringLiteral("edtModule")))
{
    SetHelpContext(TZVCaseData::kActivityHelp);
    // The edit shows a description, not the command itself, so typing into it could not change
    // Module; the two buttons do that.
    m_edtModule->setReadOnly(true);
    AddModuleCommandRow(
        Rows(), *m_edtModule,
        {QStringLiteral("btnModule"), tr("&Add Module"), QStringLiteral("btnClearModule"), tr("&Clear Module")},
        [this] { btnModuleClick(); }, [this] { btnClearModuleClick(); });
}

void TZVActivity::showEvent(QShowEvent* event)
{
    ShowModule();
    TCasePlanItemDialog::showEvent(event);
}

// Shows kind and caption with a blank between them, for example "New Case" for kind "New" and
// caption "Case". A caller that sets Module directly must set the other two as well;
// DescribeModuleCommand supplies them.
void TZVActivity::ShowModule()
{
    m_edtModule->setText(Module.isEmpty() ? QString() : ModuleKind + QLatin1Char(' ') + ModuleCaption);
}

void TZVActivity::SetModuleCommand(const TPickedModuleCommand& command)
{
    Module = command.command;
    ModuleKind = command.kind;
    ModuleCaption = command.moduleCaption;
    ShowModule();
}

// Leaving the picker without a choice keeps the earlier command.
void TZVActivity::btnModuleClick()
{
    if (const std::optional<TPickedModuleCommand> picked = PickModuleCommand(this, JournalTypeID))
        SetModuleCommand(*picked);
}

void TZVActivity::btnClearModuleClick()
{
    // An empty command empties all three module fields and the edit together.
    SetModuleCommand({});
}

} // namespace qor
