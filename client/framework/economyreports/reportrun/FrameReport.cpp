/*
 * Implements the frame where the user picks a stored report or list, sets the conditions and runs
 * it, or runs an instant report without a stored definition. The constructor builds the widgets
 * for both uses; SetupReports or SetupInstant then stores the setup and fills what that use needs.
 * The list boxes hold the chosen entries with their IDs, and Request gathers them, with dates,
 * session and captions, into the request handed to RunReport. Changes to stored definitions go
 * through the facade and end in FetchList, which rebuilds both tabs.
 */
#include "FrameReport.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcReportFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"
#include "IdListBox.h"
#include "ReportDefDialog.h"
#include "SelectItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace qor {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;

namespace {

// Translates a tab into the type number of the stored definitions. FetchList filters rows with it,
// and EditDefinition passes the same number on as the kind for the dialog.
int KindOf(TFrameReport::TPage page)
{
    return page == TFrameReport::pgReports ? kReportKind : kListKind;
}

// The visible names in list order, used for the report head; the IDs are collected separately.
QStringList EntryTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The captions of an id picker: its window, "Items:" and "Selected items:".
struct TPickerCaptions {
    QString window;
    QString items;
    QString selected;
};

// The rows admitted (name and id fields) offered in a picker, those target holds already
// selected; after OK target holds the selected entries.
void PickEntries(
    QWidget* owner, QListWidget& target, const TPickerCaptions& captions, DataSet& rows, const QString& nameField,
    const QString& idField, const std::function<bool(DataSet&)>& admits = [](DataSet&) { return true; })
{
    TFormSelectItems picker(captions.window, captions.items, captions.selected, owner);
    // The picker is filled from these rows alone. An entry that target holds but the rows no
    // longer offer is therefore missing from the picker, and is dropped from target when the user
    // presses OK.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!admits(rows))
            continue;
        const int id = rows.FieldByName(idField).AsInteger();
        AddIdEntry(HoldsId(target, id) ? picker.ListBoxSelected() : picker.ListBoxAll(), rows.FieldByName(nameField).AsString(),
                   id);
    }
    // Cancelling leaves target as it was.
    if (picker.exec() == QDialog::Accepted)
        CopyEntries(target, picker.ListBoxSelected());
}

// A list box with its button below it, as one row of the conditions.
QPushButton* AddListRow(QFormLayout& form, const QString& label, QListWidget* list, const QString& buttonName,
                        const QString& buttonCaption)
{
    // The layout has no parent until addRow hands it to the form, which owns it from then on. The
    // button takes the form's parent widget, so the form must already sit on a widget when this is
    // called.
    auto* column = new QVBoxLayout;
    column->addWidget(list);
    auto* button = new QPushButton(buttonCaption, form.parentWidget());
    button->setObjectName(buttonName);
    column->addWidget(button);
    form.addRow(label, column);
    return button;
}

} // namespace

