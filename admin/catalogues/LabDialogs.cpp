#include "LabDialogs.h"

#include "AdminFacades.h"
#include "AdminLabListFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace facade = AdminLabListFacade;

QLineEdit* NamedEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    edit->setMaxLength(maxLength);
    return edit;
}

// OK (the default) and Cancel below the dialog's fields; OK runs onOk.
void AddOkCancelBelow(TZVStoredPosForm& dialog, QBoxLayout& layout, const std::function<void()>& onOk)
{
    const TDialogButtons buttons = AddOkCancel(dialog);
    layout.addWidget(buttons.box);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, onOk);
}

// The radio items of the types and the letters they are stored as.
struct InfoTypeChoice {
    const char* caption;
    const char* letter;
};
const InfoTypeChoice kInfoTypes[] = {{"Comment", "K"},     {"Value", "V"}, {"Boolean", "B"},
                                     {"Alternative", "C"}, {"Date", "D"},  {"Antibiotika", "A"}};
constexpr int kValueType = 1;
constexpr int kAlternativeType = 3;

int TypeIndexOf(const QString& letter)
{
    for (int i = 0; i < int(std::size(kInfoTypes)); ++i)
        if (!letter.isEmpty() && letter.left(1) == QLatin1StringView(kInfoTypes[i].letter))
            return i;
    return -1;
}

// A sign (the class reads plus, minus and bar), digits, at most one decimal separator, digits.
QRegularExpressionValidator* LimitValidator(QObject* parent)
{
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+|-]?[0-9]*[%1]?[0-9]*").arg(separator)), parent);
}

} // namespace

TZVEditLabSpecimen::TZVEditLabSpecimen(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditLabSpecimen"))
{
    edtName = NamedEdit(this, "edtName", 50);
    edtCode = NamedEdit(this, "edtCode", 25);
    auto* fields = new QFormLayout();
    fields->addRow(tr("&Name:"), edtName);
    fields->addRow(tr("&Code:"), edtCode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddOkCancelBelow(*this, *layout, [this] { accept(); });
}

TZVEditLabGroupName::TZVEditLabGroupName(QWidget* owner) : TZVEditRegName(owner)
{
    DBCheckBoxOrderGroup = new QCheckBox(tr("Order group"), this);
    DBCheckBoxOrderGroup->setObjectName(QStringLiteral("DBCheckBoxOrderGroup"));
    DBCheckBoxResultGroup = new QCheckBox(tr("Result group"), this);
    DBCheckBoxResultGroup->setObjectName(QStringLiteral("DBCheckBoxResultGroup"));
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->count() - 1, DBCheckBoxOrderGroup);
    layout->insertWidget(layout->count() - 1, DBCheckBoxResultGroup);
}

void TZVEditLabGroupName::LoadRow(const DataSet& group)
{
    TZVEditRegName::LoadRow(group);
    DBCheckBoxOrderGroup->setChecked(group.FieldByName(QStringLiteral("OrderGroup")).AsBoolean());
    DBCheckBoxResultGroup->setChecked(group.FieldByName(QStringLiteral("ResultGroup")).AsBoolean());
}

void TZVEditLabGroupName::StoreRow(DataSet& group) const
{
    TZVEditRegName::StoreRow(group);
    group.FieldByName(QStringLiteral("OrderGroup")).SetAsBoolean(DBCheckBoxOrderGroup->isChecked());
    group.FieldByName(QStringLiteral("ResultGroup")).SetAsBoolean(DBCheckBoxResultGroup->isChecked());
}

TZVEditLabAddInfoType::TZVEditLabAddInfoType(const QString& serverName, const QString& ticket, int catId, int infoTypeId,
                                             QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditLabAddInfoType")), m_serverName(serverName), m_ticket(ticket), m_catId(catId),
      m_infoTypeId(infoTypeId)
{
    setWindowTitle(tr("Additional info types"));
    edtName = NamedEdit(this, "edtName", LabFacade::kInfoTypeNameSize);
    edtCode = NamedEdit(this, "edtCode", 25);
    rgType = new QButtonGroup(this);
    auto* types = new QVBoxLayout();
    for (int i = 0; i < int(std::size(kInfoTypes)); ++i) {
        auto* item = new QRadioButton(tr(kInfoTypes[i].caption), this);
        rgType->addButton(item, i);
        types->addWidget(item);
    }
    pnlLimit = new QWidget(this);
    pnlLimit->setObjectName(QStringLiteral("pnlLimit"));
    edtMin = NamedEdit(pnlLimit, "edtMin", 25);
    edtMax = NamedEdit(pnlLimit, "edtMax", 25);
    edtUnit = NamedEdit(pnlLimit, "edtUnit", 25);
    for (QLineEdit* limit : {edtMin, edtMax})
        limit->setValidator(LimitValidator(limit));
    auto* limits = new QFormLayout(pnlLimit);
    limits->addRow(tr("Min value:"), edtMin);
    limits->addRow(tr("Max value:"), edtMax);
    limits->addRow(tr("Unit:"), edtUnit);
    pnlItems = new QWidget(this);
    pnlItems->setObjectName(QStringLiteral("pnlItems"));
    memItems = new QPlainTextEdit(pnlItems);
    memItems->setObjectName(QStringLiteral("memItems"));
    auto* items = new QFormLayout(pnlItems);
    items->addRow(tr("Items:"), memItems);
    pnlLimit->hide();
    pnlItems->hide();
    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), edtName);
    fields->addRow(tr("Code:"), edtCode);
    fields->addRow(tr("Type:"), types);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(pnlLimit);
    layout->addWidget(pnlItems);
    AddOkCancelBelow(*this, *layout, [this] { btnOKClick(); });
    connect(rgType, &QButtonGroup::idToggled, this, [this] { ShowPanels(); });
    SetTypeIndex(0);
}

