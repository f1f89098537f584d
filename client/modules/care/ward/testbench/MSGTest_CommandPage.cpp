/*
 * Builds command strings from the controls of a form and hands them to the TRunCommand function
 * given at construction. MakeCommandString gathers the journal, work-for and module parts into one
 * command and writes it to the shared command field, which Execute runs and ExtractMacro parses. A
 * macro takes a second path: AddToMacro collects module commands as lines, and CreateMacroString
 * joins them into the same field. Check boxes, radio buttons and combo boxes remake the string at
 * once, while typed ids are read at the next remake.
 */
#include "MSGTest_CommandPage.h"

#include "Clock.h"
#include "CommandText.h"
#include "DateUtils.h"
#include "MSGTest_Controls.h"
#include "MacroCommand.h"
#include "MacroListCommand.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qor {

namespace {

// Subtracted from the width of the scroll area to get the width of the command field.
constexpr int kCommandFieldMargin = 50;

// Each array of values runs parallel to its array of texts: the index of a radio button picks from
// both, so an entry has to be added or moved in the two together.
const TModuleCommand kModuleCommands[] = {TModuleCommand::mcOverView, TModuleCommand::mcEdit, TModuleCommand::mcNew,
                                          TModuleCommand::mcView};
const char* const kModuleCommandTexts[] = {"mcOverView", "mcEdit", "mcNew", "mcView"};
const TViewState kViewStates[] = {TViewState::vsNone, TViewState::vsView, TViewState::vsEdit};
const char* const kViewStateTexts[] = {"vsNone", "vsView", "vsEdit"};

QCheckBox* NewCheck(QWidget* owner, const char* name, const char* caption, bool ticked = false)
{
    auto* box = Named(new QCheckBox(QString::fromUtf8(caption), owner), QString::fromLatin1(name));
    box->setChecked(ticked);
    return box;
}

QLineEdit* NewField(QWidget* owner, const char* name, const char* text)
{
    return Named(new QLineEdit(QString::fromUtf8(text), owner), QString::fromLatin1(name));
}

// A group box of radio buttons, the first checked; the button group's ids are the indexes.
template <std::size_t N>
QButtonGroup* NewRadioGroup(QWidget* owner, QVBoxLayout& into, const char* name, const char* caption,
                            const char* const (&texts)[N])
{
    // The layout and the button group are children of the box, so they go when the box goes; the
    // group pointer handed back is not owned by the caller.
    auto* box = Named(new QGroupBox(QString::fromUtf8(caption), owner), QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t index = 0; index < N; ++index) {
        auto* button = new QRadioButton(QString::fromLatin1(texts[index]), box);
        group->addButton(button, int(index));
        layout->addWidget(button);
    }
    // With one button checked from the start, checkedId() is a valid index and not -1, which
    // FillModulePart relies on when it indexes the value arrays. This needs at least one text.
    group->button(0)->setChecked(true);
    into.addWidget(box);
    return group;
}

QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TMSGTestCommandPage::TMSGTestCommandPage(const QStringList& moduleTexts, TRunCommand run, QWidget* owner)
    : QWidget(owner), m_run(std::move(run))
{
    setObjectName(QStringLiteral("tsCommandString"));
    // Has no parent yet; the scroll area takes ownership in setWidget below. The group boxes are
    // built without a parent too and get one when their layouts join the layout of this widget.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* groups = new QHBoxLayout;
    auto* journalColumn = new QVBoxLayout;
    // The order of the two calls is free of trouble only while nothing ticks "Journal" in between,
    // because its handler uses the work-for group that the second call creates.
    journalColumn->addWidget(BuildJournalGroup());
    journalColumn->addWidget(BuildWorkForGroup());
    groups->addLayout(journalColumn);
    groups->addWidget(BuildModuleGroup(moduleTexts));
    auto* paramColumn = new QVBoxLayout;
    paramColumn->addWidget(BuildParamGroup());
    paramColumn->addWidget(BuildMacroGroup());
    groups->addLayout(paramColumn);
    layout->addLayout(groups);

    m_edtCommandStr = Named(new QLineEdit(content), QStringLiteral("edtCommandStr"));
    layout->addWidget(m_edtCommandStr);
    auto* buttons = new QHBoxLayout;
    QPushButton* make = BenchButton(content, "btnMkStr", "Skapa sträng");
    QPushButton* execute = BenchButton(content, "btnExecute", "Kör");
    m_chkDecode = NewCheck(content, "chkDecode", "Decode");
    QPushButton* extract = BenchButton(content, "btnExtractMacro", "ExtractMacro");
    // The list type is spelled out because buttons and a check box have no common type the
    // compiler would deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{make, execute, m_chkDecode, extract})
        buttons->addWidget(control);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    OnClicked(make, this, [this] { MakeCommandString(); });
    OnClicked(execute, this, [this] { Execute(); });
    OnClicked(extract, this, [this] { ExtractMacro(); });
    RemakeOn(m_chkDecode);

    m_scroll = Named(new QScrollArea(this), QStringLiteral("ScrollBox1"));
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    // Installed after the command field exists, because the filter sets that field's width at each
    // resize.
    m_scroll->installEventFilter(this);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_scroll);
}