// Builds the widgets for both uses and hides what only one of them shows. No data is fetched here,
// because the facade and the IDs arrive with a setup call.
TFrameReport::TFrameReport(QWidget* parent)
    : QWidget(parent), m_pages(new QTabWidget(this)), m_cashRegisters(new QListWidget(this)), m_ecUnits(new QListWidget(this)),
      m_cashiers(new QListWidget(this)), m_careProviders(new QListWidget(this)), m_companies(new QListWidget(this)),
      m_qorUnits(new QListWidget(this)), m_perEcUnit(new QCheckBox(tr("Per cash register unit"), this)),
      m_from(new TZVDropDownMonthCalendar(this)), m_to(new TZVDropDownMonthCalendar(this)),
      m_printDefinitions(new QComboBox(this)), m_sessionCaption(new QLabel(tr("Reports Session ID:"), this)),
      m_sessionLabel(new QLabel(this)), m_instantDefinition(std::make_unique<DataSet>())
{
    setObjectName(QStringLiteral("FrameReport"));
    m_pages->setObjectName(QStringLiteral("PageControlReportAndList"));
    m_cashRegisters->setObjectName(QStringLiteral("ListBoxCashReg"));
    m_ecUnits->setObjectName(QStringLiteral("ListBoxEcUnit"));
    m_cashiers->setObjectName(QStringLiteral("ListBoxCashier"));
    m_careProviders->setObjectName(QStringLiteral("ListBoxCareProvider"));
    m_companies->setObjectName(QStringLiteral("ListBoxCompany"));
    m_perEcUnit->setObjectName(QStringLiteral("CheckBoxPerEcUnit"));
    m_qorUnits->setObjectName(QStringLiteral("ListBoxQorUnit"));
    m_from->setObjectName(QStringLiteral("ZVDropDownMonthCalendarFrom"));
    m_to->setObjectName(QStringLiteral("ZVDropDownMonthCalendarTo"));
    m_printDefinitions->setObjectName(QStringLiteral("ComboBoxPrintDef"));
    m_sessionLabel->setObjectName(QStringLiteral("LabelTrSessionID"));
    for (TZVDropDownMonthCalendar* date : {m_from, m_to}) {
        // An empty date has to be possible: FillCashRegisters clears both dates for a session run.
        date->SetAllowEmpty(true);
        date->SetDate(Today());
        // Never narrower than a whole date.
        date->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    m_pages->addTab(BuildPage(pgReports), QStringLiteral("Reports"));
    m_pages->addTab(BuildPage(pgLists), QStringLiteral("Lists"));

    auto* conditions = new QGroupBox(QStringLiteral("Conditions"), this);
    // Captions above their fields, so that the conditions fit beside the definitions.
    auto* form = new QFormLayout(conditions);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_from);
    dates->addWidget(m_to);
    auto* datesLabel = new QLabel(tr("&Select date interval:"), conditions);
    // The buddy makes the mnemonic in the label move the focus to the start date.
    datesLabel->setBuddy(m_from);
    form->addRow(datesLabel, dates);
    auto* session = new QHBoxLayout;
    session->addWidget(m_sessionCaption);
    session->addWidget(m_sessionLabel, 1);
    form->addRow(session);
    // Turns a member function into a slot that runs inside ReportingFailures. The slot captures
    // the member pointer by value, because it runs long after the constructor has returned.
    const auto reporting = [this](void (TFrameReport::*select)()) {
        return [this, select] { ReportingFailures([this, select] { (this->*select)(); }); };
    };
    QPushButton* selectCashRegisters = AddListRow(*form, tr("Cash registers:"), m_cashRegisters,
                                                  QStringLiteral("ButtonSelectCashReg"), tr("Select cash register"));
    connect(selectCashRegisters, &QPushButton::clicked, this, reporting(&TFrameReport::SelectCashRegisters));
    // Kept as a member, unlike the other select buttons, because CaptionUnitControls changes its
    // caption once the setup is known.
    m_selectEcUnits = AddListRow(*form, tr("Cash register units:"), m_ecUnits, QStringLiteral("ButtonSelectEcUnits"),
                                 tr("Select cash register unit"));
    connect(m_selectEcUnits, &QPushButton::clicked, this, reporting(&TFrameReport::SelectEcUnits));
    form->addRow(m_perEcUnit);
    // "More >>": the further conditions, collapsed at first.
    m_moreLess = new QPushButton(tr("More >>"), conditions);
    m_moreLess->setObjectName(QStringLiteral("ButtonMoreLess"));
    form->addRow(QString(), m_moreLess);
    connect(m_moreLess, &QPushButton::clicked, this, &TFrameReport::ToggleMoreConditions);
    // The further conditions share one panel, so ToggleMoreConditions can show or hide them
    // together.
    m_moreConditions = new QWidget(conditions);
    m_moreConditions->setObjectName(QStringLiteral("PanelMoreConditions"));
    auto* more = new QFormLayout(m_moreConditions);
    more->setRowWrapPolicy(QFormLayout::WrapAllRows);
    more->setContentsMargins(0, 0, 0, 0);
    form->addRow(m_moreConditions);
    QPushButton* selectCashiers = AddListRow(*more, tr("Cashiers:"), m_cashiers, QStringLiteral("ButtonSelectCashier"),
                                             tr("Select cashier"));
    connect(selectCashiers, &QPushButton::clicked, this, reporting(&TFrameReport::SelectCashiers));
    QPushButton* selectOwners = AddListRow(*more, tr("Care providers:"), m_careProviders, QStringLiteral("ButtonSelectOwner"),
                                           tr("Select resp care provider"));
    connect(selectOwners, &QPushButton::clicked, this, reporting(&TFrameReport::SelectCareProviders));
    QPushButton* addCompany = AddListRow(*more, tr("Companies:"), m_companies, QStringLiteral("ButtonCompany"),
                                         tr("Add company"));
    connect(addCompany, &QPushButton::clicked, this, reporting(&TFrameReport::AddCompany));
    auto* deleteCompany = new QPushButton(QStringLiteral("Delete"), m_moreConditions);
    deleteCompany->setObjectName(QStringLiteral("ButtonDeleteCompany"));
    more->addRow(QString(), deleteCompany);
    connect(deleteCompany, &QPushButton::clicked, this, &TFrameReport::DeleteCompany);
    QPushButton* selectQorUnits = AddListRow(*more, tr("Care units:"), m_qorUnits, QStringLiteral("ButtonQorUnit"),
                                             tr("Select Qor unit"));
    connect(selectQorUnits, &QPushButton::clicked, this, reporting(&TFrameReport::SelectQorUnits));
    more->addRow(tr("Print definition:"), m_printDefinitions);
    m_moreConditions->hide();
    // The session line appears when FillCashRegisters finds a session in the setup, and goes again
    // when a start date is entered.
    m_sessionCaption->hide();
    m_sessionLabel->hide();

    // SetupInstant shows this panel and hides the tabs, which share the left column with it.
    m_instantPanel = BuildInstantPanel();
    m_instantPanel->hide();
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_pages, 1);
    left->addWidget(m_instantPanel);
    left->addStretch();
    layout->addLayout(left, 1);
    layout->addWidget(conditions, 1);

    // Connected after both tabs exist. Adding the first tab already changes the current index, and
    // FillPrintDefinitions needs the setup before it has anything to fetch.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { FillPrintDefinitions(); });
    connect(m_from, &QLineEdit::editingFinished, this, &TFrameReport::StartDateLeft);
}