int TZVEditLabAddInfoType::TypeIndex() const
{
    return rgType->checkedId();
}

void TZVEditLabAddInfoType::SetTypeIndex(int index)
{
    if (index < 0) {
        rgType->setExclusive(false);
        for (QAbstractButton* item : rgType->buttons())
            item->setChecked(false);
        rgType->setExclusive(true);
    } else {
        rgType->button(index)->setChecked(true);
    }
    ShowPanels();
}

void TZVEditLabAddInfoType::ShowPanels()
{
    pnlLimit->setVisible(TypeIndex() == kValueType);
    pnlItems->setVisible(TypeIndex() == kAlternativeType);
}

void TZVEditLabAddInfoType::Load()
{
    if (m_infoTypeId < 0)
        return;
    const FacadeDataSet type = CoAdminLabList::CreateRemote(m_serverName).Call(m_ticket, facade::GetLabAddInfoType, m_infoTypeId);
    const auto text = [&](const char* field) { return type->FieldByName(QLatin1StringView(field)).AsString(); };
    edtName->setText(text("Name"));
    edtCode->setText(text("Code"));
    edtMin->setText(text("LimitLow"));
    edtMax->setText(text("LimitHigh"));
    edtUnit->setText(text("LimitUnit"));
    memItems->setPlainText(text("Items"));
    SetTypeIndex(TypeIndexOf(text("InfoType")));
}

void TZVEditLabAddInfoType::btnOKClick()
{
    if (edtName->text().isEmpty() || TypeIndex() < 0 || (TypeIndex() == kAlternativeType && memItems->toPlainText().isEmpty()))
        return;
    const TRemoteFacade remote = CoAdminLabList::CreateRemote(m_serverName);
    const bool isNew = m_infoTypeId < 0;
    FacadeDataSet type = isNew ? remote.Call(m_ticket, facade::NewLabAddInfoType)
                               : remote.Call(m_ticket, facade::GetLabAddInfoType, m_infoTypeId);
    if (isNew) {
        type->Append();
        type->FieldByName(QStringLiteral("CatID")).SetAsInteger(m_catId);
    } else {
        type->First();
        type->Edit();
    }
    const auto set = [&](const char* field, const QString& text) {
        type->FieldByName(QLatin1StringView(field)).SetAsString(text);
    };
    set("Name", edtName->text());
    set("Code", edtCode->text());
    set("LimitLow", edtMin->text());
    set("LimitHigh", edtMax->text());
    set("LimitUnit", edtUnit->text());
    set("Items", memItems->toPlainText());
    set("InfoType", QLatin1StringView(kInfoTypes[TypeIndex()].letter));
    type->Post();
    remote.Call(m_ticket, facade::UpdateLabAddInfoTypes, FacadeDelta(*type));
    accept();
}