QWidget* TMSGTestCommandPage::BuildJournalGroup()
{
    auto* group = Named(new QGroupBox(QStringLiteral("Journal")), QStringLiteral("grpJournal"));
    m_chkJournal = NewCheck(group, "chkJournal", "Journal");
    m_edtJournalTypeID = NewField(group, "edtJournatTypeID", "5");
    m_edtPatID = NewField(group, "edtPatID", "1");
    m_chkNoPopUp = NewCheck(group, "chkNoPopUp", "Inga popupper");
    m_chkNoMacro = NewCheck(group, "chkNoMacro", "NoDefaultMacro");
    auto* form = new QFormLayout(group);
    form->addRow(m_chkJournal);
    form->addRow(QStringLiteral("JournalTypeID:"), m_edtJournalTypeID);
    form->addRow(QStringLiteral("PatientID:"), m_edtPatID);
    form->addRow(m_chkNoPopUp);
    form->addRow(m_chkNoMacro);
    // Listens to toggled, which also follows changes made by code, so the work-for group matches
    // the box however it is set. Remaking the string hangs on clicked and so answers the user
    // alone.
    connect(m_chkJournal, &QCheckBox::toggled, this, [this](bool ticked) { m_grpWorkFor->setEnabled(ticked); });
    for (QCheckBox* box : {m_chkJournal, m_chkNoPopUp, m_chkNoMacro})
        RemakeOn(box);
    return group;
}

QWidget* TMSGTestCommandPage::BuildWorkForGroup()
{
    m_grpWorkFor = Named(new QGroupBox(QStringLiteral("Arbeta för")), QStringLiteral("grpWorkFor"));
    m_chkWorkFor = NewCheck(m_grpWorkFor, "chkWorkFor", "Arbeta för");
    m_edtWorkForID = NewField(m_grpWorkFor, "edtWorkForID", "-1");
    m_dateTime = Named(new QDateTimeEdit(QDateTime(QDate(2024, 1, 15), QTime(8, 0)), m_grpWorkFor),
                       QStringLiteral("DateTimePicker1"));
    m_dateTime->setDisplayFormat(ShortDateTimeFormat());
    // This is the day btnZerodate sets; without a minimum that allows it the edit would refuse the
    // value, and earlier days cannot be entered.
    m_dateTime->setMinimumDate(QDate(1899, 12, 30));
    QPushButton* zero = BenchButton(m_grpWorkFor, "btnZerodate", "Noll datum");
    m_chkSilent = NewCheck(m_grpWorkFor, "chkSilent", "Silent", true);
    m_cmbWorkFor = Named(new QComboBox(m_grpWorkFor), QStringLiteral("cmbWorkFor"));
    auto* form = new QFormLayout(m_grpWorkFor);
    form->addRow(m_chkWorkFor);
    form->addRow(QStringLiteral("ArbetaförID:"), m_edtWorkForID);
    form->addRow(QStringLiteral("Datum:"), m_dateTime);
    form->addRow(zero, m_chkSilent);
    form->addRow(m_cmbWorkFor);
    m_grpWorkFor->setEnabled(false);
    // Puts "Ingen" into the box from the start, so it is usable before the owner supplies any
    // users.
    SetUsers({});
    OnClicked(zero, this, [this] { ZeroDate(); });
    // activated is sent for a choice by the user, not for a change by code, so refilling the box
    // in SetUsers leaves the id field and the command string alone.
    connect(m_cmbWorkFor, &QComboBox::activated, this,
            [this](int index) { RunShowingError([=, this] { ChooseWorkFor(index); }); });
    // Connected after the format and the minimum are set: a signal during those steps would remake
    // the string before the command field has been created.
    connect(m_dateTime, &QDateTimeEdit::dateTimeChanged, this, [this] { RunShowingError([this] { MakeCommandString(); }); });
    for (QCheckBox* box : {m_chkWorkFor, m_chkSilent})
        RemakeOn(box);
    return m_grpWorkFor;
}