TFrameReport::~TFrameReport() = default;

// Builds the tab for reports or for lists; both have the same four buttons under different names
// and captions. It also sets m_lists for the page, which CurrentEcReportID and the other methods
// index by the current page.
QWidget* TFrameReport::BuildPage(TPage page)
{
    const bool reports = page == pgReports;
    auto* widget = new QWidget(m_pages);
    m_lists[page] = new QTreeWidget(widget);
    m_lists[page]->setObjectName(reports ? QStringLiteral("GridReports") : QStringLiteral("GridLists"));
    m_lists[page]->setHeaderLabels({QStringLiteral("Name")});
    m_lists[page]->setRootIsDecorated(false);
    struct TButton {
        QString name;
        QString caption;
        std::function<void()> action;
    };
    // New and Edit are bound to the kind of this page. Delete and Run use the current page
    // instead, which is the same one, since a button can be clicked only on the tab that is
    // showing.
    const TButton buttons[] = {{reports ? QStringLiteral("ButtonNewReport") : QStringLiteral("ButtonNewList"),
                                reports ? tr("New report") : tr("New list"),
                                [this, page] { EditDefinition(KindOf(page), true); }},
                               {reports ? QStringLiteral("ButtonEdit") : QStringLiteral("ButtonEditList"), QStringLiteral("Edit"),
                                [this, page] { EditDefinition(KindOf(page), false); }},
                               {reports ? QStringLiteral("ButtonDeleteReport") : QStringLiteral("ButtonDeleteList"),
                                reports ? tr("Delete report") : tr("Delete list"), [this] { DeleteDefinition(); }},
                               {reports ? QStringLiteral("ButtonRun") : QStringLiteral("ButtonRunList"), QStringLiteral("Run"),
                                [this] { RunCurrent(); }}};
    // Two buttons a row, so that the page stays narrow.
    auto* row = new QGridLayout;
    for (int i = 0; i < int(std::size(buttons)); ++i) {
        auto* widgetButton = new QPushButton(buttons[i].caption, widget);
        widgetButton->setObjectName(buttons[i].name);
        // The action is copied into the slot, because the buttons array ends with this method.
        connect(widgetButton, &QPushButton::clicked, this, [action = buttons[i].action] { ReportingFailures(action); });
        // The indexes 0 to 3 give New and Edit in the first grid row and Delete and Run in the
        // second.
        row->addWidget(widgetButton, i / 2, i % 2);
    }
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(m_lists[page], 1);
    layout->addLayout(row);
    // The print definition follows the selected entry, so moving through the list also changes the
    // combo box.
    connect(m_lists[page], &QTreeWidget::currentItemChanged, this, [this] { SelectReportPrintDefinition(); });
    connect(m_lists[page], &QTreeWidget::itemDoubleClicked, this,
            [this, page] { ReportingFailures([this, page] { EditDefinition(KindOf(page), false); }); });
    return widget;
}

