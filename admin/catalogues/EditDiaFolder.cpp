/*
 * Runs the dialogs for a diagnosis register and for one of its folders. Both copy a dataset row
 * into widgets and write it back after OK, but they differ in who saves. EditRow changes the row
 * handed to it and leaves sending it on to the caller, while EditDiaFolder fetches or appends its
 * own row, runs the dialog and sends the delta to the facade. LoadRow has to come before the
 * dialog runs and StoreRow after it, with the row already in edit or insert state.
 */
#include "EditDiaFolder.h"

#include "AdminDiaListFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "StrUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminDiaListFacade;

namespace {

// Shared by the register's line edit, which enforces it through setMaxLength, and by the name
// memo, which has to cut the text itself because QPlainTextEdit has no length limit.
constexpr int kNameLength = 500;
constexpr int kCodeLength = 10;

QString TextOf(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsString();
}

} // namespace

QPlainTextEdit* NewDiaNameMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("DBMemoName"));
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 10);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        // Breaks go before the cut, so they don't use up the limit: 503 characters of which 4 are
        // line breaks leave 499, and nothing else is lost.
        const QString kept = ReplaceLineBreaks(text, QString()).left(kNameLength);
        if (kept == text)
            return;
        // Setting the text fires textChanged again; that nested call finds nothing left to change
        // and returns, which ends the recursion. The cursor is then put at the end because
        // setPlainText moves it to the start.
        memo->setPlainText(kept);
        memo->moveCursor(QTextCursor::End);
    });
    return memo;
}

TZVEditDiaList::TZVEditDiaList(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditDiaList"))
{
    setWindowTitle(tr("Properties diagnoses-register"));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(kNameLength);
    cbActive = new QCheckBox(tr("&Active register"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("&Name:"), edtName);
    fields->addRow(QString(), cbActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TZVEditDiaList::EditRow(DataSet& list)
{
    list.First();
    edtName->setText(TextOf(list, "Name").trimmed());
    cbActive->setChecked(list.FieldByName(QStringLiteral("Active")).AsBoolean());
    if (exec() != QDialog::Accepted)
        return false;
    // The row enters edit state only after OK, so a cancelled dialog leaves it untouched.
    list.Edit();
    list.FieldByName(QStringLiteral("Name")).SetAsString(edtName->text());
    list.FieldByName(QStringLiteral("Active")).SetAsBoolean(cbActive->isChecked());
    list.Post();
    return true;
}

TZVEditDiaFolder::TZVEditDiaFolder(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditDiaFolder"))
{
    setWindowTitle(tr("Edit folder"));
    DBEditCode = new QLineEdit(this);
    DBEditCode->setObjectName(QStringLiteral("DBEditCode"));
    DBEditCode->setMaxLength(kCodeLength);
    DBMemoName = NewDiaNameMemo(this);
    DBMemoDesc = new QPlainTextEdit(this);
    DBMemoDesc->setObjectName(QStringLiteral("DBMemoDesc"));
    DBMemoDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* fields = new QFormLayout();
    fields->addRow(tr("&Code:"), DBEditCode);
    fields->addRow(tr("&Name:"), DBMemoName);
    fields->addRow(tr("&Description:"), DBMemoDesc);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditDiaFolder::btnOKClick);
}

void TZVEditDiaFolder::LoadRow(const DataSet& folder)
{
    // Trimmed because blanks around a stored code would count towards the field's ten characters
    // and could push out real ones.
    DBEditCode->setText(TextOf(folder, "Code").trimmed());
    DBMemoName->setPlainText(TextOf(folder, "Name"));
    DBMemoDesc->setPlainText(TextOf(folder, "Description"));
}

void TZVEditDiaFolder::StoreRow(DataSet& folder) const
{
    folder.FieldByName(QStringLiteral("Code")).SetAsString(DBEditCode->text());
    folder.FieldByName(QStringLiteral("Name")).SetAsString(DBMemoName->toPlainText());
    folder.FieldByName(QStringLiteral("Description")).SetAsString(DBMemoDesc->toPlainText());
}

void TZVEditDiaFolder::btnOKClick()
{
    // The memo has already dropped line breaks, so a name made up of nothing else counts as empty
    // here too. Returning without accept keeps the dialog open with its input.
    if (DBMemoName->toPlainText().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

bool EditDiaFolder(const QString& serverName, const QString& ticket, int diaListId, int folderId, bool isNew)
{
    TZVEditDiaFolder dialog(QApplication::activeWindow());
    const TRemoteFacade remote = CoAdminDiaList::CreateRemote(serverName);
    FacadeDataSet folder = isNew ? remote.Call(ticket, facade::NewDiaFolder)
                                 : remote.Call(ticket, facade::GetDiaFolder, folderId);
    if (isNew) {
        folder->Append();
        folder->FieldByName(QStringLiteral("DiaListID")).SetAsInteger(diaListId);
        // For a new folder folderId names the parent. With 0 the parent field is left unset, which
        // makes a folder at the top of the register.
        if (folderId > 0)
            folder->FieldByName(QStringLiteral("ParentFolderID")).SetAsInteger(folderId);
    } else {
        folder->First();
        folder->Edit();
    }
    dialog.LoadRow(*folder);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreRow(*folder);
    folder->Post();
    remote.Call(ticket, facade::UpdateDiaFolders, FacadeDelta(*folder));
    return true;
}

} // namespace qor
