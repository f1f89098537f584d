/*
 * Builds command texts from form fields and runs them. Each Make method fills a command object and
 * writes its text into the one shared command field, replacing what was there; Execute hands that
 * field's text to the callback given at construction. Making and running are separate steps, so
 * the text can be edited by hand in between. The buttons are wired through OnClicked, so an
 * exception from bad input ends in an error box.
 */
#include "MSGTest_DefinedCommands.h"

#include "DefinedMacroCommands.h"
#include "Error.h"
#include "MSGTest_Controls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

TMSGTestDefinedCommandsPage::TMSGTestDefinedCommandsPage(TRunCommand run, QWidget* owner) : QWidget(owner), m_run(std::move(run))
{
    setObjectName(QStringLiteral("tsDefinedCommands"));
    m_edtDefCommandStr = Named(new QLineEdit(this), QStringLiteral("edtDefCommandStr"));
    QPushButton* execute = BenchButton(this, "btnExecuteDefCommand", "Execute");
    OnClicked(execute, this, [this] { Execute(); });
    auto* layout = new QVBoxLayout(this);
    auto* command = new QHBoxLayout;
    command->addWidget(m_edtDefCommandStr, 1);
    command->addWidget(execute);
    layout->addLayout(command);
    layout->addWidget(BuildURLGroup());
    layout->addWidget(BuildReportGroup());
    // The stretch takes the spare height, which keeps the groups together at the top.
    layout->addStretch();
}

QGroupBox* TMSGTestDefinedCommandsPage::BuildURLGroup()
{
    auto* group = Named(new QGroupBox(QStringLiteral("URL"), this), QStringLiteral("grpURL"));
    m_edtURL = Named(new QLineEdit(QStringLiteral("http://localhost/qor/index.html"), group), QStringLiteral("edtURL"));
    m_edtURLCaption = Named(new QLineEdit(QStringLiteral("Web page"), group), QStringLiteral("edtURLCaption"));
    m_chkHideUrlPath = Named(new QCheckBox(QStringLiteral("Hide URL Path"), group), QStringLiteral("chkHideUrlPath"));
    m_chkNavigateSilent = Named(new QCheckBox(QStringLiteral("Silent"), group), QStringLiteral("chkNavigateSilent"));
    QPushButton* make = BenchButton(group, "btnMkUrlCmd", "Make Command");
    OnClicked(make, this, [this] { MakeURLCommand(); });
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("URL:"), m_edtURL);
    form->addRow(QStringLiteral("Tab Caption"), m_edtURLCaption);
    // This overload puts the first check box in the label column and the second in the field
    // column, so both share one row.
    form->addRow(m_chkHideUrlPath, m_chkNavigateSilent);
    form->addRow(make);
    return group;
}

QGroupBox* TMSGTestDefinedCommandsPage::BuildReportGroup()
{
    auto* group = Named(new QGroupBox(QStringLiteral("Report"), this), QStringLiteral("grpReport"));
    m_edtGuid = Named(new QLineEdit(QStringLiteral("{6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B}"), group), QStringLiteral("edtGuid"));
    m_edtRunParam = Named(new QLineEdit(QStringLiteral("-1"), group), QStringLiteral("edtRunParam"));
    QPushButton* make = BenchButton(group, "Button5", "Make Command");
    OnClicked(make, this, [this] { MakeReportCommand(); });
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("GUID"), m_edtGuid);
    form->addRow(QStringLiteral("RunParam (integer)"), m_edtRunParam);
    form->addRow(make);
    return group;
}

// The widgets belong to owner, while the two field pointers are kept in this page. A second call
// would redirect them to the new group's fields, and the button of the earlier group would then
// read those too.
QGroupBox* TMSGTestDefinedCommandsPage::BuildEditPatientInfoGroup(QWidget* owner)
{
    auto* group = Named(new QGroupBox(QStringLiteral("EditPatientInfo"), owner), QStringLiteral("grpEditPatientInfo"));
    m_edtModuleID = Named(new QLineEdit(QStringLiteral("miWarning"), group), QStringLiteral("edtModuleID_PatientInfo"));
    m_edtOptionParam = Named(new QLineEdit(group), QStringLiteral("edtOptionParam_PatientInfo"));
    QPushButton* make = BenchButton(group, "Button8", "Make Command");
    // With this page as context, the connection ends when either the button or the page is
    // destroyed, although they can have different parents.
    OnClicked(make, this, [this] { MakeEditPatientInfoCommand(); });
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("ModuleID ex. miWarning"), m_edtModuleID);
    form->addRow(QStringLiteral("Option param"), m_edtOptionParam);
    form->addRow(make);
    return group;
}

void TMSGTestDefinedCommandsPage::MakeURLCommand()
{
    TZVURLMacroCommand command;
    command.SetURL(m_edtURL->text());
    command.SetCaption(m_edtURLCaption->text());
    command.SetHideURLPath(m_chkHideUrlPath->isChecked());
    command.SetSilent(m_chkNavigateSilent->isChecked());
    m_edtDefCommandStr->setText(command.GetCommandText());
}

void TMSGTestDefinedCommandsPage::MakeReportCommand()
{
    // fromString does not throw on malformed text but returns a null id, so the check below has to
    // turn that into an error.
    const QUuid dllID = QUuid::fromString(m_edtGuid->text().trimmed());
    if (dllID.isNull())
        throw Exception(QStringLiteral("'%1' is not a valid GUID value").arg(m_edtGuid->text()));
    TZVRunReportMacroCommand command;
    command.SetDllID(dllID);
    // Throws when the field holds no integer. The command field is written only after this, so a
    // failure leaves the previous command in place.
    command.SetRunParam(FieldInteger(*m_edtRunParam));
    m_edtDefCommandStr->setText(command.GetCommandText());
}

// BuildEditPatientInfoGroup must have run before this: until then m_edtModuleID and
// m_edtOptionParam are null.
void TMSGTestDefinedCommandsPage::MakeEditPatientInfoCommand()
{
    TZVEditPatientInfoMacroCommand command;
    command.SetModuleID(StrToModuleID(m_edtModuleID->text()));
    // The parameter is added under the fixed name "Param" even when the option field is empty.
    command.Params().AddParam(QStringLiteral("Param"), m_edtOptionParam->text());
    m_edtDefCommandStr->setText(command.GetCommandText());
}

void TMSGTestDefinedCommandsPage::Execute()
{
    // The text is passed on as it stands, without a check here, so hand-typed or empty text
    // reaches the callback as well.
    m_run(m_edtDefCommandStr->text());
}

} // namespace qor