QWidget* TFrameReport::BuildInstantPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelInstantReport"));
    m_editCondition = new QPushButton(tr("Edit condition"), panel);
    m_editCondition->setObjectName(QStringLiteral("ButtonEditCondition"));
    auto* run = new QPushButton(QStringLiteral("Run"), panel);
    run->setObjectName(QStringLiteral("ButtonRunInstantReport"));
    auto* options = new QGroupBox(tr("Output option"), panel);
    auto* optionLayout = new QVBoxLayout(options);
    // The position in this array is the index in m_outputOptions, which the code reads through the
    // oo enumerators. The order here therefore has to match theirs.
    const std::pair<const char*, const char*> captions[] = {{"RadioButtonListConditioned", "List condition result"},
                                                            {"RadioButtonCalculatedSum", "Calculated sum"},
                                                            {"RadioButtonListAll", "List all within period"},
                                                            {"RadioButtonAutoReport", "Auto report"}};
    for (int i = 0; i < 4; ++i) {
        m_outputOptions[i] = new QRadioButton(QString::fromLatin1(captions[i].second), options);
        m_outputOptions[i]->setObjectName(QString::fromLatin1(captions[i].first));
        optionLayout->addWidget(m_outputOptions[i]);
    }
    m_outputOptions[ooListAll]->setChecked(true);
    auto* totals = new QFormLayout;
    // RunInstant fills these labels by index in the same order: count, fee, reimbursement, VAT.
    const char* const totalCaptions[] = {"Count:", "Fee:", "Reimbursement:", "VAT:"};
    for (int i = 0; i < 4; ++i) {
        m_totals[i] = new QLabel(panel);
        totals->addRow(QString::fromLatin1(totalCaptions[i]), m_totals[i]);
    }
    // Connected once the default is checked and the total labels exist, because
    // UpdateInstantControls clears those labels. Changing the option toggles two radio buttons and
    // so runs it twice, with the same result after the second run.
    for (QRadioButton* option : m_outputOptions)
        connect(option, &QRadioButton::toggled, this, [this] { UpdateInstantControls(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_editCondition);
    buttons->addWidget(run);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(buttons);
    layout->addWidget(options);
    layout->addLayout(totals);
    connect(m_editCondition, &QPushButton::clicked, this, [this] { ReportingFailures([this] { EditInstantCondition(); }); });
    connect(run, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RunInstant(); }); });
    return panel;
}

// Prepares the frame for instant reports. The setup is stored first, since the unit captions and
// FillCashRegisters read it.
void TFrameReport::SetupInstant(const TSetup& setup)
{
    m_setup = setup;
    CaptionUnitControls();
    m_perEcUnit->setText(tr("Per ") + setup.unitCaption.toLower());
    m_pages->hide();
    m_perEcUnit->hide();
    m_instantPanel->show();
    FillCashRegisters();
    ClearTotals();
    UpdateInstantControls();
}

void TFrameReport::ClearTotals()
{
    for (QLabel* total : m_totals)
        total->clear();
}

// Runs on every change of output option. Old totals are cleared because they belong to the former
// option, and the condition and selection buttons are enabled only for the two options that use a
// condition.
void TFrameReport::UpdateInstantControls()
{
    ClearTotals();
    const bool wholePeriod = m_outputOptions[ooListAll]->isChecked() || m_outputOptions[ooAutoReport]->isChecked();
    m_editCondition->setEnabled(!wholePeriod);
    // Most of these buttons are not members, so they are looked up by object name. The names must
    // stay the same as those given in the constructor, because the result is used directly. Only
    // the buttons are disabled; entries already chosen stay in the lists.
    for (const char* name : {"ButtonSelectCashReg", "ButtonSelectEcUnits", "ButtonSelectCashier", "ButtonSelectOwner",
                             "ButtonCompany", "ButtonDeleteCompany", "ButtonQorUnit"})
        findChild<QPushButton*>(QString::fromLatin1(name))->setEnabled(!wholePeriod);
}

// Opens the definition dialog on the frame's own data set, not on a stored definition, so the
// condition lives as long as the frame. The totals are cleared first because they may not fit the
// edited condition.
void TFrameReport::EditInstantCondition()
{
    ClearTotals();
    TFormEconomyReportDef dialog(this);
    dialog.SetFacade(m_setup.facade);
    dialog.LoadDefinition(m_setup.ecModuleID, m_instantDefinition.get(), true, 0, TFormEconomyReportDef::dkList, QString(), 0);
    dialog.exec();
}

