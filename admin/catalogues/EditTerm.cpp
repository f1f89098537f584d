/*
 * Edits a term and, when its usage has a value usage, also its input control, unit, mask and list
 * of values. Initialize has to run first, as it loads or creates the data sets the other methods
 * work on. Changes to the value list go into m_values at once, the other controls are copied over
 * in Validate, and SaveTerm sends it all to the server. OK saves and closes; Apply saves and
 * starts another new term. A new value is itself a term, made in a nested editor that saves on its
 * own, and m_afterSave tells the opener about terms applied or reactivated.
 */
#include "EditTerm.h"

#include "AdminFacades.h"
#include "AdminRoutines.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EditTermDuplicates.h"
#include "FieldLabel.h"
#include "InputMaskEditor.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "ZVAddItems.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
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

#include <tuple>

namespace qor {

namespace facade = AdminTermFacade;

namespace {

// These three are term usages from the first column of kValueUsages that get special treatment
// below.
constexpr int kKeywordUsage = 4;
constexpr int kMeasurementUsage = 15;
constexpr int kStatusItemTypeUsage = 27;
constexpr int kDescriptionLength = 7000;

// Ties a term usage to the usage of the terms that serve as its values. The texts are kept
// untranslated and pass through tr() where they are shown; %1 takes the value's name.
struct ValueUsage {
    int usage;
    int valueUsage;
    const char* label;
    const char* removeQuestion;
};
// No value usage appears in the first column, so a value cannot have values of its own and the
// nested editor of AddNewValue shows no keyword panel.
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

// Null for a usage without values. Callers that dereference the result rely on m_valueUsageId
// being nonzero, which means the entry was found.
const ValueUsage* ValueUsageEntry(int usage)
{
    for (const ValueUsage& entry : kValueUsages)
        if (entry.usage == usage)
            return &entry;
    return nullptr;
}

// The InputType code of each input control; none for "No editing".
const char* const kInputCodes[] = {"", "T", "D", "N", "S", "M", "R"};
// Runs parallel to kInputCodes, and the index is also the TTermInput value and the radio button's
// id, so the order of all of them has to change together.
const char* const kInputCaptions[] = {"No editing", "Text", "Date", "Numeric", "Single value", "Multiple values", "Mask"};

// The search starts at 1 because "No editing" has no code to match. Code "N" is found at index 3,
// the "Numeric" caption; a code that is not in the table gives the fallback.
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

// A caption over a row with a line edit, filling the panel; the row may take more.
std::pair<QLineEdit*, QHBoxLayout*> LabelledEdit(QWidget& panel, const QString& caption, const QString& name, int maxLength)
{
    auto* layout = new QVBoxLayout(&panel);
    auto* edit = new QLineEdit(&panel);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    auto* row = new QHBoxLayout();
    row->addWidget(edit);
    layout->addWidget(NewFieldLabel(caption, *edit));
    layout->addLayout(row);
    return {edit, row};
}

// Loops on the record count instead of stepping forward, because every Delete shortens the set.
void DeleteAll(DataSet& rows)
{
    rows.First();
    while (rows.RecordCount() > 0)
        rows.Delete();
}

// The picker's caption and label by the usage it offers.
struct PickerText {
    int usage;
    const char* caption;
    const char* label;
};
// A usage that is not listed, such as 28 or 50, is offered under its TermUsageName for both
// caption and label.
const PickerText kPickerTexts[] = {
    {4, "Select keyword", "Keyword"},
    {5, "Select keyword value", "Keyword value"},
    {16, "Select measurement value", "Measurement value"},
    {42, "User code system value", "Select user code system value"},
    {43, "Unit code system value", "Select unit code system value"},
    {44, "Address code system value", "Select address code system value"},
    {45, "Patient code system value", "Select patient code system value"},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVEditTerm", text);
}

} // namespace

// The items passed in are handed to the picker and the result comes back in the same list. The
// terms are fetched by the callback, which holds the usage by value and opens its own facade from
// the session it is given.
bool SelectTerms(const QString& ticket, const QString& serverName, TNamedIds& items, int termUsageId)
{
    QString caption = TermUsageName(termUsageId);
    QString label = caption;
    for (const PickerText& text : kPickerTexts)
        if (text.usage == termUsageId) {
            caption = Translated(text.caption);
            label = Translated(text.label);
        }
    const TPickerKind kind{QStringLiteral("ZVAddKeyword"), caption, label, [termUsageId](const FacadeSession& session) {
                               const TRemoteFacade terms = CoAdminTerm::CreateRemote(session.serverName);
                               return NamedIdsOf(*terms.Call(session.ticket, facade::GetTerms, termUsageId),
                                                 QStringLiteral("TermName"), QStringLiteral("TermID"));
                           }};
    return SelectItems(kind, {serverName, ticket}, items);
}

// Returns 0 when the usage has no values, and the editor tests for that 0 to leave out the keyword
// panel and its data sets. Usage 4 gives 5, while 5 itself gives 0.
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
    MemoDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoDescription->setMinimumHeight(90);
    cbActive = new QCheckBox(tr("&Active"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(EditName);
    auto* descriptionLabel = new QLabel(tr("&Description (7000 chars):"), this);
    descriptionLabel->setBuddy(MemoDescription);
    // QPlainTextEdit has no maximum length, so longer text is cut here. Setting the text fires
    // this signal again, but 7000 characters are no longer over the limit and the second call
    // changes nothing.
    connect(MemoDescription, &QPlainTextEdit::textChanged, this, [this] {
        if (MemoDescription->toPlainText().size() > kDescriptionLength)
            MemoDescription->setPlainText(MemoDescription->toPlainText().left(kDescriptionLength));
    });

    // Creates KeywordPanel, so it has to come before the panel is added to the layout below.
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
    ButtonApply = new QPushButton(tr("Apply"), this);
    ButtonApply->setObjectName(QStringLiteral("ButtonApply"));
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(ButtonApply);
    bottom->addStretch();
    bottom->addWidget(buttons.box);
    layout->addLayout(bottom);
    // A failure of the server while saving is shown; the dialog stays open.
    const auto shown = [](void (TZVEditTerm::*command)(), TZVEditTerm* editor) {
        // Wraps the command because Qt does not support exceptions leaving a slot. When SaveTerm
        // throws, accept is not reached.
        return [command, editor] {
            try {
                (editor->*command)();
            } catch (const std::exception& failure) {
                ShowFailure(failure);
            }
        };
    };
    connect(ButtonOk, &QPushButton::clicked, this, shown(&TZVEditTerm::Confirm, this));
    connect(ButtonApply, &QPushButton::clicked, this, shown(&TZVEditTerm::Apply, this));
    // A name of blanks counts as empty, just as in Validate, which trims before it tests.
    connect(EditName, &QLineEdit::textChanged, this, [this] {
        const bool named = !EditName->text().trimmed().isEmpty();
        ButtonOk->setEnabled(named);
        ButtonApply->setEnabled(named);
    });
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
    // The group signals twice when the choice moves, once for the button switched off and once for
    // the one switched on; reacting to the second is enough. No button is checked while the panel
    // is being built, so ShowPanels does not run before the panels exist.
    connect(InputControl, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            ShowPanels();
    });

    MaskPanel = new QWidget(KeywordPanel);
    QHBoxLayout* maskRow = nullptr;
    std::tie(EditMask, maskRow) = LabelledEdit(*MaskPanel, tr("&Input mask:"), QStringLiteral("EditMask"), 200);
    ButtonMaskEditor = new QPushButton(QStringLiteral("..."), MaskPanel);
    ButtonMaskEditor->setObjectName(QStringLiteral("ButtonMaskEditor"));
    ButtonMaskEditor->setFixedWidth(30);
    maskRow->addWidget(ButtonMaskEditor);
    connect(ButtonMaskEditor, &QPushButton::clicked, this, &TZVEditTerm::EditInputMask);
    UnitPanel = new QWidget(KeywordPanel);
    EditUnit = LabelledEdit(*UnitPanel, tr("Unit:"), QStringLiteral("EditUnit"), 50).first;

    ValuePanel = new QWidget(KeywordPanel);
    auto* valueLayout = new QGridLayout(ValuePanel);
    LabelValues = new QLabel(ValuePanel);
    ListValues = new QListWidget(ValuePanel);
    ListValues->setObjectName(QStringLiteral("ListValues"));
    valueLayout->addWidget(LabelValues, 0, 0);
    // The list spans rows 1 to 5, one row for each of the five buttons placed beside it.
    valueLayout->addWidget(ListValues, 1, 0, 5, 1);
    const std::pair<QString, std::function<void()>> commands[] = {
        {tr("Up"), [this] { MoveValue(-1); }},      {tr("Down"), [this] { MoveValue(1); }},
        {tr("&Add"), [this] { AddValues(); }},      {tr("Add &new"), [this] { AddNewValue(); }},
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

// The ids are stored first, since LoadTerm and FillControls read them. A termId of 0 means a new
// term, and just then Apply is shown, for entering several in a row.
void TZVEditTerm::Initialize(const QString& ticket, const QString& serverName, int termUsageId, int termId)
{
    m_ticket = ticket;
    m_serverName = serverName;
    m_termUsageId = termUsageId;
    m_valueUsageId = ValueUsageOf(termUsageId);
    m_termId = termId;
    ButtonApply->setVisible(termId == 0);
    LoadTerm();
    // Validate compares the trimmed name with this one to tell whether the term was renamed.
    m_openedName = m_term->FieldByName(QStringLiteral("TermName")).AsString().trimmed();
    setWindowTitle(TermUsageName(termUsageId));
    FillControls();
    // A term without values needs no room for the keyword panel.
    if (m_valueUsageId == 0)
        resize(width(), height() - KeywordPanel->sizeHint().height());
}

// Fetches an existing term with its definition and values into the caller's data sets and leaves
// the editor's own untouched. A facade error passes on to the caller.
void TZVEditTerm::LoadTermInto(int termId, FacadeDataSet& term, FacadeDataSet& definition, FacadeDataSet& values) const
{
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_serverName);
    term = remote.Call(m_ticket, facade::GetTerm, termId);
    definition = remote.Call(m_ticket, facade::GetTermKeyValid, termId);
    values = remote.Call(m_ticket, facade::GetTermKeyValues, termId);
}

// The definition and values are loaded just for a usage that has values; code that touches
// m_definition or m_values has to check m_valueUsageId first or be reachable only from the keyword
// panel.
void TZVEditTerm::LoadTerm()
{
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_serverName);
    const bool isNew = m_termId == 0;
    m_term = isNew ? remote.Call(m_ticket, facade::NewTerm) : remote.Call(m_ticket, facade::GetTerm, m_termId);
    if (m_valueUsageId != 0) {
        m_definition = isNew ? remote.Call(m_ticket, facade::NewTermKeyValid)
                             : remote.Call(m_ticket, facade::GetTermKeyValid, m_termId);
        m_values = isNew ? remote.Call(m_ticket, facade::NewTermKeyValues)
                         : remote.Call(m_ticket, facade::GetTermKeyValues, m_termId);
    }
    // A new term gets its row here, with usage and active flag set, so that Validate can edit the
    // first row whether the term is new or existing.
    if (isNew) {
        m_term->Append();
        m_term->FieldByName(QStringLiteral("TermUsageID")).SetAsInteger(m_termUsageId);
        m_term->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        m_term->Post();
    }
    m_term->First();
}

void TZVEditTerm::FillControls()
{
    EditName->setText(m_term->FieldByName(QStringLiteral("TermName")).AsString());
    MemoDescription->setPlainText(m_term->FieldByName(QStringLiteral("Description")).AsString());
    cbActive->setChecked(m_term->FieldByName(QStringLiteral("Active")).AsBoolean());
    EditMask->clear();
    EditUnit->clear();
    KeywordPanel->setVisible(m_valueUsageId != 0);
    // Set directly because setText sends no textChanged when the text stays the same, as with the
    // empty name of a first new term.
    ButtonOk->setEnabled(!EditName->text().trimmed().isEmpty());
    ButtonApply->setEnabled(ButtonOk->isEnabled());
    if (m_valueUsageId == 0)
        return;
    const ValueUsage& usage = *ValueUsageEntry(m_termUsageId);
    LabelValues->setText(tr(usage.label));
    // A status check item may have a single value but not several.
    InputControl->button(int(TTermInput::MultipleValues))->setEnabled(m_termUsageId != kStatusItemTypeUsage);
    // The choice when no stored definition decides it: a new term starts with Text, except a
    // keyword, which starts with "No editing" like an existing term. It is also the fallback for
    // an input code that is not in the table.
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
    // Called directly because checking a button that is already checked sends no signal, while the
    // panels also depend on the usage.
    ShowPanels();
}

TTermInput TZVEditTerm::Input() const
{
    // checkedId is -1 while no button is checked, and this turns it into 0, "No editing".
    return TTermInput(std::max(InputControl->checkedId(), 0));
}

// The unit is offered for measurements alone, and then for every input but "No editing".
void TZVEditTerm::ShowPanels()
{
    const TTermInput input = Input();
    UnitPanel->setVisible(m_termUsageId == kMeasurementUsage && input != TTermInput::NoEditing);
    MaskPanel->setVisible(input == TTermInput::Mask);
    ValuePanel->setVisible(TakesValues(input));
}

// Rebuilds the list from m_values in sort order. Each entry carries its ValueID, by which
// RemoveValue and Renumber find the row again, so names need not be unique here.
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
    TNamedIds chosen;
    for (int row = 0; row < ListValues->count(); ++row)
        chosen.append({ListValues->item(row)->text(), ListValues->item(row)->data(Qt::UserRole).toInt()});
    // A cancelled picker leaves the values as they were.
    if (!SelectTerms(m_ticket, m_serverName, chosen, m_valueUsageId))
        return;
    for (const TNamedId& value : chosen)
        AppendValue(value);
    RefillValues();
}

