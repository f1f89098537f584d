#include "EditTerm.h"

#include "AdminFacades.h"
#include "AdminRoutines.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "ZVAddItems.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminTermFacade;

namespace {

constexpr int kKeywordUsage = 4;
constexpr int kMeasurementUsage = 15;
constexpr int kStatusItemTypeUsage = 27;
constexpr int kDescriptionLength = 7000;

struct ValueUsage {
    int usage;
    int valueUsage;
    const char* label;
    const char* removeQuestion;
};
const ValueUsage kValueUsages[] = {
    {4, 5, "Keyword value", "Do you want to remove keyword value %1 ?"},
    {6, 45, "Patient code system value", "Do you want to remove patient code system value %1 ?"},
    {11, 42, "User code system value", "Do you want to remove user code system value %1 ?"},
    {15, 16, "Measurement value", "Do you want to remove measurement value %1 ?"},
    {23, 44, "Address code system value", "Do you want to remove address code system value %1 ?"},
    {27, 28, "Status check item value", "Do you want to remove status check item value %1 ?"},
    {39, 43, "Unit code system value", "Do you want to remove unit code system value %1 ?"},
    {51, 50, "Inventory code system value", "Do you want to remove inventory code system value %1 ?"},
};

const ValueUsage* ValueUsageEntry(int usage)
{
    for (const ValueUsage& entry : kValueUsages)
        if (entry.usage == usage)
            return &entry;
    return nullptr;
}

// The InputType code of each input control; none for "No editing".
const char* const kInputCodes[] = {"", "T", "D", "N", "S", "M", "R"};
const char* const kInputCaptions[] = {"No editing", "Text", "Date", "Numeric", "Single value", "Multiple values", "Mask"};

TTermInput InputOfCode(const QString& code, TTermInput fallback)
{
    for (int index = 1; index < int(std::size(kInputCodes)); ++index)
        if (code == QLatin1StringView(kInputCodes[index]))
            return TTermInput(index);
    return fallback;
}

bool TakesValues(TTermInput input)
{
    return input == TTermInput::SingleValue || input == TTermInput::MultipleValues;
}

void DeleteAll(DataSet& rows)
{
    rows.First();
    while (rows.RecordCount() > 0)
        rows.Delete();
}

} // namespace

int ValueUsageOf(int termUsageId)
{
    const ValueUsage* entry = ValueUsageEntry(termUsageId);
    return entry ? entry->valueUsage : 0;
}