// An auto report is passed to the callback with the dates and ends there. The other options go
// through RunReport with the in-memory definition, and their totals are shown in the panel.
void TFrameReport::RunInstant()
{
    if (m_outputOptions[ooAutoReport]->isChecked()) {
        // The interval covers both days in full, from midnight of the first to the last
        // millisecond of the second. Without a callback the option does nothing.
        if (OnAutoReport)
            OnAutoReport(QDateTime(m_from->GetDate(), QTime(0, 0)), QDateTime(m_to->GetDate(), QTime(23, 59, 59, 999)));
        return;
    }
    // When no condition has been edited yet, the dialog is loaded but not shown, so that
    // LoadDefinition can fill the data set. If it is still empty afterwards there is nothing to
    // run.
    if (m_instantDefinition->IsEmpty()) {
        ClearTotals();
        TFormEconomyReportDef dialog(this);
        dialog.SetFacade(m_setup.facade);
        dialog.LoadDefinition(m_setup.ecModuleID, m_instantDefinition.get(), true, 0, TFormEconomyReportDef::dkList, QString(),
                              0);
    }
    if (m_instantDefinition->IsEmpty())
        return;
    // Has to come before Request, which reads the register list. An empty list is refilled with
    // the registers the setup allows.
    if (m_cashRegisters->count() == 0)
        FillCashRegisters();
    // The last case is the whole-period list, since the auto report has already returned above.
    const TReportRunRequest::TMode mode = m_outputOptions[ooCalculatedSum]->isChecked()     ? TReportRunRequest::rmInstantSum
                                          : m_outputOptions[ooListConditioned]->isChecked() ? TReportRunRequest::rmInstantList
                                                                                            : TReportRunRequest::rmInstantPeriod;
    const std::optional<TReportTotals> totals = RunReport(*m_instantDefinition, Request(mode, QString()), Handlers);
    // Without a result the labels keep their present text.
    if (!totals)
        return;
    m_totals[0]->setText(QString::number(totals->count));
    m_totals[1]->setText(EcAmountText(totals->fee));
    m_totals[2]->setText(EcAmountText(totals->comp));
    m_totals[3]->setText(EcAmountText(totals->tax));
}

void TFrameReport::ToggleMoreConditions()
{
    // isHidden reports the panel's own state. isVisible would also be false while a parent is not
    // shown, and the button would then do the wrong thing.
    const bool expand = m_moreConditions->isHidden();
    m_moreConditions->setVisible(expand);
    m_moreLess->setText(expand ? tr("<< Less") : tr("More >>"));
}

void TFrameReport::CaptionUnitControls()
{
    // For the unit caption "Cash register unit" the button reads "Select cash register unit".
    m_selectEcUnits->setText(tr("Select ") + m_setup.unitCaption.toLower());
}

// Prepares the frame for stored reports and lists. FetchList comes before FillPrintDefinitions,
// because the latter ends by selecting the print definition of the current entry.
void TFrameReport::SetupReports(const TSetup& setup, TPage startPage, int ecReportID)
{
    m_setup = setup;
    CaptionUnitControls();
    {
        // Without the blocker, a change of tab would call FillPrintDefinitions before the
        // definitions have been fetched.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(startPage);
    }
    FetchList(ecReportID);
    FillCashRegisters();
    FillPrintDefinitions();
}

TFrameReport::TPage TFrameReport::CurrentPage() const
{
    // Any index other than the lists tab counts as reports, so the result can always be used as an
    // index into m_lists.
    return m_pages->currentIndex() == pgLists ? pgLists : pgReports;
}

// The ID of the selected definition, or 0 when nothing is selected; DeleteDefinition and
// RunCurrent stop on 0.
int TFrameReport::CurrentEcReportID() const
{
    const QTreeWidgetItem* current = m_lists[CurrentPage()]->currentItem();
    return current ? current->data(0, Qt::UserRole).toInt() : 0;
}