// Adds the row in memory only; the list shows it after RefillValues and the server gets it with
// SaveTerm.
void TZVEditTerm::AppendValue(const TNamedId& value)
{
    m_values->Append();
    m_values->FieldByName(QStringLiteral("TermName")).SetAsString(value.name);
    m_values->FieldByName(QStringLiteral("ValueID")).SetAsInteger(value.id);
    m_values->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(m_values->RecordCount());
    m_values->Post();
}

void TZVEditTerm::AddValueTerm(int termId)
{
    // Set before the server is asked, since the value's term is already saved there by now and
    // RefreshAfterEdit has to know even if the fetch fails.
    m_valuesCreated = true;
    const FacadeDataSet term = CoAdminTerm::CreateRemote(m_serverName).Call(m_ticket, facade::GetTerm, termId);
    term->First();
    if (term->Eof())
        return;
    AppendValue({term->FieldByName(QStringLiteral("TermName")).AsString(), termId});
    RefillValues();
    // Selects the last entry, so that Up and Down can move it right away.
    ListValues->setCurrentRow(ListValues->count() - 1);
}

void TZVEditTerm::AddNewValue()
{
    try {
        TZVEditTerm editor(this);
        editor.Initialize(m_ticket, m_serverName, m_valueUsageId, 0);
        // Apply in the nested editor saves a term and stays open, so each one is added through
        // this callback. OK does not use the callback, which is why the accepted term is added
        // after exec. A reactivated duplicate also comes through the callback, and as the nested
        // editor then closes as rejected, it is not added twice.
        editor.SetAfterSave([this](int termId) { AddValueTerm(termId); });
        if (editor.exec() == QDialog::Accepted)
            AddValueTerm(editor.TermID());
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), MsgDlgType::mtError, mbOK);
    }
}

