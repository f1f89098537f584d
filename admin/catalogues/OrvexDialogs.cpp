#include "OrvexDialogs.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, const char* name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

TFormOrvexInfo::TFormOrvexInfo(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormOrvexInfo"))
{
    setWindowTitle(tr("Orvex server info"));
    EditEAN = new QLineEdit(this);
    EditEAN->setObjectName(QStringLiteral("EditEAN"));
    MemoRootServer = new QPlainTextEdit(this);
    MemoRootServer->setObjectName(QStringLiteral("MemoRootServer"));
    auto* fields = new QFormLayout();
    fields->addRow(tr("Server EAN:"), EditEAN);
    fields->addRow(tr("Root server:"), MemoRootServer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

TFormMsgType::TFormMsgType(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormMsgType"))
{
    setWindowTitle(tr("Qor Message type"));
    LabelMessageType = new QLabel(this);
    LabelMessageType->setObjectName(QStringLiteral("LabelMessageType"));
    CheckBoxActive = NewCheckBox(this, tr("Active"), "CheckBoxActive");
    CheckBoxInstantSend = NewCheckBox(this, tr("Instant send"), "CheckBoxInstantSend");
    CheckBoxOwnerSend = NewCheckBox(this, tr("Owner send"), "CheckBoxOwnerSend");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelMessageType);
    layout->addWidget(CheckBoxActive);
    layout->addWidget(CheckBoxInstantSend);
    layout->addWidget(CheckBoxOwnerSend);
    layout->addWidget(buttons);
}

} // namespace qor