QWidget* TMSGTestCommandPage::BuildModuleGroup(const QStringList& moduleTexts)
{
    auto* group = Named(new QGroupBox(QStringLiteral("Öppna modul")), QStringLiteral("grpOpenModule"));
    auto* layout = new QVBoxLayout(group);
    m_chkOpenModule = NewCheck(group, "chkOpenModule", "Öppna modul");
    layout->addWidget(m_chkOpenModule);
    layout->addWidget(new QLabel(QStringLiteral("ModuleID:"), group));
    m_cmbModule = Named(new QComboBox(group), QStringLiteral("ComboBox2"));
    m_cmbModule->addItems(moduleTexts);
    // Has an effect only if the list holds this text; otherwise the first module stays selected.
    m_cmbModule->setCurrentText(ModuleIDToStr(TModuleID::miTest));
    layout->addWidget(m_cmbModule);
    m_rdoModuleCommand = NewRadioGroup(group, *layout, "rdoModuleCommand", "ModuleCommand", kModuleCommandTexts);
    layout->addWidget(new QLabel(QStringLiteral("DataRowID:"), group));
    m_edtDataRowID = NewField(group, "edtDataRowID", "-1");
    layout->addWidget(m_edtDataRowID);
    m_rdoViewState = NewRadioGroup(group, *layout, "rdoViewState", "ViewState", kViewStateTexts);
    RemakeOn(m_chkOpenModule);
    connect(m_cmbModule, &QComboBox::activated, this, [this] { RunShowingError([this] { MakeCommandString(); }); });
    for (QButtonGroup* radios : {m_rdoModuleCommand, m_rdoViewState})
        connect(radios, &QButtonGroup::idClicked, this, [this] { RunShowingError([this] { MakeCommandString(); }); });
    return group;
}

QWidget* TMSGTestCommandPage::BuildParamGroup()
{
    auto* group = Named(new QGroupBox(QStringLiteral("OptionParamList")), QStringLiteral("grpOptionParamList"));
    m_edtParamName = NewField(group, "edtParamName", "aa");
    m_edtParamValue = NewField(group, "edtParamValue", "123");
    m_lstParams = Named(new QListWidget(group), QStringLiteral("lstParams"));
    QPushButton* add = BenchButton(group, "btnAddparam", "Add");
    QPushButton* del = BenchButton(group, "btnDelParam", "Del");
    QPushButton* toMacro = BenchButton(group, "btnAddToMacro", "AddToMacro");
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("ParamName"), m_edtParamName);
    form->addRow(QStringLiteral("ParamValue"), m_edtParamValue);
    form->addRow(m_lstParams);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, del, toMacro})
        buttons->addWidget(button);
    form->addRow(buttons);
    OnClicked(add, this, [this] { AddParam(); });
    OnClicked(del, this, [this] { DeleteParam(); });
    OnClicked(toMacro, this, [this] { AddToMacro(); });
    return group;
}

QWidget* TMSGTestCommandPage::BuildMacroGroup()
{
    auto* group = Named(new QGroupBox(QStringLiteral("Macro")), QStringLiteral("grpMacro"));
    m_lstMacro = Named(new QListWidget(group), QStringLiteral("lstMacro"));
    QPushButton* del = BenchButton(group, "btnDeletFromMacro", "Delete");
    QPushButton* create = BenchButton(group, "btnCreateMacroStr", "CreateMacroStr");
    m_chkSequence = NewCheck(group, "chkSequence", "Sequence");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_lstMacro);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(del);
    buttons->addWidget(create);
    buttons->addWidget(m_chkSequence);
    layout->addLayout(buttons);
    OnClicked(del, this, [this] { DeleteFromMacro(); });
    OnClicked(create, this, [this] { CreateMacroString(); });
    return group;
}

