#include "EditMeasure.h"

#include "AdminFacades.h"
#include "AdminMeasureFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminMeasureFacade;

namespace {

constexpr int kNameLength = 500;
constexpr int kCodeLength = 10;

QLineEdit* NewEdit(QWidget* parent, const char* name, int length)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(length);
    return edit;
}

} // namespace

TZVEditMeasureList::TZVEditMeasureList(QWidget* owner) : TZVEditDiaList(owner)
{
    setObjectName(QStringLiteral("ZVEditMeasureList"));
    setWindowTitle(tr("Properties procedures-register"));
    edtName->setMaxLength(100);
}

TZVEditMeasure::TZVEditMeasure(const QString& serverName, const QString& ticket, int measureListId, int measureItemId,
                               QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditMeasure")), m_serverName(serverName), m_ticket(ticket),
      m_measureListId(measureListId), m_measureItemId(measureItemId)
{
    DBEditName = NewEdit(this, "DBEditName", kNameLength);
    DBEditCode = NewEdit(this, "DBEditCode", kCodeLength);
    DBMemoDescription = new QPlainTextEdit(this);
    DBMemoDescription->setObjectName(QStringLiteral("DBMemoDescription"));
    DBMemoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), DBEditName);
    fields->addRow(tr("Code:"), DBEditCode);
    fields->addRow(tr("Description:"), DBMemoDescription);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("Button1"));
    layout->addWidget(buttons.box);
    Button1 = buttons.ok;
    connect(Button1, &QPushButton::clicked, this, &TZVEditMeasure::Button1Click);
}

void TZVEditMeasure::LoadRow(const DataSet& entry)
{
    DBEditName->setText(entry.FieldByName(QStringLiteral("Name")).AsString());
    DBEditCode->setText(entry.FieldByName(QStringLiteral("Code")).AsString().trimmed());
    DBMemoDescription->setPlainText(entry.FieldByName(QStringLiteral("Description")).AsString());
}

void TZVEditMeasure::StoreRow(DataSet& entry) const
{
    entry.FieldByName(QStringLiteral("Name")).SetAsString(DBEditName->text());
    entry.FieldByName(QStringLiteral("Code")).SetAsString(DBEditCode->text());
    entry.FieldByName(QStringLiteral("Description")).SetAsString(DBMemoDescription->toPlainText());
}

QString TZVEditMeasure::DuplicateQuestion(const QString& code) const
{
    const FacadeDataSet matches =
        CoAdminMeasure::CreateRemote(m_serverName).Call(m_ticket, facade::FindMeasureItemsByCode, m_measureListId, code);
    for (matches->First(); !matches->Eof(); matches->Next()) {
        if (matches->FieldByName(QStringLiteral("MeasureItemID")).AsInteger() == m_measureItemId)
            continue;
        const QString kind = matches->FieldByName(QStringLiteral("Folder")).AsBoolean() ? tr("folder") : tr("procedure");
        return tr("Code already exist for %1. Save anyway?")
            .arg(kind + QLatin1Char(' ') + matches->FieldByName(QStringLiteral("Name")).AsString());
    }
    return {};
}

void TZVEditMeasure::Button1Click()
{
    if (DBEditName->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    if (!DBEditCode->text().isEmpty()) {
        const QString question = DuplicateQuestion(DBEditCode->text());
        if (!question.isEmpty() && ShowMessageDlg(question, MsgDlgType::mtInformation, mbOKCancel) != mrOk)
            return;
    }
    accept();
}

} // namespace qor
