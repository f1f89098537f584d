/*
 * Runs a modal dialog that edits one stored line: a name, a percentage or an amount, and a sort
 * order. LoadFooter fills the boxes from the server or clears them for a new line, text changes
 * then decide which buttons are enabled, and SaveFooter checks the entry and sends it back. An
 * empty number box stands for zero, which is how the code tells whether percentage or amount is in
 * use. LoadFooter has to run before the dialog is shown, since the constructor leaves the boxes
 * empty.
 */
#include "EditFooter.h"

#include "AdminFacades.h"
#include "DataSetField.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

QLineEdit* NumberEdit(QWidget* owner, const QString& name)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(name);
    // The validator is owned by the box. It also gates the reformatting, because QLineEdit emits
    // editingFinished only when the validator accepts the text.
    edit->setValidator(new QDoubleValidator(edit));
    return edit;
}

// Two decimals with the group separators; zero shows as an empty box.
QString NumberText(double value)
{
    // A line stored with percentage 5 and amount 0 thus loads as "5.00" and an empty box. Showing
    // "0.00" for the amount would make SaveFooter refuse the line as having both.
    return value == 0 ? QString() : QLocale().toString(value, 'f', 2);
}

double NumberOf(const QLineEdit& edit)
{
    // Reads with the same default locale that wrote the text, so group separators are understood:
    // in an English locale "1,234.50" gives 1234.5.
    return edit.text().isEmpty() ? 0 : QLocale().toDouble(edit.text());
}

// A number typed is shown in the box's form once the box is left.
void ShowInNumberForm(QLineEdit& edit)
{
    bool number = false;
    const double value = QLocale().toDouble(edit.text(), &number);
    // Text that is no number, the empty box included, stays as it is. A typed 0 becomes "0.00" and
    // so still counts as filled in.
    if (number)
        edit.setText(QLocale().toString(value, 'f', 2));
}

} // namespace

TfrmFooter::TfrmFooter(const QString& ticket, const QString& serverName, const QString& regType, int footerId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmFooter")), m_ticket(ticket), m_serverName(serverName), m_regType(regType),
      m_footerId(footerId)
{
    setWindowTitle(tr("Footer"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtProcent = NumberEdit(this, QStringLiteral("txtProcent"));
    txtAmount = NumberEdit(this, QStringLiteral("txtAmount"));
    cxSpinEditSortOrder = new QSpinBox(this);
    cxSpinEditSortOrder->setObjectName(QStringLiteral("cxSpinEditSortOrder"));
    // QSpinBox clamps to this range, so a value outside 0 to 9 cannot be shown or stored from
    // here.
    cxSpinEditSortOrder->setRange(0, 9);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), txtName);
    auto* percent = new QHBoxLayout();
    percent->addWidget(txtProcent, 1);
    percent->addWidget(new QLabel(QStringLiteral("%"), this));
    fields->addRow(tr("Percent"), percent);
    fields->addRow(tr("Amount"), txtAmount);
    fields->addRow(tr("Sort order:"), cxSpinEditSortOrder);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    cmdApply = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    btnOK->setEnabled(false);
    cmdApply->setEnabled(false);
    // Storing several lines in a row makes sense for new lines only; an existing line is edited
    // once and closed with Ok.
    cmdApply->setVisible(footerId <= 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    for (QLineEdit* edit : {txtName, txtProcent, txtAmount})
        connect(edit, &QLineEdit::textChanged, this, &TfrmFooter::OnEditNameChange);
    for (QLineEdit* edit : {txtProcent, txtAmount})
        connect(edit, &QLineEdit::editingFinished, this, [edit] { ShowInNumberForm(*edit); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmFooter::btnOKClick);
    connect(cmdApply, &QPushButton::clicked, this, &TfrmFooter::cmdApplyClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFooter::LoadFooter()
{
    if (m_footerId != 0) {
        FacadeDataSet line = CoInventoryAdmin::CreateRemote(m_serverName).Call(m_ticket, facade::GetFooter, m_footerId);
        txtName->setText(line->FieldByName(QStringLiteral("ItemName")).AsString());
        txtProcent->setText(NumberText(line->FieldByName(QStringLiteral("Procent")).AsFloat()));
        cxSpinEditSortOrder->setValue(line->FieldByName(QStringLiteral("SortOrder")).AsInteger());
        txtAmount->setText(NumberText(line->FieldByName(QStringLiteral("Amount")).AsCurrency()));
    } else {
        ClearEntry();
    }
    txtName->setFocus();
}

void TfrmFooter::OnEditNameChange()
{
    const bool complete = !txtName->text().isEmpty() && (!txtProcent->text().isEmpty() || !txtAmount->text().isEmpty());
    btnOK->setEnabled(complete);
    // The setText calls in LoadFooter get here before the dialog is on screen, when isVisible
    // would still be false. isVisibleTo asks only whether the button itself was hidden.
    if (cmdApply->isVisibleTo(this))
        cmdApply->setEnabled(complete);
}

void TfrmFooter::ClearEntry()
{
    txtName->clear();
    txtProcent->clear();
    txtAmount->clear();
}

bool TfrmFooter::SaveFooter()
{
    if (!txtProcent->text().isEmpty() && !txtAmount->text().isEmpty()) {
        ShowMessageDlg(tr("Set either percent or amount, not both."), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    try {
        const TRemoteFacade inventory = CoInventoryAdmin::CreateRemote(m_serverName);
        FacadeDataSet line;
        // An existing line is read again here instead of being kept from LoadFooter, so the edit
        // goes onto the row as the server has it now. The document kind is written for a new line
        // only.
        if (m_footerId <= 0) {
            line = inventory.Call(m_ticket, facade::NewFooter);
            line->Append();
            line->FieldByName(QStringLiteral("RegType")).SetAsString(m_regType);
        } else {
            line = inventory.Call(m_ticket, facade::GetFooter, m_footerId);
            line->Edit();
        }
        line->FieldByName(QStringLiteral("ItemName")).SetAsString(txtName->text());
        line->FieldByName(QStringLiteral("Procent")).SetAsFloat(NumberOf(*txtProcent));
        line->FieldByName(QStringLiteral("Amount")).SetAsCurrency(NumberOf(*txtAmount));
        line->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(cxSpinEditSortOrder->value());
        line->Post();
        inventory.Call(m_ticket, facade::SaveFooters, FacadeDelta(*line));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
    // Reached only after a successful save, so a refused or failed entry stays in the boxes.
    // Clearing fires OnEditNameChange, which disables the buttons again; the sort order is kept
    // for the next line.
    ClearEntry();
    return true;
}

void TfrmFooter::btnOKClick()
{
    // The dialog stays open when the save is refused or fails.
    if (!txtName->text().isEmpty() && SaveFooter())
        accept();
}

void TfrmFooter::cmdApplyClick()
{
    SaveFooter();
    cmdApply->setEnabled(false);
}

bool ShowFooterDialog(const QString& ticket, const QString& serverName, const QString& regType, int footerId)
{
    TfrmFooter dialog(ticket, serverName, regType, footerId);
    try {
        dialog.LoadFooter();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return true;
    }
    dialog.exec();
    return true;
}

} // namespace qor
