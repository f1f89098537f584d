#include "EditRadiology.h"

#include "AdminRoutines.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcMoney.h"
#include "EditPresc.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

constexpr int kNewMaxCreatininAge = 30;

QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, const char* name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton* NewRadio(QWidget* parent, const QString& caption, const char* name)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

// The labels of the forms as wide as the widest, so that their fields line up.
void AlignLabels(const QList<QFormLayout*>& forms)
{
    QList<QWidget*> labels;
    int width = 0;
    for (QFormLayout* form : forms)
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole); item && item->widget()) {
                labels << item->widget();
                width = std::max(width, item->widget()->sizeHint().width());
            }
    for (QWidget* label : labels)
        label->setMinimumWidth(width);
}

bool FlagOf(const DataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field)).AsBoolean();
}

} // namespace

TZVEditRadiologyCatalog::TZVEditRadiologyCatalog(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditRadiologyCatalog"))
{
    setWindowTitle(tr("Properties: Radiology catalog"));
    edtName = NewNamedEdit(this, "edtName", 100);
    memDescription = NewNamedMemo(this, "memDescription");
    cbActive = NewCheckBox(this, tr("&Active catalog"), "cbActive");
    cbReadOnlyItems = NewCheckBox(this, tr("Items readonly"), "cbReadOnlyItems");
    auto* fields = new QFormLayout();
    fields->addRow(tr("&Name:"), edtName);
    fields->addRow(tr("Description:"), memDescription);
    fields->addRow(QString(), cbActive);
    fields->addRow(QString(), cbReadOnlyItems);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditRadiologyCatalog::LoadRow(const DataSet& catalogue)
{
    edtName->setText(catalogue.FieldByName(QStringLiteral("Name")).AsString());
    memDescription->setPlainText(catalogue.FieldByName(QStringLiteral("Description")).AsString());
    cbActive->setChecked(FlagOf(catalogue, "Active"));
    cbReadOnlyItems->setChecked(FlagOf(catalogue, "ReadOnlyItems"));
}

void TZVEditRadiologyCatalog::StoreRow(DataSet& catalogue) const
{
    catalogue.FieldByName(QStringLiteral("Name")).SetAsString(edtName->text());
    catalogue.FieldByName(QStringLiteral("Active")).SetAsBoolean(cbActive->isChecked());
    catalogue.FieldByName(QStringLiteral("Description")).SetAsString(memDescription->toPlainText());
    catalogue.FieldByName(QStringLiteral("ReadOnlyItems")).SetAsBoolean(cbReadOnlyItems->isChecked());
}

TZVEditRadiologyItem::TZVEditRadiologyItem(bool isFolder, bool isNew, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditRadiologyItem")), m_isNew(isNew)
{
    if (isFolder)
        setWindowTitle(isNew ? tr("New folder") : tr("Edit folder"));
    else
        setWindowTitle(isNew ? tr("New examination") : tr("Edit examination"));
    edtName = NewNamedEdit(this, "edtName", 100);
    edtCode = NewNamedEdit(this, "edtCode", 20);
    memDescription = NewNamedMemo(this, "memDescription");
    auto* top = new QFormLayout();
    top->addRow(tr("Name:"), edtName);
    top->addRow(tr("Code:"), edtCode);
    top->addRow(tr("Description:"), memDescription);

    pnlExamination = new QWidget(this);
    pnlExamination->setObjectName(QStringLiteral("pnlExamination"));
    memInfoURL = NewNamedMemo(pnlExamination, "memInfoURL");
    edtPrice = NewEcMoneyEdit(pnlExamination, QStringLiteral("edtPrice"));
    cbRequiredLocation = NewCheckBox(pnlExamination, tr("Mandatory location"), "cbRequiredLocation");
    cbRequiredCreatinin = NewCheckBox(pnlExamination, tr("Mandatory creatinin"), "cbRequiredCreatinin");
    cbRequiredLengthWeight = NewCheckBox(pnlExamination, tr("Mandatory Length/Weight"), "cbRequiredLengthWeight");
    seMaxCreatininAge = new QSpinBox(pnlExamination);
    seMaxCreatininAge->setObjectName(QStringLiteral("seMaxCreatininAge"));
    seMaxCreatininAge->setRange(1, 9999);
    auto* location = new QGroupBox(tr("Location"), pnlExamination);
    rbNone = NewRadio(location, tr("None"), "rbNone");
    rbLeft = NewRadio(location, tr("Left"), "rbLeft");
    rbRight = NewRadio(location, tr("Right"), "rbRight");
    rbBilateral = NewRadio(location, tr("Bilateral"), "rbBilateral");
    auto* radios = new QHBoxLayout(location);
    for (QRadioButton* radio : {rbNone, rbLeft, rbRight, rbBilateral})
        radios->addWidget(radio);
    auto* middle = new QFormLayout(pnlExamination);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addRow(tr("Info URL:"), memInfoURL);
    middle->addRow(tr("Price:"), edtPrice);
    middle->addRow(QString(), cbRequiredLocation);
    middle->addRow(QString(), cbRequiredCreatinin);
    middle->addRow(QString(), cbRequiredLengthWeight);
    middle->addRow(tr("Max creatinin age (days)"), seMaxCreatininAge);
    middle->addRow(location);
    pnlExamination->setVisible(!isFolder);
    AlignLabels({top, middle});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pnlExamination);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    btnOK = buttons.ok;
    connect(btnOK, &QPushButton::clicked, this, &TZVEditRadiologyItem::btnOKClick);
}

void TZVEditRadiologyItem::LoadRow(const DataSet& item)
{
    edtName->setText(item.FieldByName(QStringLiteral("Name")).AsString());
    edtCode->setText(item.FieldByName(QStringLiteral("Code")).AsString());
    memDescription->setPlainText(item.FieldByName(QStringLiteral("Description")).AsString());
    memInfoURL->setPlainText(item.FieldByName(QStringLiteral("InfoURL")).AsString());
    cbRequiredLocation->setChecked(FlagOf(item, "RequiredLocation"));
    cbRequiredCreatinin->setChecked(FlagOf(item, "RequiredCreatinin"));
    cbRequiredLengthWeight->setChecked(FlagOf(item, "RequiredLengthWeight"));
    seMaxCreatininAge->setValue(m_isNew ? kNewMaxCreatininAge : item.FieldByName(QStringLiteral("MaxCreatininAge")).AsInteger());
    edtPrice->setText(EcMoneyEditText(item.FieldByName(QStringLiteral("Price")).AsCurrencyRaw()));
    const QString location = item.FieldByName(QStringLiteral("Location")).AsString().trimmed();
    QRadioButton* checked = rbNone;
    if (location == QLatin1String("L"))
        checked = rbLeft;
    else if (location == QLatin1String("R"))
        checked = rbRight;
    else if (location == QLatin1String("B"))
        checked = rbBilateral;
    checked->setChecked(true);
}

QString TZVEditRadiologyItem::LocationCode() const
{
    if (rbLeft->isChecked())
        return QStringLiteral("L");
    if (rbRight->isChecked())
        return QStringLiteral("R");
    return rbBilateral->isChecked() ? QStringLiteral("B") : QStringLiteral("N");
}

void TZVEditRadiologyItem::StoreRow(DataSet& item) const
{
    item.FieldByName(QStringLiteral("Name")).SetAsString(edtName->text());
    Field& code = item.FieldByName(QStringLiteral("Code"));
    if (edtCode->text().isEmpty())
        code.Clear();
    else
        code.SetAsString(edtCode->text());
    item.FieldByName(QStringLiteral("Description")).SetAsString(memDescription->toPlainText());
    item.FieldByName(QStringLiteral("InfoURL")).SetAsString(memInfoURL->toPlainText());
    item.FieldByName(QStringLiteral("RequiredLocation")).SetAsBoolean(cbRequiredLocation->isChecked());
    item.FieldByName(QStringLiteral("RequiredCreatinin")).SetAsBoolean(cbRequiredCreatinin->isChecked());
    item.FieldByName(QStringLiteral("RequiredLengthWeight")).SetAsBoolean(cbRequiredLengthWeight->isChecked());
    item.FieldByName(QStringLiteral("MaxCreatininAge")).SetAsInteger(seMaxCreatininAge->value());
    StoreEcMoney(item.FieldByName(QStringLiteral("Price")), *edtPrice);
    item.FieldByName(QStringLiteral("Location")).SetAsString(LocationCode());
}

void TZVEditRadiologyItem::btnOKClick()
{
    if (edtName->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    if (!CheckInfoUrlSyntax(memInfoURL->toPlainText()))
        return;
    if (!EcMoneyFromText(edtPrice->text())) {
        ShowMessageDlg(tr("%1 is no amount.").arg(edtPrice->text()), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

void TZVEditRadiologyItem::showEvent(QShowEvent* event)
{
    memInfoURL->setToolTip(InfoUrlHint());
    TZVStoredPosForm::showEvent(event);
}

} // namespace qor