void TZVEditTerm::EditInputMask()
{
    TZVInputMaskEditor editor(EditMask->text(), this);
    if (editor.exec() == QDialog::Accepted)
        EditMask->setText(editor.Mask());
}

void TZVEditTerm::RemoveValue()
{
    QListWidgetItem* item = ListValues->currentItem();
    // Locate also makes the value's row current, and that is the row Delete removes after the
    // confirmation.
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
    // Without a selection currentRow is -1, and Down would give 0 as the target, so the source
    // needs its own test. The first entry cannot go up nor the last one down.
    if (from < 0 || to < 0 || to >= ListValues->count())
        return;
    // The entry is taken out before it is put back, so the target counts in the shortened list.
    // Moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    ListValues->insertItem(to, ListValues->takeItem(from));
    ListValues->setCurrentRow(to);
    Renumber();
}

// Writes the list positions, counted from 0, into SortOrder, so that the next RefillValues and the
// saved values keep the order shown.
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

// Brings the definition and values in line with the chosen input. "No editing" leaves neither; the
// other inputs keep one definition row, reused if there is one, and values survive only for the
// single and multiple value inputs.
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
        // An empty unit is stored as null, not as an empty string.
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

// Copies the controls into the data sets and checks them. Returns 0 to save, 1 for an empty name,
// 2 when CheckDuplicates activated another term instead, and 3 to stop; after 1 and 3 the dialog
// stays open with nothing saved.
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
    if (m_valueUsageId != 0)
        StoreDefinition();
    // An existing term with an unchanged name is not checked, because it would be found as a
    // duplicate of itself.
    const bool nameCheckNeeded = m_termId == 0 || EditName->text().trimmed() != m_openedName;
    if (const int result = nameCheckNeeded ? CheckDuplicates() : 0; result != 0)
        return result;
    if (m_termUsageId != kKeywordUsage)
        return 0;
    QStringList names;
    for (int row = 0; row < ListValues->count(); ++row) {
        const QString name = ListValues->item(row)->text();
        // This comparison is case-sensitive, unlike the one for term names: "Left" and "left" may
        // both be values of a keyword.
        if (names.contains(name)) {
            ShowMessageDlg(tr("Duplicate value names are not allowed") + QStringLiteral("\n\n") +
                               tr("%1 '%2' exist more than once !").arg(LabelValues->text(), name),
                           MsgDlgType::mtError, mbOK);
            return 3;
        }
        names.append(name);
    }
    return 0;
}

