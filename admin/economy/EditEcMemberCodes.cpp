/*
 * Edits the code values of one owner or one unit in a single dialog class whose titles, labels and
 * object names follow the kind. EditEcOwnerCode and EditQorUnitCode just pass their kind to
 * EditMemberCode, which loads the values, runs the dialog and saves after OK. The dialog's panel
 * is built on the loaded data set itself, so what is saved is the object the panel was given.
 */
#include "EditEcMemberCodes.h"

#include "DialogButtons.h"
#include "EcAdminFacade.h"
#include "QorAdminUtils.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

bool IsOwner(EcCodeObjectKind kind)
{
    return kind == EcCodeObjectKind::eokOwner;
}

int EditMemberCode(EcCodeObjectKind kind, int memberId, const QString& memberName, const QString& ticket,
                   const QString& serverName, bool isNew, int ecModuleId)
{
    try {
        TEcCodeValueData codeValues;
        // codeValues is declared before the dialog and so outlives it, as the dialog gets
        // codeValues.shown by reference.
        const bool any = LoadEcCodeValues(codeValues, kind, serverName, ticket, memberId, ecModuleId);
        // A stored member for which nothing was loaded still gets the dialog; the early 0 is for a
        // new one.
        if (!any && isNew)
            return 0;
        TZVEditEcMemberCode dialog(kind, memberName, codeValues.shown, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return -1;
        using namespace EcAdminFacade::Fields;
        SaveEcCodeValues(codeValues, kind, serverName, ticket, memberId, IsOwner(kind) ? kUserID : kUnitID);
        return 1;
    } catch (const std::exception& failure) {
        // The exception ends here, so a caller sees a failed load or save as the same -1 as a
        // cancel.
        ShowFailure(failure);
        return -1;
    }
}

} // namespace

TZVEditEcMemberCode::TZVEditEcMemberCode(EcCodeObjectKind kind, const QString& memberName, DataSet& shown, QWidget* owner)
    : TZVStoredPosForm(owner, IsOwner(kind) ? QStringLiteral("ZVEditEcOwnerCode") : QStringLiteral("ZVEditQorUnitCode"))
{
    const bool isOwner = IsOwner(kind);
    setWindowTitle(isOwner ? tr("Responsible care provider - code system") : tr("Qor Unit - code system"));
    LabelMemberName = new QLabel(memberName, this);
    LabelMemberName->setObjectName(isOwner ? QStringLiteral("LabelOwnerName") : QStringLiteral("LabelQorUnitName"));
    auto* fields = new QFormLayout();
    fields->addRow(isOwner ? tr("Responsible care provider:") : tr("Qor Unit:"), LabelMemberName);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    if (!isOwner) {
        for (QAbstractButton* button : buttons.box->buttons()) {
            if (buttons.box->buttonRole(button) == QDialogButtonBox::HelpRole)
                button->setText(tr("Hjälp"));
        }
    }
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditEcMemberCode::accept);
    // accept() reads CodeValues, so it must be set before the dialog runs.
    CodeValues = AddCodeValuePanel(*this, shown, isOwner ? tr("Code/Contents:") : tr("Code value:"));
}

void TZVEditEcMemberCode::accept()
{
    // Returning without the base accept() keeps the dialog open, so the user can fill in the
    // missing value and press OK again.
    if (!CodeValues->CheckMandatory())
        return;
    TZVStoredPosForm::accept();
}

int EditEcOwnerCode(int ownerId, const QString& ownerName, const QString& ticket, const QString& serverName, bool isNew,
                    int ecModuleId)
{
    return EditMemberCode(EcCodeObjectKind::eokOwner, ownerId, ownerName, ticket, serverName, isNew, ecModuleId);
}

int EditQorUnitCode(int unitId, const QString& unitName, const QString& ticket, const QString& serverName, bool isNew,
                    int ecModuleId)
{
    return EditMemberCode(EcCodeObjectKind::eokQorUnit, unitId, unitName, ticket, serverName, isNew, ecModuleId);
}

} // namespace qor
