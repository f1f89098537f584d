/*
 * Builds the planner page of the settings dialog and moves values between its controls and the
 * user's planner settings. The constructor creates three sub-pages and shows the first;
 * ActivatePage fills them through LoadValues, and SavePage writes them back through SaveValues,
 * provided they were loaded. Renaming or deleting a view goes to the host at once and does not
 * wait for SavePage. While m_filling is set, the handlers for the module, the time scale and the
 * view names ignore changes, since these come from the code and not from the user.
 */
#include "planner_Settings.h"

#include "ControlHelpers.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "PlannerSettings.h"
#include "ZVSpinButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

// The position in this list is the value stored as overview resolution, so 3 means "20 min".
// Reordering the texts or inserting one changes the meaning of settings already saved.
const QStringList kTimeScaleTexts = {QStringLiteral("5 min"),  QStringLiteral("10 min"), QStringLiteral("15 min"),
                                     QStringLiteral("20 min"), QStringLiteral("30 min"), QStringLiteral("60 min")};
// Position of the button whose caption is the chosen module; it must match the blank fourth
// caption in BuildPlannerPage.
constexpr int kSendToModuleItem = 3;

// A group of radio buttons with the captions, their ids their positions.
QGroupBox* RadioGroup(QWidget* owner, const QString& name, const QString& title, const QStringList& captions,
                      QButtonGroup*& group)
{
    auto* box = Named(new QGroupBox(title, owner), name);
    auto* layout = new QVBoxLayout(box);
    // The box owns the button group, so both go together. The ids are what SaveValues stores,
    // hence the order of the captions must stay.
    group = new QButtonGroup(box);
    for (int index = 0; index < captions.size(); ++index) {
        auto* button = new QRadioButton(captions[index], box);
        group->addButton(button, index);
        layout->addWidget(button);
    }
    return box;
}

QCheckBox* CheckBox(QWidget* owner, const QString& name, const QString& caption)
{
    return Named(new QCheckBox(caption, owner), name);
}

// The check boxes, in order, in a group of the title.
QGroupBox* CheckGroup(QWidget* owner, const QString& title, const QList<QCheckBox*>& boxes)
{
    auto* group = new QGroupBox(title, owner);
    auto* layout = new QVBoxLayout(group);
    // Adding a box to the layout makes the group its parent, although it was created with the page
    // as owner.
    for (QCheckBox* box : boxes)
        layout->addWidget(box);
    return group;
}

// Keeps Enter in the list of views from reaching the dialog's default button.
class EnterSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return is the main key, Enter the one on the keypad. The filter sits on the list
            // alone, so a name editor open inside it still gets the key and can commit.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void Check(QButtonGroup& group, int id)
{
    // An id without a button, such as a stored number out of range, leaves the current choice as
    // it is.
    if (QAbstractButton* button = group.button(id))
        button->setChecked(true);
}

} // namespace