TZVEditTerm::TZVEditTerm(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditTerm"))
{
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(50);
    MemoDescription = new QPlainTextEdit(this);
    MemoDescription->setObjectName(QStringLiteral("MemoDescription"));
    MemoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cbActive = new QCheckBox(tr("&Active"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(EditName);
    auto* descriptionLabel = new QLabel(tr("&Description (7000 chars):"), this);
    descriptionLabel->setBuddy(MemoDescription);
    connect(MemoDescription, &QPlainTextEdit::textChanged, this, [this] {
        if (MemoDescription->toPlainText().size() > kDescriptionLength)
            MemoDescription->setPlainText(MemoDescription->toPlainText().left(kDescriptionLength));
    });

    BuildKeywordPanel();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(EditName);
    layout->addWidget(descriptionLabel);
    layout->addWidget(MemoDescription);
    layout->addWidget(cbActive);
    layout->addWidget(KeywordPanel);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    ButtonOk = buttons.ok;
    layout->addWidget(buttons.box);
    connect(ButtonOk, &QPushButton::clicked, this, &TZVEditTerm::Confirm);
    connect(EditName, &QLineEdit::textChanged, this, [this] { ButtonOk->setEnabled(!EditName->text().trimmed().isEmpty()); });
    resize(560, 460);
}

void TZVEditTerm::BuildKeywordPanel()
{
    KeywordPanel = new QWidget(this);
    auto* group = new QGroupBox(tr("Input control:"), KeywordPanel);
    auto* groupLayout = new QVBoxLayout(group);
    InputControl = new QButtonGroup(this);
    for (int index = 0; index < int(std::size(kInputCaptions)); ++index) {
        auto* button = new QRadioButton(tr(kInputCaptions[index]), group);
        InputControl->addButton(button, index);
        groupLayout->addWidget(button);
    }
    connect(InputControl, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            ShowPanels();
    });

    MaskPanel = new QWidget(KeywordPanel);
    auto* maskLayout = new QVBoxLayout(MaskPanel);
    EditMask = new QLineEdit(MaskPanel);
    EditMask->setObjectName(QStringLiteral("EditMask"));
    EditMask->setMaxLength(200);
    maskLayout->addWidget(new QLabel(tr("&Input mask:"), MaskPanel));
    maskLayout->addWidget(EditMask);

    UnitPanel = new QWidget(KeywordPanel);
    auto* unitLayout = new QVBoxLayout(UnitPanel);
    EditUnit = new QLineEdit(UnitPanel);
    EditUnit->setObjectName(QStringLiteral("EditUnit"));
    EditUnit->setMaxLength(50);
    unitLayout->addWidget(new QLabel(tr("Unit:"), UnitPanel));
    unitLayout->addWidget(EditUnit);

    ValuePanel = new QWidget(KeywordPanel);
    auto* valueLayout = new QGridLayout(ValuePanel);
    LabelValues = new QLabel(ValuePanel);
    ListValues = new QListWidget(ValuePanel);
    ListValues->setObjectName(QStringLiteral("ListValues"));
    valueLayout->addWidget(LabelValues, 0, 0);
    valueLayout->addWidget(ListValues, 1, 0, 4, 1);
    const std::pair<QString, std::function<void()>> commands[] = {
        {tr("Up"), [this] { MoveValue(-1); }},
        {tr("Down"), [this] { MoveValue(1); }},
        {tr("&Add"), [this] { AddValues(); }},
        {tr("&Remove"), [this] { RemoveValue(); }},
    };
    int row = 1;
    for (const auto& [caption, command] : commands) {
        auto* button = new QPushButton(caption, ValuePanel);
        connect(button, &QPushButton::clicked, this, command);
        valueLayout->addWidget(button, row++, 1);
    }

    auto* panels = new QVBoxLayout();
    panels->addWidget(MaskPanel);
    panels->addWidget(UnitPanel);
    panels->addWidget(ValuePanel);
    panels->addStretch();
    auto* layout = new QHBoxLayout(KeywordPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addLayout(panels, 1);
}

void TZVEditTerm::Initialize(const QString& ticket, const QString& serverName, int termUsageId, int termId)
{
    m_ticket = ticket;
    m_serverName = serverName;
    m_termUsageId = termUsageId;
    m_valueUsageId = ValueUsageOf(termUsageId);
    m_termId = termId;
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(serverName);
    const bool isNew = termId == 0;
    m_term = isNew ? remote.Call(ticket, facade::NewTerm) : remote.Call(ticket, facade::GetTerm, termId);
    if (m_valueUsageId != 0) {
        m_definition = isNew ? remote.Call(ticket, facade::NewTermKeyValid) : remote.Call(ticket, facade::GetTermKeyValid, termId);
        m_values = isNew ? remote.Call(ticket, facade::NewTermKeyValues) : remote.Call(ticket, facade::GetTermKeyValues, termId);
    }
    if (isNew) {
        m_term->Append();
        m_term->FieldByName(QStringLiteral("TermUsageID")).SetAsInteger(termUsageId);
        m_term->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        m_term->Post();
    }
    m_term->First();
    setWindowTitle(TermUsageName(termUsageId));
    FillControls();
}

void TZVEditTerm::FillControls()
{
    EditName->setText(m_term->FieldByName(QStringLiteral("TermName")).AsString());
    MemoDescription->setPlainText(m_term->FieldByName(QStringLiteral("Description")).AsString());
    cbActive->setChecked(m_term->FieldByName(QStringLiteral("Active")).AsBoolean());
    EditMask->clear();
    EditUnit->clear();
    KeywordPanel->setVisible(m_valueUsageId != 0);
    ButtonOk->setEnabled(!EditName->text().trimmed().isEmpty());
    if (m_valueUsageId == 0)
        return;
    const ValueUsage& usage = *ValueUsageEntry(m_termUsageId);
    LabelValues->setText(tr(usage.label));
    InputControl->button(int(TTermInput::MultipleValues))->setEnabled(m_termUsageId != kStatusItemTypeUsage);
    TTermInput input = m_termId == 0 && m_termUsageId != kKeywordUsage ? TTermInput::Text : TTermInput::NoEditing;
    RefillValues();
    if (m_definition->RecordCount() == 1) {
        m_definition->First();
        EditUnit->setText(m_definition->FieldByName(QStringLiteral("Unit")).AsString());
        input = InputOfCode(m_definition->FieldByName(QStringLiteral("InputType")).AsString(), input);
        if (input == TTermInput::Mask)
            EditMask->setText(m_definition->FieldByName(QStringLiteral("RegExp")).AsString());
    }
    InputControl->button(int(input))->setChecked(true);
    ShowPanels();
}

TTermInput TZVEditTerm::Input() const
{
    return TTermInput(std::max(InputControl->checkedId(), 0));
}

void TZVEditTerm::ShowPanels()
{
    const TTermInput input = Input();
    UnitPanel->setVisible(m_termUsageId == kMeasurementUsage && input != TTermInput::NoEditing);
    MaskPanel->setVisible(input == TTermInput::Mask);
    ValuePanel->setVisible(TakesValues(input));
}

void TZVEditTerm::RefillValues()
{
    ListValues->clear();
    m_values->SetSort(QStringLiteral("SortOrder"));
    for (m_values->First(); !m_values->Eof(); m_values->Next()) {
        auto* item = new QListWidgetItem(m_values->FieldByName(QStringLiteral("TermName")).AsString(), ListValues);
        item->setData(Qt::UserRole, m_values->FieldByName(QStringLiteral("ValueID")).AsInteger());
    }
    m_values->SetSort(QString());
    m_values->First();
}

void TZVEditTerm::AddValues()
{
    TNamedIds current;
    for (int row = 0; row < ListValues->count(); ++row)
        current.append({ListValues->item(row)->text(), ListValues->item(row)->data(Qt::UserRole).toInt()});
    const int valueUsage = m_valueUsageId;
    const TPickerKind kind{QStringLiteral("ZVAddKeyword"), tr("Select keyword value"), tr(ValueUsageEntry(m_termUsageId)->label),
                           [valueUsage](const FacadeSession& session) {
                               const TRemoteFacade terms = CoAdminTerm::CreateRemote(session.serverName);
                               return NamedIdsOf(*terms.Call(session.ticket, facade::GetTerms, valueUsage),
                                                 QStringLiteral("TermName"), QStringLiteral("TermID"));
                           }};
    TNamedIds chosen = current;
    if (!SelectItems(kind, {m_serverName, m_ticket}, chosen))
        return;
    for (const TNamedId& value : chosen) {
        m_values->Append();
        m_values->FieldByName(QStringLiteral("TermName")).SetAsString(value.name);
        m_values->FieldByName(QStringLiteral("ValueID")).SetAsInteger(value.id);
        m_values->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(m_values->RecordCount());
        m_values->Post();
    }
    RefillValues();
}

void TZVEditTerm::RemoveValue()
{
    QListWidgetItem* item = ListValues->currentItem();
    if (!item || !m_values->Locate(QStringLiteral("ValueID"), item->data(Qt::UserRole)))
        return;
    const QString question = tr(ValueUsageEntry(m_termUsageId)->removeQuestion).arg(item->text());
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    m_values->Delete();
    RefillValues();
}

void TZVEditTerm::MoveValue(int step)
{
    const int from = ListValues->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= ListValues->count())
        return;
    ListValues->insertItem(to, ListValues->takeItem(from));
    ListValues->setCurrentRow(to);
    Renumber();
}

void TZVEditTerm::Renumber()
{
    for (int row = 0; row < ListValues->count(); ++row) {
        if (!m_values->Locate(QStringLiteral("ValueID"), ListValues->item(row)->data(Qt::UserRole)))
            continue;
        m_values->Edit();
        m_values->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(row);
        m_values->Post();
    }
}

void TZVEditTerm::StoreDefinition()
{
    const TTermInput input = Input();
    if (input == TTermInput::NoEditing) {
        DeleteAll(*m_definition);
    } else {
        m_definition->First();
        if (m_definition->Eof())
            m_definition->Append();
        else
            m_definition->Edit();
        if (EditUnit->text().isEmpty())
            m_definition->FieldByName(QStringLiteral("Unit")).Clear();
        else
            m_definition->FieldByName(QStringLiteral("Unit")).SetAsString(EditUnit->text());
        m_definition->FieldByName(QStringLiteral("InputType")).SetAsString(QString::fromLatin1(kInputCodes[int(input)]));
        if (input == TTermInput::Mask)
            m_definition->FieldByName(QStringLiteral("RegExp")).SetAsString(EditMask->text());
        m_definition->Post();
    }
    if (!TakesValues(input))
        DeleteAll(*m_values);
}

int TZVEditTerm::Validate()
{
    m_term->First();
    m_term->Edit();
    m_term->FieldByName(QStringLiteral("TermName")).SetAsString(EditName->text().trimmed());
    m_term->FieldByName(QStringLiteral("Description")).SetAsString(MemoDescription->toPlainText());
    m_term->FieldByName(QStringLiteral("Active")).SetAsBoolean(cbActive->isChecked());
    m_term->Post();
    if (EditName->text().trimmed().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtError, mbOK);
        return 1;
    }
    if (m_valueUsageId == 0)
        return 0;
    StoreDefinition();
    if (m_termUsageId != kKeywordUsage)
        return 0;
    QStringList names;
    for (int row = 0; row < ListValues->count(); ++row) {
        const QString name = ListValues->item(row)->text();
        if (names.contains(name)) {
            ShowMessageDlg(tr("Duplicate value names are not allowed") + QStringLiteral("\n\n")
                               + tr("%1 '%2' exist more than once !").arg(LabelValues->text(), name),
                           MsgDlgType::mtError, mbOK);
            return 3;
        }
        names.append(name);
    }
    return 0;
}

void TZVEditTerm::Confirm()
{
    if (Validate() != 0)
        return;
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_serverName);
    m_termId = m_valueUsageId != 0
                   ? remote.Call(m_ticket, facade::UpdateTermWithValues, FacadeRows(*m_term), FacadeDelta(*m_definition),
                                 FacadeDelta(*m_values))
                   : remote.Call(m_ticket, facade::UpdateTerms, FacadeDelta(*m_term));
    accept();
}

} // namespace qor