TZVEditLabGroupSortOrder::TZVEditLabGroupSortOrder(const QString& serverName, const QString& ticket, Mode mode, int id,
                                                   QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditLabGroupSortOrder")), m_serverName(serverName), m_ticket(ticket),
      m_mode(mode), m_id(id)
{
    setWindowTitle(tr("Edit sort order"));
    lbItems = new QListWidget(this);
    lbItems->setObjectName(QStringLiteral("lbItems"));
    btnUp = new QPushButton(tr("Up"), this);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    btnDown = new QPushButton(tr("Down"), this);
    btnDown->setObjectName(QStringLiteral("btnDown"));
    auto* moves = new QVBoxLayout();
    moves->addWidget(btnUp);
    moves->addWidget(btnDown);
    moves->addStretch();
    auto* list = new QHBoxLayout();
    list->addWidget(lbItems);
    list->addLayout(moves);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(list);
    AddOkCancelBelow(*this, *layout, [this] { btnOKClick(); });
    connect(btnUp, &QPushButton::clicked, this, &TZVEditLabGroupSortOrder::MoveUp);
    connect(btnDown, &QPushButton::clicked, this, &TZVEditLabGroupSortOrder::MoveDown);
}

void TZVEditLabGroupSortOrder::Load()
{
    const TRemoteFacade remote = CoAdminLabList::CreateRemote(m_serverName);
    // Both lists come in their sort order.
    m_rows = m_mode == GroupsOfRegister ? remote.Call(m_ticket, facade::GetLabGroups, m_id)
                                        : remote.Call(m_ticket, facade::GetLabGroupAnalyses, m_id);
    const QString shown = m_mode == GroupsOfRegister ? QStringLiteral("Name") : QStringLiteral("Analysis");
    lbItems->clear();
    int index = 0;
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        auto* item = new QListWidgetItem(m_rows->FieldByName(shown).AsString(), lbItems);
        item->setData(Qt::UserRole, index++);
    }
}

void TZVEditLabGroupSortOrder::MoveUp()
{
    Move(-1);
}

void TZVEditLabGroupSortOrder::MoveDown()
{
    Move(1);
}

void TZVEditLabGroupSortOrder::Move(int step)
{
    const int row = lbItems->currentRow();
    if (row < 0 || !lbItems->currentItem()->isSelected() || row + step < 0 || row + step >= lbItems->count())
        return;
    QListWidgetItem* item = lbItems->takeItem(row);
    lbItems->insertItem(row + step, item);
    lbItems->setCurrentItem(item);
}

// Each row keeps the place it was listed at, so rows of the same name are told apart.
void TZVEditLabGroupSortOrder::btnOKClick()
{
    for (int position = 0; position < lbItems->count(); ++position) {
        m_rows->First();
        m_rows->MoveBy(lbItems->item(position)->data(Qt::UserRole).toInt());
        m_rows->Edit();
        m_rows->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(position + 1);
        m_rows->Post();
    }
    const TRemoteFacade remote = CoAdminLabList::CreateRemote(m_serverName);
    if (m_mode == GroupsOfRegister)
        remote.Call(m_ticket, facade::UpdateLabGroups, FacadeDelta(*m_rows));
    else
        remote.Call(m_ticket, facade::UpdateLabGroupAnalyses, FacadeDelta(*m_rows));
    accept();
}

TZVAddAnaItemList::TZVAddAnaItemList(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVAddAnaItemList"))
{
    lblItems = new QLabel(this);
    lblItems->setObjectName(QStringLiteral("lblItems"));
    tlItems = new QTreeWidget(this);
    tlItems->setObjectName(QStringLiteral("tlItems"));
    tlItems->setHeaderLabels({tr("Analysis name"), tr("Result only"), QString()});
    tlItems->setColumnHidden(2, true);
    tlItems->setRootIsDecorated(false);
    tlItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tlItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblItems);
    layout->addWidget(tlItems);
    AddOkCancelBelow(*this, *layout, [this] { accept(); });
}

void TZVAddAnaItemList::SetLabel(const QString& text)
{
    lblItems->setText(text);
}

void TZVAddAnaItemList::SetEntries(const QString& field, const FacadeDataSet& candidates, const FacadeDataSet& present)
{
    try {
        QStringList taken;
        for (present->First(); !present->Eof(); present->Next())
            taken << present->FieldByName(field).AsString();
        for (candidates->First(); !candidates->Eof(); candidates->Next()) {
            const QString name = candidates->FieldByName(field).AsString();
            if (taken.contains(name, Qt::CaseInsensitive))
                continue;
            const bool resultOnly = candidates->FieldByName(QStringLiteral("ResultOnly")).AsBoolean();
            new QTreeWidgetItem(tlItems, {name, resultOnly ? tr("Yes") : tr("No"), QStringLiteral("0")});
        }
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), MsgDlgType::mtCustom, mbOK);
    }
}

void TZVAddAnaItemList::accept()
{
    m_result.clear();
    for (int line = 0; line < tlItems->topLevelItemCount(); ++line) {
        const QTreeWidgetItem* item = tlItems->topLevelItem(line);
        if (item->isSelected())
            m_result.append({item->text(0), item->text(2).toInt()});
    }
    if (m_result.isEmpty())
        reject();
    else
        QDialog::accept();
}

} // namespace qor