TZVplannerSettingsFrame::TZVplannerSettingsFrame(IPlannerSettingsPageHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_host(host)
{
    setObjectName(QStringLiteral("ZVplannerSettingsFrame"));
    SetCaption(tr("Planner"));
    SetModuleId(TModuleID::miPlanner);
    auto* layout = new QVBoxLayout(this);
    // The order here is the index used by SelectSubPage and GetPageCaption.
    m_subPages = {BuildPlannerPage(), BuildAppearancePage(), BuildViewsPage()};
    for (QWidget* page : m_subPages)
        layout->addWidget(page);
    SetSubPageCount(int(m_subPages.size()));
    // All pages share one layout; without this call the three would show below each other.
    SelectSubPage(0);
}

// Defined here because the header only declares TZVPlannerSettings, and the unique_ptr needs the
// full type to delete it.
TZVplannerSettingsFrame::~TZVplannerSettingsFrame() = default;

QWidget* TZVplannerSettingsFrame::BuildPlannerPage()
{
    auto* page = Named(new QWidget(this), QStringLiteral("TabSheetPlanner"));
    auto* layout = new QVBoxLayout(page);
    QGroupBox* doubleClick = RadioGroup(page, QStringLiteral("radGrpAppDblClk"), tr("Appointment/Waiting  double click  "),
                                        {tr("View"), tr("Edit"), tr("Open Casebook"), QStringLiteral(" ")}, m_doubleClick);
    m_sendToModule = qobject_cast<QRadioButton*>(m_doubleClick->button(kSendToModuleItem));
    m_macroModule = Named(new QComboBox(doubleClick), QStringLiteral("cxComboBox1"));
    doubleClick->layout()->addWidget(m_macroModule);
    layout->addWidget(doubleClick);
    m_arrivedOnCasebook = CheckBox(page, QStringLiteral("cBoxPatArrWhenJorOpen"), tr("Open a casebook"));
    // Blank until SetMacroModuleCaption fills in a module name.
    m_arrivedOnSend = CheckBox(page, QStringLiteral("cBoxPatArrWhenSentToOtherModule"), QStringLiteral("  "));
    layout->addWidget(CheckGroup(page, tr("Set Patient(s) arrived when "), {m_arrivedOnCasebook, m_arrivedOnSend}));
    m_notifiedByDefault = CheckBox(page, QStringLiteral("cBoxPatNofifiedByDefault"), tr("Set patient notified by default"));
    layout->addWidget(CheckGroup(page, tr("Patient(s) notified"), {m_notifiedByDefault}));
    layout->addStretch(1);
    connect(m_macroModule, &QComboBox::currentIndexChanged, this, [this] { MacroModuleChanged(); });
    return page;
}

QWidget* TZVplannerSettingsFrame::BuildAppearancePage()
{
    auto* page = Named(new QWidget(this), QStringLiteral("TabSheetAppearance"));
    auto* layout = new QVBoxLayout(page);
    auto* planner = new QGroupBox(tr("Planner appearance "), page);
    auto* form = new QFormLayout(planner);
    m_workDayStart = Named(new QTimeEdit(planner), QStringLiteral("cxTimeEdit2"));
    m_workDayEnd = Named(new QTimeEdit(planner), QStringLiteral("cxTimeEdit3"));
    for (QTimeEdit* edit : {m_workDayStart, m_workDayEnd})
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_timeScaleText = Named(new QLineEdit(planner), QStringLiteral("cxteTimeScale"));
    m_timeScaleText->setReadOnly(true);
    m_timeScale = Named(new TZVSpinButton(planner), QStringLiteral("cxSpinButton1"));
    // From 0 to 5, so each value of the spin button has a text.
    m_timeScale->setRange(0, int(kTimeScaleTexts.size()) - 1);
    auto* scale = new QHBoxLayout();
    scale->addWidget(m_timeScaleText);
    scale->addWidget(m_timeScale);
    form->addRow(tr("Workday &start:"), m_workDayStart);
    form->addRow(tr("Workday &end:"), m_workDayEnd);
    // A form row made of a layout gives its label no buddy, so the label is built separately for
    // its mnemonic to reach the field.
    form->addRow(NewFieldLabel(tr("Default &timescale:"), *scale), scale);
    layout->addWidget(planner);
    layout->addWidget(RadioGroup(page, QStringLiteral("prefCodeDisplay"), tr("Preferred CodeNumber display "),
                                 {tr("Code Number"), tr("Birth Date"), tr("Phone Number"), tr("Show nothing")}, m_codeDisplay));
    m_showWhy = CheckBox(page, QStringLiteral("cboxDoShowWhy"), tr("Show appointment reason"));
    m_showToDo = CheckBox(page, QStringLiteral("cBoxShowPlannedProcedure"), tr("Show planned procedures"));
    m_showAge = CheckBox(page, QStringLiteral("cboxShowPatAge"), tr("Show patients age"));
    layout->addWidget(CheckGroup(page, tr("Additional appointment information "), {m_showWhy, m_showToDo, m_showAge}));
    m_grayOtherUnit = CheckBox(page, QStringLiteral("cbkGrayOtherUnitApp"), tr("Show appointments on other units as grayed"));
    layout->addWidget(CheckGroup(page, tr("Other unit"), {m_grayOtherUnit}));
    layout->addStretch(1);
    // The guard keeps setValue calls made by LoadValues and SetTimeScaleIndex from coming back
    // through this handler.
    connect(m_timeScale, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_filling)
            SetTimeScaleIndex(value);
    });
    return page;
}

QWidget* TZVplannerSettingsFrame::BuildViewsPage()
{
    auto* page = Named(new QWidget(this), QStringLiteral("TabSheetViews"));
    auto* layout = new QVBoxLayout(page);
    m_views = Named(new QListWidget(page), QStringLiteral("ListView1"));
    // The list sorts itself, so a renamed item may change its row. That is why each item carries
    // its stored name and rows are not used to identify views.
    m_views->setSortingEnabled(true);
    m_views->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    m_views->installEventFilter(new EnterSwallower(m_views));
    m_delete = Named(new QPushButton(tr("&Delete"), page), QStringLiteral("btnDelete"));
    m_delete->setEnabled(false);
    layout->addWidget(m_views, 1);
    layout->addWidget(m_delete, 0, Qt::AlignLeft);
    connect(m_views, &QListWidget::itemSelectionChanged, this,
            [this] { m_delete->setEnabled(!m_views->selectedItems().isEmpty()); });
    // Fires for any changed item data, not just the text, so ViewRenamed also hears its own
    // writes.
    connect(m_views, &QListWidget::itemChanged, this, &TZVplannerSettingsFrame::ViewRenamed);
    connect(m_delete, &QPushButton::clicked, this, &TZVplannerSettingsFrame::DeleteClicked);
    return page;
}