// 0 save, 2 an inactive duplicate was activated instead, 3 stop.
int TZVEditTerm::CheckDuplicates()
{
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_serverName);
    // As the name is stored.
    const QString name = EditName->text().trimmed();
    TZVEditTermDuplicates duplicates(this, TermUsageName(m_termUsageId), name);
    // Active terms are looked up first, then inactive ones, and the flag is passed along so the
    // dialog can tell them apart.
    for (const bool active : {true, false}) {
        const FacadeDataSet terms = remote.Call(m_ticket, active ? facade::GetTerms : facade::GetInactiveTerms, m_termUsageId);
        for (terms->First(); !terms->Eof(); terms->Next())
            if (terms->FieldByName(QStringLiteral("TermName")).AsString().compare(name, Qt::CaseInsensitive) == 0)
                duplicates.AddDuplicate(terms->FieldByName(QStringLiteral("TermID")).AsInteger(),
                                        terms->FieldByName(QStringLiteral("Description")).AsString(), active);
    }
    if (duplicates.DuplicateCount() == 0)
        return 0;
    const int result = duplicates.exec();
    // Accepting the dialog means the term is saved in spite of the duplicates.
    if (result == QDialog::Accepted)
        return 0;
    if (result != TZVEditTermDuplicates::kActivate)
        return 3;
    const FacadeDataSet term = remote.Call(m_ticket, facade::GetTerm, duplicates.ChosenTermID());
    term->First();
    term->Edit();
    term->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    term->Post();
    // Only the chosen duplicate is sent; the term being edited is not saved. The callback follows
    // here because the callers do not run it for result 2.
    remote.Call(m_ticket, facade::UpdateTerms, FacadeDelta(*term));
    if (m_afterSave)
        m_afterSave(duplicates.ChosenTermID());
    return 2;
}

