/*
 * Creates a class or edits the name and description of one, within the school and school year of
 * the scope. SetupClass fills the fields and fixes which class is meant, with id 0 standing for a
 * new one. OK runs ValidateClass, which trims the name and looks for a duplicate, then SaveClass,
 * which relies on that trimmed text and records the id and name for the caller. The dialog closes
 * when both succeed.
 */
#include "frmNewClass.h"

#include "ClassAdminFacade.h"
#include "ClassAdmin_Data.h"
#include "DataSet.h"
#include "DialogButtons.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

} // namespace

TfrmSchoolClass::TfrmSchoolClass(QWidget* owner, const TClassAdminScope& scope)
    : TZVStoredPosForm(owner, QStringLiteral("frmSchoolClass")), m_scope(scope), m_name(new QLineEdit(this)),
      m_description(new QPlainTextEdit(this))
{
    setWindowTitle(tr("New class"));
    SetHelpContext(kHelpContext);
    m_name->setObjectName(QStringLiteral("txtClassName"));
    m_name->setMaxLength(kNameInputLength);
    m_description->setObjectName(QStringLiteral("memDescription"));
    auto* fields = new QFormLayout;
    auto* nameLabel = new QLabel(tr("Class name:"), this);
    nameLabel->setObjectName(QStringLiteral("lblClassName"));
    auto* descriptionLabel = new QLabel(tr("Description:"), this);
    descriptionLabel->setObjectName(QStringLiteral("lblDescription"));
    fields->addRow(nameLabel, m_name);
    fields->addRow(descriptionLabel, m_description);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOk"));
    // Has to be set before the fields can change, as the two textChanged handlers below use the
    // button.
    m_ok = buttons.ok;
    layout->addWidget(buttons.box);
    connect(m_ok, &QPushButton::clicked, this, &TfrmSchoolClass::OkClicked);
    connect(m_name, &QLineEdit::textChanged, this, [this] { m_ok->setEnabled(true); });
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] { m_ok->setEnabled(true); });
    AfterConstruction();
}

void TfrmSchoolClass::SetupClass(int classId)
{
    m_classId = classId;
    auto row = FacadeProxy::Call(m_scope.module->Session(), GetClass, classId);
    // When no row comes back for the id, both fields start out blank.
    m_name->setText(row->IsEmpty() ? QString() : row->FieldByName(kName).AsString());
    m_description->setPlainText(row->IsEmpty() ? QString() : row->FieldByName(kDescription).AsString());
    AutoCorrection().Attach(m_description);
}

bool TfrmSchoolClass::ValidateClass()
{
    const QString name = m_name->text().trimmed();
    // The trimmed text goes back into the field because SaveClass reads the name from there: " 3C
    // " is stored as "3C".
    m_name->setText(name);
    const auto refuse = [this](const QString& message) {
        ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
        m_name->setFocus();
        return false;
    };
    if (name.isEmpty())
        return refuse(tr("Please enter class name."));
    auto classes = FacadeProxy::Call(m_scope.module->Session(), GetClasses, m_scope.schoolYearId, m_scope.schoolId, false);
    // Leaving out the class's own id lets it keep its name while the description changes. The
    // comparison is exact, so "3a" and "3A" count as different names here.
    for (classes->First(); !classes->Eof(); classes->Next())
        if (classes->FieldByName(kName).AsString() == name && classes->FieldByName(kClassId).AsInteger() != m_classId)
            return refuse(tr("Class already exists this schoolyear and school."));
    return true;
}

bool TfrmSchoolClass::SaveClass()
{
    const FacadeSession session = m_scope.module->Session();
    // An existing class is read again and put into edit mode, while a new one starts from a row
    // supplied by the module.
    auto row = m_classId == 0 ? m_scope.module->NewClassRow() : FacadeProxy::Call(session, GetClass, m_classId);
    if (m_classId != 0)
        row->Edit();
    row->FieldByName(kName).SetAsString(m_name->text());
    row->FieldByName(kDescription).SetAsString(m_description->toPlainText());
    row->FieldByName(kAddressId).SetAsInteger(m_scope.schoolId);
    row->FieldByName(kSchoolYearId).SetAsInteger(m_scope.schoolYearId);
    row->Post();
    try {
        // A class saved as it was needs no call.
        m_savedClassId = row->UpdateStatus() == RowStatus::Unchanged
                             ? m_classId
                             : FacadeProxy::Call(session, ClassAdminFacade::SaveClass, *row);
    } catch (const EOleException& error) {
        // The name can be taken between the check in ValidateClass and this call, so that one
        // refusal gets the same message. Any other error is passed on to the caller.
        if (FacadeErrorCode(error.ErrorCode()) != kClassExistsCode)
            throw;
        ShowMessageDlg(tr("Class already exists this schoolyear and school."), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    // Copied before the field is cleared, or SavedName would return an empty text.
    m_savedName = m_name->text();
    m_name->clear();
    m_description->clear();
    m_name->setFocus();
    return true;
}

void TfrmSchoolClass::OkClicked()
{
    if (ValidateClass() && SaveClass())
        accept();
}

} // namespace qor