// Fetches the definitions once and spreads them over both tabs by type. The data set is kept,
// because DeleteDefinition removes its row there and sends the rest back.
void TFrameReport::FetchList(int currentEcReportID)
{
    m_definitions = FacadeProxy::Call(m_setup.facade, GetEcReportList, m_setup.ecModuleID);
    for (const TPage page : {pgReports, pgLists}) {
        QTreeWidget& list = *m_lists[page];
        // Clearing and refilling would otherwise signal each change of the current item; the print
        // definition is selected once at the end instead.
        const QSignalBlocker quiet(&list);
        list.clear();
        for (m_definitions->First(); !m_definitions->Eof(); m_definitions->Next()) {
            if (m_definitions->FieldByName(kType).AsInteger() != KindOf(page))
                continue;
            auto* item = new QTreeWidgetItem(&list, {m_definitions->FieldByName(kName).AsString()});
            // The entry carries two IDs: its own under UserRole and that of its print definition
            // under UserRole + 1.
            item->setData(0, Qt::UserRole, m_definitions->FieldByName(kEcReportID).AsInteger());
            item->setData(0, Qt::UserRole + 1, m_definitions->FieldByName(kReportDefID).AsInteger());
            // The first entry becomes current and gives way if the wanted ID turns up. With the
            // IDs 4, 7 and 9 and 7 wanted, 4 is current at first and then 7. An ID that is not
            // found, such as -1, leaves the first entry current.
            if (item->data(0, Qt::UserRole).toInt() == currentEcReportID || !list.currentItem())
                list.setCurrentItem(item);
        }
    }
    SelectReportPrintDefinition();
}

// The facade returns the registers of the user, so those of other modules have to be filtered out
// here.
void TFrameReport::SelectCashRegisters()
{
    const FacadeDataSet registers = FacadeProxy::Call(m_setup.facade, GetReportCashRegisters, m_setup.userID);
    PickEntries(this, *m_cashRegisters, {tr("Select cash registers"), tr("Cash registers"), tr("Selected cash registers")},
                *registers, kEcCashRegName, kEcCashRegID,
                [this](DataSet& row) { return row.FieldByName(kEcModuleID).AsInteger() == m_setup.ecModuleID; });
}

// The units are asked for by module and need no filter; the picker's captions are built from the
// unit name in the setup.
void TFrameReport::SelectEcUnits()
{
    const QString unit = m_setup.unitCaption.toLower();
    const FacadeDataSet units = FacadeProxy::Call(m_setup.facade, GetCashRegisterUnits, m_setup.ecModuleID);
    PickEntries(this, *m_ecUnits,
                {QStringLiteral("%1 list").arg(m_setup.unitCaption), QStringLiteral("Select %1").arg(unit),
                 QStringLiteral("Selected %1(s)").arg(unit)},
                *units, EcClientFacade::Fields::kEcUnitName, EcClientFacade::Fields::kEcUnitID);
}

// Shared by cashiers and care providers. The earlier choice is copied into the picker before it
// opens, and copied back only after OK, so cancelling keeps it.
void TFrameReport::SelectUsers(QListWidget& target, const QString& caption)
{
    TFormSelectUsers picker(m_setup.facade, caption, this);
    CopyEntries(picker.ListBoxSelected(), target);
    picker.FillUnits(*FacadeProxy::Call(m_setup.facade, GetReportUnits));
    if (picker.exec() == QDialog::Accepted)
        CopyEntries(target, picker.ListBoxSelected());
}

void TFrameReport::SelectCashiers()
{
    SelectUsers(*m_cashiers, tr("Select cashier"));
}

void TFrameReport::SelectCareProviders()
{
    SelectUsers(*m_careProviders, tr("Select care provider"));
}

void TFrameReport::AddCompany()
{
    if (!OnSelectCompany)
        return;
    // The callback fills both values by reference. The ID starts at 0, so a callback that sets
    // nothing adds nothing, and a company already in the list is not added twice.
    int id = 0;
    QString name;
    OnSelectCompany(id, name);
    if (id > 0 && !HoldsId(*m_companies, id))
        AddIdEntry(*m_companies, name, id);
}

void TFrameReport::DeleteCompany()
{
    if (m_companies->count() > 0)
        delete m_companies->currentItem();
}

void TFrameReport::SelectQorUnits()
{
    const FacadeDataSet units = FacadeProxy::Call(m_setup.facade, GetReportUnits);
    PickEntries(this, *m_qorUnits, {tr("Selected Qor units"), tr("Qor units"), tr("Selected Qor units")}, *units, kName, kUnitID);
}