// With values, the term goes as full rows together with the deltas of definition and values in a
// single call; without them its delta is enough. The returned id is what Apply hands to the
// callback, and m_saved is set only once the call has succeeded.
void TZVEditTerm::SaveTerm()
{
    const TRemoteFacade remote = CoAdminTerm::CreateRemote(m_serverName);
    m_savedId = m_valueUsageId != 0 ? remote.Call(m_ticket, facade::UpdateTermWithValues, FacadeRows(*m_term),
                                                  FacadeDelta(*m_definition), FacadeDelta(*m_values))
                                    : remote.Call(m_ticket, facade::UpdateTerms, FacadeDelta(*m_term));
    m_saved = true;
}

void TZVEditTerm::Confirm()
{
    const int result = Validate();
    if (result == 0) {
        SaveTerm();
        accept();
    } else if (result == 2 && m_termId == 0) {
        reject();
    }
}

void TZVEditTerm::Apply()
{
    const int result = Validate();
    if (result == 0) {
        SaveTerm();
        if (m_afterSave)
            m_afterSave(m_savedId);
    }
    // Results 0 and 2 both finish the current entry, so the editor goes on with a blank one; after
    // 1 or 3 the input is kept for correction.
    if (result != 0 && result != 2)
        return;
    m_termId = 0;
    LoadTerm();
    // FillControls does not reset the opened name, which still belongs to the term before.
    m_openedName.clear();
    FillControls();
}

// Updates the tree after the dialog has closed. The node is refreshed when a new term was saved;
// the sibling folder of value terms is refreshed when values were created, even if the dialog was
// then cancelled, because the nested editor had saved them already.
void TZVEditTerm::RefreshAfterEdit(TZVScopeItem* node, bool wasNew, bool refreshValueUsage) const
{
    if (!node)
        return;
    if (wasNew && m_saved)
        node->Refresh();
    if (!refreshValueUsage || !m_valuesCreated)
        return;
    // The value folder is found by its caption among the children of the node's parent; if there
    // is no such folder, nothing is refreshed.
    if (auto* parent = dynamic_cast<TZVScopeItem*>(node->Parent()))
        if (auto* valueFolder = dynamic_cast<TZVScopeItem*>(parent->FindChild(TermUsageName(m_valueUsageId))))
            valueFolder->Refresh();
}

} // namespace qor