QString TZVplannerSettingsFrame::GetPageCaption(int index) const
{
    const QStringList captions{tr("Planner"), tr("Visual Appearance"), tr("Saved views")};
    return index >= 0 && index < captions.size() ? captions[index] : TZVSettingsFrame::GetPageCaption(index);
}

void TZVplannerSettingsFrame::SelectSubPage(int index)
{
    for (int page = 0; page < m_subPages.size(); ++page)
        m_subPages[page]->setVisible(page == index);
    // The first two sub-pages share one help topic; the saved views have their own.
    SetHelpContext(this, index == 2 ? kViewsHelpContext : kPlannerHelpContext);
}

void TZVplannerSettingsFrame::ActivatePage()
{
    // A page already loaded is not read again, so unsaved edits survive leaving it and coming
    // back.
    if (!IsLoaded())
        LoadValues();
    TZVSettingsFrame::ActivatePage();
}

void TZVplannerSettingsFrame::SavePage()
{
    // Before loading, the controls hold no settings and m_settings is null, so there is nothing to
    // write.
    if (IsLoaded())
        SaveValues();
}

void TZVplannerSettingsFrame::LoadValues()
{
    // Set for the whole fill: clearing and filling the lists would otherwise look like the user
    // renaming views or choosing a module.
    m_filling = true;
    m_views->clear();
    m_viewNames = m_host.StoredViewNames();
    for (const QString& name : m_viewNames) {
        auto* item = new QListWidgetItem(name, m_views);
        // Keeps the name known to the host beside the editable text, so that a rename can tell old
        // from new.
        item->setData(Qt::UserRole, name);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    m_macroModule->clear();
    // The blank entry carries -1, the setting's default, so a user without a module lands on index
    // 0.
    m_macroModule->addItem(QStringLiteral(" "), -1);
    QList<std::pair<QString, int>> modules = m_host.MyWorkModules();
    std::sort(modules.begin(), modules.end(),
              [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [caption, moduleId] : modules)
        m_macroModule->addItem(caption, moduleId);
    if (!m_settings)
        m_settings = std::make_unique<TZVPlannerSettings>(&m_host.SettingsRoot());
    m_workDayStart->setTime(m_settings->GetWorkDayStart());
    m_workDayEnd->setTime(m_settings->GetWorkDayEnd());
    // Three outcomes: above 0 is a real module, 0 the blank entry, and -1 a stored module that is
    // no longer offered. The last leaves the combo box without a choice, and saving then stores
    // -1.
    const int chosen = m_macroModule->findData(m_settings->GetMacroModuleID());
    m_macroModule->setCurrentIndex(chosen);
    m_sendToModule->setEnabled(chosen > 0);
    m_sendToModule->setText(chosen > 0 ? m_macroModule->itemText(chosen) : QStringLiteral(" "));
    SetMacroModuleCaption(chosen > 0 ? m_macroModule->itemText(chosen) : QString());
    m_timeScale->setValue(m_settings->GetOverviewResolution());
    // Called directly because the handler is silent while filling. It takes the spin button's
    // value, already clipped to 0 to 5, so the text fits even if the stored number does not.
    SetTimeScaleIndex(m_timeScale->value());
    Check(*m_doubleClick, m_settings->GetDoubleClickAction());
    Check(*m_codeDisplay, m_settings->GetPatCodeDisplay());
    m_arrivedOnCasebook->setChecked(m_settings->GetPatArrivedOnOpenCaseBook());
    // SetMacroModuleCaption above has cleared and disabled the box if no module is chosen; a
    // stored true must not tick it again, so the order matters.
    if (m_arrivedOnSend->isEnabled())
        m_arrivedOnSend->setChecked(m_settings->GetPatArrivedOnSendToModule());
    m_notifiedByDefault->setChecked(m_settings->GetPatNotifyByDefault());
    m_showWhy->setChecked(m_settings->GetAppWhy());
    m_showToDo->setChecked(m_settings->GetAppShowToDO());
    m_showAge->setChecked(m_settings->GetShowPatAge());
    m_grayOtherUnit->setChecked(m_settings->GetAppOtherUnitShowGrayed());
    m_filling = false;
}

void TZVplannerSettingsFrame::SaveValues()
{
    // checkedId is -1 when no button is checked; that is stored as 0, the first action.
    m_settings->SetDoubleClickAction(std::max(0, m_doubleClick->checkedId()));
    m_settings->SetMacroModuleID(m_macroModule->currentIndex() < 0 ? -1 : m_macroModule->currentData().toInt());
    m_settings->SetPatArrivedOnOpenCaseBook(m_arrivedOnCasebook->isChecked());
    m_settings->SetPatArrivedOnSendToModule(m_arrivedOnSend->isChecked());
    m_settings->SetPatNotifyByDefault(m_notifiedByDefault->isChecked());
    m_settings->SetWorkDayStart(m_workDayStart->time());
    m_settings->SetWorkDayEnd(m_workDayEnd->time());
    m_settings->SetOverviewResolution(m_timeScale->value());
    m_settings->SetPatCodeDisplay(std::max(0, m_codeDisplay->checkedId()));
    m_settings->SetAppWhy(m_showWhy->isChecked());
    m_settings->SetAppShowToDO(m_showToDo->isChecked());
    m_settings->SetShowPatAge(m_showAge->isChecked());
    m_settings->SetAppOtherUnitShowGrayed(m_grayOtherUnit->isChecked());
    // Posted last, so a receiver that rereads the settings finds every new value.
    PostModuleNotify(kSettingsSavedNotice);
}

void TZVplannerSettingsFrame::SetMacroModuleCaption(const QString& name)
{
    const bool named = !name.trimmed().isEmpty();
    m_arrivedOnSend->setEnabled(named);
    if (!named) {
        // The tick is lost here, and choosing another module later does not bring it back.
        m_arrivedOnSend->setChecked(false);
        m_arrivedOnSend->setText(QStringLiteral("  "));
        return;
    }
    // The placeholder is %s and not Qt's %1, so translations have to keep it. "Prescription" gives
    // "Sent to Prescription".
    m_arrivedOnSend->setText(tr("Sent to %s").replace(QLatin1String("%s"), name));
}

void TZVplannerSettingsFrame::SetTimeScaleIndex(int index)
{
    // Restores the earlier state instead of false: LoadValues calls this in the middle of its
    // fill, and the handlers must stay silent until it ends.
    const bool filling = m_filling;
    m_filling = true;
    m_timeScaleText->setText(kTimeScaleTexts.value(index));
    m_timeScale->setValue(index);
    m_filling = filling;
}

void TZVplannerSettingsFrame::MacroModuleChanged()
{
    if (m_filling || !IsLoaded())
        return;
    const int moduleId = m_macroModule->currentIndex() < 0 ? -1 : m_macroModule->currentData().toInt();
    // Covers the blank entry and no choice, both -1. The first action is then checked whichever
    // was chosen before, since the fourth cannot stay in use without a module.
    if (moduleId < 1) {
        m_sendToModule->setEnabled(false);
        Check(*m_doubleClick, 0);
        SetMacroModuleCaption(QString());
        return;
    }
    // The button's own caption stays as LoadValues set it; just the arrived box takes the new
    // name.
    m_sendToModule->setEnabled(true);
    SetMacroModuleCaption(m_macroModule->currentText());
}

void TZVplannerSettingsFrame::ViewRenamed(QListWidgetItem* item)
{
    if (m_filling)
        return;
    const QString name = item->data(Qt::UserRole).toString();
    const QString newName = item->text().trimmed();
    // The host is asked last, so an empty or unchanged name never reaches it. On refusal the old
    // text returns, with m_filling set so that this change is ignored.
    if (newName.isEmpty() || newName == name || !m_host.RenameStoredView(name, newName)) {
        m_filling = true;
        item->setText(name);
        m_filling = false;
        return;
    }
    // This write raises itemChanged again. In that second pass both names are equal, so the branch
    // above sets the text to the trimmed name: " Front desk " ends as "Front desk".
    item->setData(Qt::UserRole, newName);
}

void TZVplannerSettingsFrame::DeleteClicked()
{
    const QList<QListWidgetItem*> selected = m_views->selectedItems();
    if (selected.isEmpty())
        return;
    // Taken before LoadValues, which clears the list and deletes the selected items.
    const int row = m_views->row(selected.first());
    m_host.DeleteStoredView(selected.first()->data(Qt::UserRole).toString());
    // Rereads the whole page, so unsaved edits on the other sub-pages go back to the stored
    // values.
    LoadValues();
    m_delete->setEnabled(m_views->count() > 0);
    // Selects the view that moved into the gap, or the last one: deleting row 1 of two gives
    // min(1, 0) = 0.
    if (m_views->count() > 0)
        m_views->setCurrentRow(std::min(row, m_views->count() - 1));
}

} // namespace qor