// Remakes the command string when the user clicks the box, through RunShowingError like the other
// controls. Setting the box from code does not trigger it.
void TMSGTestCommandPage::RemakeOn(QCheckBox* box)
{
    connect(box, &QCheckBox::clicked, this, [this] { RunShowingError([this] { MakeCommandString(); }); });
}

// Replaces the whole list and goes back to "Ingen"; the id field keeps its value until the user
// chooses an entry.
void TMSGTestCommandPage::SetUsers(const QList<TUser>& users)
{
    m_cmbWorkFor->clear();
    // "Ingen" carries no user data id, so that no user can be taken for it.
    m_cmbWorkFor->addItem(QStringLiteral("Ingen"));
    for (const auto& [caption, userDataID] : users)
        m_cmbWorkFor->addItem(caption, userDataID);
    m_cmbWorkFor->setCurrentIndex(0);
}

// Copies the module controls into a command given by the caller. It is shared by
// MakeCommandString, which calls it only when "Öppna modul" is ticked, and AddToMacro, which calls
// it regardless of that box.
void TMSGTestCommandPage::FillModulePart(TZVOpenModuleCommand& module) const
{
    module.SetModuleID(ModuleIDToInt(StrToModuleID(m_cmbModule->currentText())));
    module.SetCommand(kModuleCommands[m_rdoModuleCommand->checkedId()]);
    TZVModuleParamCommand& params = module.ParamCommand();
    params.SetDataRowID(FieldInteger(*m_edtDataRowID));
    params.SetViewState(kViewStates[m_rdoViewState->checkedId()]);
    for (int row = 0; row < m_lstParams->count(); ++row) {
        const QString line = m_lstParams->item(row)->text();
        // Splits at the first equals sign, so a value may contain more of them: "aa=1=2" gives the
        // name "aa" and the value "1=2". Without a sign left(-1) returns the whole line as the
        // name, and the value is empty.
        const qsizetype equals = line.indexOf(u'=');
        params.ParamList().AddParam(line.left(equals), equals < 0 ? QString() : line.mid(equals + 1));
    }
}

// Starts from a fresh command each time, so a part that is no longer ticked leaves nothing behind.
// The result replaces the text in the command field, including anything typed there by hand.
void TMSGTestCommandPage::MakeCommandString()
{
    TZVMacroCommand command;
    if (m_chkJournal->isChecked()) {
        TZVOpenJournalCommand& journal = command.Journal();
        journal.SetJournalTypeID(FieldInteger(*m_edtJournalTypeID));
        journal.SetPatientID(FieldInteger(*m_edtPatID));
        // The boxes are worded as negations, so ticking "Inga popupper" or "NoDefaultMacro" passes
        // false; "Silent" is turned round in the same way further down.
        journal.SetShowPopUps(!m_chkNoPopUp->isChecked());
        journal.SetRunDefaultMacro(!m_chkNoMacro->isChecked());
        // Work-for belongs to the journal command, so its tick counts only while "Journal" is
        // ticked as well.
        if (m_chkWorkFor->isChecked()) {
            TZVWorkForCommand& workFor = journal.WorkFor();
            workFor.SetUserID(FieldInteger(*m_edtWorkForID));
            if (m_dateTime->dateTime() != Now())
                workFor.SetDate(m_dateTime->date());
            workFor.SetShow(!m_chkSilent->isChecked());
        }
    }
    if (m_chkOpenModule->isChecked())
        FillModulePart(command.Module());
    const QString text = command.ToString();
    // Decoding changes only the text put in the field; the command itself is built the same way
    // with or without the tick.
    m_edtCommandStr->setText(m_chkDecode->isChecked() ? DecodeCommandText(text) : text);
}

// Runs the field's text as it stands, without remaking it, so a string typed by hand or made by
// CreateMacroString can be run too.
void TMSGTestCommandPage::Execute()
{
    m_run(m_edtCommandStr->text());
}

