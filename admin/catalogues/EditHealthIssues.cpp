/*
 * Holds two dialogs for health issues: the register's properties, which reuse TZVEditDiaList under
 * another name, title and length limit, and the editor of a single issue. The issue editor works
 * on a copy in its widgets: LoadRow fills them, OK checks the name, and the row changes only when
 * the caller runs StoreRow.
 */
#include "EditHealthIssues.h"

#include "AdminHealthIssuesFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EditPresc.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

// The base constructor has to have created edtName by the time its length is limited here.
TZVEditHealthIssuesList::TZVEditHealthIssuesList(QWidget* owner) : TZVEditDiaList(owner)
{
    setObjectName(QStringLiteral("ZVEditHealthIssuesList"));
    setWindowTitle(tr("Properties Health issues-register"));
    edtName->setMaxLength(AdminHealthIssuesFacade::kNameSize);
}

TZVEditHealthIssues::TZVEditHealthIssues(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditHealthIssues"))
{
    DBEditName = NewNamedEdit(this, "DBEditName", AdminHealthIssuesFacade::kNameSize);
    DBMemoDescription = NewNamedMemo(this, "DBMemoDescription");
    DBMemoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBActive = new QCheckBox(tr("Active"), this);
    DBActive->setObjectName(QStringLiteral("DBActive"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), DBEditName);
    fields->addRow(tr("Description:"), DBMemoDescription);
    fields->addRow(QString(), DBActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("Button1"));
    layout->addWidget(buttons.box);
    Button1 = buttons.ok;
    connect(Button1, &QPushButton::clicked, this, &TZVEditHealthIssues::Button1Click);
}

void TZVEditHealthIssues::LoadRow(const DataSet& issue)
{
    DBEditName->setText(issue.FieldByName(QStringLiteral("Name")).AsString());
    DBMemoDescription->setPlainText(issue.FieldByName(QStringLiteral("Description")).AsString());
    DBActive->setChecked(issue.FieldByName(QStringLiteral("Active")).AsBoolean());
}

// Sets the three field values and calls neither Edit nor Post, so putting the row into an editable
// state before and posting it after is up to the caller.
void TZVEditHealthIssues::StoreRow(DataSet& issue) const
{
    issue.FieldByName(QStringLiteral("Name")).SetAsString(DBEditName->text());
    issue.FieldByName(QStringLiteral("Description")).SetAsString(DBMemoDescription->toPlainText());
    issue.FieldByName(QStringLiteral("Active")).SetAsBoolean(DBActive->isChecked());
}

// On an empty name the dialog stays open with the input kept. The text is not trimmed, so a single
// space counts as a name.
void TZVEditHealthIssues::Button1Click()
{
    if (DBEditName->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

} // namespace qor