// Adds the registers of the setup's user and module to the list without clearing it first; the run
// methods call it only when the list is empty. Without a user it does nothing.
void TFrameReport::FillCashRegisters()
{
    if (m_setup.userID == 0)
        return;
    const FacadeDataSet registers = FacadeProxy::Call(m_setup.facade, GetReportCashRegisters, m_setup.userID);
    for (registers->First(); !registers->Eof(); registers->Next()) {
        if (registers->FieldByName(kEcModuleID).AsInteger() != m_setup.ecModuleID)
            continue;
        const int id = registers->FieldByName(kEcCashRegID).AsInteger();
        // A register ID of 1 or more limits the list to that register; 0 admits all registers of
        // the module.
        if (m_setup.ecCashRegID >= 1 && id != m_setup.ecCashRegID)
            continue;
        auto* entry = new QListWidgetItem(registers->FieldByName(kEcCashRegName).AsString(), m_cashRegisters);
        entry->setData(Qt::UserRole, id);
    }
    // A session belongs to one register, so both IDs are needed. After StartDateLeft has set the
    // session to 0, a later refill skips this block and keeps the dates entered.
    if (m_setup.ecCashRegID >= 1 && m_setup.trSessionID > 0) {
        m_sessionLabel->setText(QString::number(m_setup.trSessionID));
        m_sessionLabel->show();
        m_sessionCaption->show();
        // A session run; a start date typed makes it a period run.
        m_from->Clear();
        m_to->Clear();
    }
}

// The first entry, with the ID 0, is always present and stands for no print definition. Changing
// tabs refills the box, because reports and lists use different kinds of definition.
void TFrameReport::FillPrintDefinitions()
{
    const QSignalBlocker quiet(m_printDefinitions);
    m_printDefinitions->clear();
    m_printDefinitions->addItem(tr("No print definition"), 0);
    // Without a ticket the facade is not called and the box keeps its single entry.
    if (m_setup.facade.ticket.isEmpty())
        return;
    const FacadeDataSet rows = FacadeProxy::Call(
        m_setup.facade, GetPrintDefinitions,
        QString::fromLatin1(CurrentPage() == pgReports ? EcReportFacade::kReportItem : EcReportFacade::kTransListPerArticleItem));
    for (rows->First(); !rows->Eof(); rows->Next())
        m_printDefinitions->addItem(rows->FieldByName(kName).AsString(), rows->FieldByName(kReportDefID).AsInteger());
    SelectReportPrintDefinition();
}

void TFrameReport::SelectReportPrintDefinition()
{
    const QTreeWidgetItem* current = m_lists[CurrentPage()]->currentItem();
    // An ID that is not in the box gives -1 and falls back to entry 0, as does an empty tab. The
    // ID 0 finds entry 0 itself.
    const int index = current ? m_printDefinitions->findData(current->data(0, Qt::UserRole + 1).toInt()) : -1;
    m_printDefinitions->setCurrentIndex(index > 0 ? index : 0);
}

// Leaving the start date empty keeps a session run. Any start date ends it: the session is set to
// 0, which Request then passes on, and its labels disappear.
void TFrameReport::StartDateLeft()
{
    if (m_from->IsDateEmpty())
        return;
    m_setup.trSessionID = 0;
    m_sessionLabel->clear();
    m_sessionLabel->hide();
    m_sessionCaption->hide();
    // Keeps the interval from running backwards: a start on day 10 with an end on day 5 moves the
    // end to day 10. An empty end also takes the start date.
    if (m_to->IsDateEmpty() || m_from->GetDate() > m_to->GetDate())
        m_to->SetDate(m_from->GetDate());
}

// Opens the dialog on a new definition or on the selected one. The latter is described by its
// print definition ID, its name and its own ID, all taken from the list entry.
void TFrameReport::EditDefinition(int kind, bool isNew)
{
    const QTreeWidgetItem* current = m_lists[CurrentPage()]->currentItem();
    if (!isNew && !current)
        return;
    TFormEconomyReportDef dialog(this);
    dialog.SetFacade(m_setup.facade);
    if (isNew)
        dialog.LoadDefinition(m_setup.ecModuleID, nullptr, false, 0, TFormEconomyReportDef::TKind(kind), QString(), 0);
    else
        dialog.LoadDefinition(m_setup.ecModuleID, nullptr, false, current->data(0, Qt::UserRole + 1).toInt(),
                              TFormEconomyReportDef::TKind(kind), current->text(0), current->data(0, Qt::UserRole).toInt());
    // Cancelling skips the refetch. After OK, the ID of the edited entry is read before FetchList
    // runs, because FetchList deletes the entry that current points to.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A new definition is the one the store numbered.
    FetchList(isNew ? dialog.EcReportID() : current->data(0, Qt::UserRole).toInt());
}

