/*
 * Edits one link in a dialog and writes it into a data set of links. The dialog holds three texts
 * and keeps OK in step with two of them; it touches no data itself. PutLink picks the record by
 * address and brings it into edit or insert state, then leaves the fields and the post to
 * WriteLink, which can also be used alone on a record that is already in such a state.
 */
#include "frmAddURL.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "WebBrowserFacade.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

bool Given(const QString& text)
{
    // Only the first character is looked at: "Guide " passes, " Guide" and an empty text do not.
    return !text.isEmpty() && !text.front().isSpace();
}

} // namespace

TfrmAddURL::TfrmAddURL(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmAddURL")), m_edtURL(new QLineEdit(this)), m_edtName(new QLineEdit(this)),
      m_memDescription(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Save link"));
    m_edtURL->setObjectName(QStringLiteral("edtURL"));
    m_edtName->setObjectName(QStringLiteral("edtName"));
    m_memDescription->setObjectName(QStringLiteral("memDescription"));
    auto* form = new QFormLayout;
    form->addRow(tr("URL:"), m_edtURL);
    form->addRow(tr("Name:"), m_edtName);
    form->addRow(tr("Description:"), m_memDescription);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    m_btnOK = buttons.ok;
    connect(buttons.box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    for (QLineEdit* edit : {m_edtURL, m_edtName})
        connect(edit, &QLineEdit::textChanged, this, &TfrmAddURL::UpdateOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons.box);
    // No textChanged has come yet, so the button is set once here for the empty fields.
    UpdateOK();
}

void TfrmAddURL::SetLink(const QString& url, const QString& name, const QString& description)
{
    // setText sends textChanged when the text differs, so OK follows without a call here.
    m_edtURL->setText(url);
    m_edtName->setText(name);
    m_memDescription->setPlainText(description);
}

QString TfrmAddURL::URL() const
{
    return m_edtURL->text();
}

QString TfrmAddURL::Name() const
{
    return m_edtName->text();
}

QString TfrmAddURL::Description() const
{
    return m_memDescription->toPlainText();
}

void TfrmAddURL::UpdateOK()
{
    m_btnOK->setEnabled(Given(m_edtURL->text()) && Given(m_edtName->text()));
}

void WriteLink(DataSet& links, const TfrmAddURL& dialog)
{
    using namespace WebBrowserFacade::Fields;
    links.FieldByName(kName).SetAsString(dialog.Name());
    links.FieldByName(kURL).SetAsString(dialog.URL());
    links.FieldByName(kDescription).SetAsString(dialog.Description());
    links.Post();
}

bool PutLink(DataSet& links, const TfrmAddURL& dialog, int userId)
{
    using namespace WebBrowserFacade::Fields;
    // Locate leaves the data set on the link it found, and that is the record Edit then changes.
    if (links.Locate(kURL, dialog.URL())) {
        if (MessageDlgDefault(QCoreApplication::translate("TfrmAddURL", "The link already exits. Do you want to overwrite it?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
            return false;
        links.Edit();
    } else {
        links.Append();
        // Only a new link gets the user; an overwritten one keeps the user it has.
        links.FieldByName(kUserID).SetAsInteger(userId);
    }
    WriteLink(links, dialog);
    return true;
}

} // namespace qor