void TMSGTestCommandPage::ZeroDate()
{
    m_dateTime->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // Called directly because the edit sends no change signal when it already shows the zero date.
    MakeCommandString();
}

void TMSGTestCommandPage::ChooseWorkFor(int index)
{
    const QVariant userDataID = m_cmbWorkFor->itemData(index);
    // "Ingen" has no data, so its variant is invalid and the field gets "-1"; a user with data 42
    // gives "42".
    m_edtWorkForID->setText(userDataID.isValid() ? QString::number(userDataID.toInt()) : QStringLiteral("-1"));
    MakeCommandString();
}

// Adds the pair as one "name=value" line, the form FillModulePart splits again; the defaults give
// "aa=123". The same name may be added more than once.
void TMSGTestCommandPage::AddParam()
{
    m_lstParams->addItem(m_edtParamName->text() + u'=' + m_edtParamValue->text());
    MakeCommandString();
}

void TMSGTestCommandPage::DeleteParam()
{
    // Deleting an item also takes it out of its list, and deleting nullptr does nothing, so no
    // selection needs no test.
    delete m_lstParams->currentItem();
    MakeCommandString();
}

// Freezes the current module settings as text: later changes to the controls do not alter a line
// already in the list. The command field is not touched.
void TMSGTestCommandPage::AddToMacro()
{
    TZVOpenModuleCommand module;
    FillModulePart(module);
    m_lstMacro->addItem(module.ToString());
}

void TMSGTestCommandPage::DeleteFromMacro()
{
    delete m_lstMacro->currentItem();
}

// Takes the steps from the list but the settings from the check boxes and fields. With "Journal"
// unticked the patient, journal type and pop-up settings of the macro stay at their defaults.
void TMSGTestCommandPage::CreateMacroString()
{
    TZVMacroListCommand macro;
    if (m_chkJournal->isChecked()) {
        macro.SetPatientID(FieldInteger(*m_edtPatID));
        macro.SetJournalTypeID(FieldInteger(*m_edtJournalTypeID));
        macro.Journal().SetShowPopUps(!m_chkNoPopUp->isChecked());
    }
    macro.SetHaltBetweenSteps(m_chkSequence->isChecked());
    // Skips the lines ExtractMacro adds for information, which start with an asterisk, so an
    // extracted list can be turned back into a macro: "*PopUp=True" and "*End*" are left out and
    // the steps between them kept.
    for (int row = 0; row < m_lstMacro->count(); ++row)
        if (const QString line = m_lstMacro->item(row)->text(); !line.startsWith(u'*'))
            macro.AddStep(line);
    m_edtCommandStr->setText(macro.ToString());
}

// The reverse of CreateMacroString: shows the settings and steps found in the command field. It
// writes to the list only, so the check boxes and id fields keep their values.
void TMSGTestCommandPage::ExtractMacro()
{
    TZVMacroListCommand macro;
    macro.Parse(m_edtCommandStr->text());
    // Cleared after parsing, so steps collected earlier stay in the list if the parse ends in an
    // exception.
    m_lstMacro->clear();
    m_lstMacro->addItem(QStringLiteral("*PopUp=") + TrueFalse(macro.Journal().ShowPopUps()));
    m_lstMacro->addItem(QStringLiteral("*Sequence=") + TrueFalse(macro.HaltBetweenSteps()));
    m_lstMacro->addItem(QStringLiteral("*PatID=") + QString::number(macro.Journal().PatientID()));
    m_lstMacro->addItem(QStringLiteral("*JournalTypeID=") + QString::number(macro.Journal().JournalTypeID()));
    for (int step = 0; step < macro.StepCount(); ++step)
        m_lstMacro->addItem(macro.GetStep(step));
    m_lstMacro->addItem(QStringLiteral("*End*"));
}

bool TMSGTestCommandPage::eventFilter(QObject* watched, QEvent* event)
{
    // Ties the field to the visible width, so a long command scrolls inside the field instead of
    // widening the page: 800 pixels give 750, and anything below 50 gives 0 rather than a negative
    // width.
    if (watched == m_scroll && event->type() == QEvent::Resize)
        m_edtCommandStr->setFixedWidth(std::max(0, m_scroll->width() - kCommandFieldMargin));
    // The event is passed on, so the scroll area still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