void TFrameReport::DeleteDefinition()
{
    const int id = CurrentEcReportID();
    if (id <= 0)
        return;
    if (MessageDlgWithCaption(tr("Delete report/list"), tr("Do you want to delete selected report/list?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes)
        return;
    // The row is removed from the fetched data set, and the whole set is then sent to the facade
    // to be saved.
    if (m_definitions->Locate(kEcReportID, id)) {
        m_definitions->Delete();
        FacadeProxy::Call(m_setup.facade, SaveEcReports, *m_definitions);
    }
    // No entry has the ID -1, so the first one of each tab becomes current.
    FetchList(-1);
}

// Runs the selected definition once, or once for each chosen unit when that box is ticked.
void TFrameReport::RunCurrent()
{
    const int id = CurrentEcReportID();
    if (id <= 0)
        return;
    if (m_cashRegisters->count() == 0)
        FillCashRegisters();
    const FacadeDataSet definition = FacadeProxy::Call(m_setup.facade, GetEcReportRecord, id);
    const TReportRunRequest::TMode mode = CurrentPage() == pgReports ? TReportRunRequest::rmReport : TReportRunRequest::rmList;
    const QString name = m_lists[CurrentPage()]->currentItem()->text(0);
    // Separate runs need at least two units; with none or one, a single run covers the selection.
    if (!m_perEcUnit->isChecked() || m_ecUnits->count() < 2) {
        RunReport(*definition, Request(mode, name), Handlers);
        return;
    }
    // One run per chosen unit, the unit list holding that unit alone meanwhile.
    QListWidget chosen;
    CopyEntries(chosen, *m_ecUnits);
    // Puts the full choice back even if a run throws. It is declared after chosen, so it runs
    // before chosen is destroyed.
    const auto restore = qScopeGuard([this, &chosen] { CopyEntries(*m_ecUnits, chosen); });
    for (int i = 0; i < chosen.count(); ++i) {
        m_ecUnits->clear();
        AddIdEntry(*m_ecUnits, chosen.item(i)->text(), EntryId(*chosen.item(i)));
        RunReport(*definition, Request(mode, name), Handlers);
    }
}

// Takes a snapshot of the conditions as they stand now, which is why callers fill or narrow the
// lists before calling it.
TReportRunRequest TFrameReport::Request(TReportRunRequest::TMode mode, const QString& name) const
{
    TReportRunRequest request;
    request.mode = mode;
    request.facade = m_setup.facade;
    request.ecModuleID = m_setup.ecModuleID;
    request.ecModuleName = m_setup.ecModuleName;
    // The combo box is empty after SetupInstant; the missing value then converts to 0, the same as
    // "No print definition".
    request.printDefinitionID = m_printDefinitions->currentData().toInt();
    for (int i = 0; i < m_cashRegisters->count(); ++i)
        request.selection.CashRegisterIDs.append(m_cashRegisters->item(i)->data(Qt::UserRole).toInt());
    request.selection.EcUnitIDs = EntryIds(*m_ecUnits);
    request.selection.CashierIDs = EntryIds(*m_cashiers);
    request.selection.CareProviderIDs = EntryIds(*m_careProviders);
    request.selection.CompanyIDs = EntryIds(*m_companies);
    request.selection.QorUnitIDs = EntryIds(*m_qorUnits);
    // This is 0 for a period run, because StartDateLeft resets it when a start date is entered.
    request.sessionID = m_setup.trSessionID;
    // The whole of both days.
    request.fromDate = QDateTime(m_from->GetDate(), QTime(0, 0));
    request.toDate = QDateTime(m_to->GetDate(), QTime(23, 59, 59, 999));
    request.head.reportName = name;
    // The head carries readable texts beside the IDs above. Both come from the same list boxes, so
    // in a run per unit the head names just that unit.
    request.head.cashRegisters = SelectionText(EntryTexts(*m_cashRegisters), TSelectionKind::CashRegisters, m_setup.unitCaption);
    request.head.cashRegUnits = SelectionText(EntryTexts(*m_ecUnits), TSelectionKind::EcUnits, m_setup.unitCaption);
    request.head.careProviders = SelectionText(EntryTexts(*m_careProviders), TSelectionKind::CareProviders, m_setup.unitCaption);
    request.head.cashiers = SelectionText(EntryTexts(*m_cashiers), TSelectionKind::Cashiers, m_setup.unitCaption);
    // The frame offers no choice of states, so the text is made from an empty list.
    request.head.states = SelectionText({}, TSelectionKind::States, m_setup.unitCaption);
    request.head.companies = SelectionText(EntryTexts(*m_companies), TSelectionKind::Companies, m_setup.unitCaption);
    return request;
}

} // namespace qor
