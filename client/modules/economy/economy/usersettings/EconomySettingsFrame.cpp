/*
 * Shows and stores the user's cash register settings for the module chosen in a combo box. Both
 * sub pages live in this one widget and are shown in turn. ActivatePage fills the module list and
 * selects a module, which loads its values into the controls; user changes mark the page modified,
 * and SavePage writes them back. The m_loading flag, shared by these steps, keeps changes made by
 * code from counting as the user's.
 */
#include "EconomySettingsFrame.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "Economy_Data.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyServices.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

constexpr int kLocalAdministrator = 1;
constexpr int kSystemAdministrator = 2;

// The fallback is used when the parameter is missing or no number: "12" gives 12, "abc" the
// fallback.
int NumberParam(const TZVParamList& params, const QString& name, int fallback)
{
    bool ok = false;
    const int value = params.GetParam(name).toInt(&ok);
    return params.IndexOfParam(name) >= 0 && ok ? value : fallback;
}

} // namespace

TZVEconomySettingsFrame::TZVEconomySettingsFrame(IFrameDataServices& frameData, TRegItem& settingsTree, int adminLevel,
                                                 int ecModuleId, int reqAdminLevel, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_frameData(frameData), m_settingsTree(settingsTree), m_adminLevel(adminLevel),
      m_requestedModule(ecModuleId), m_reqAdminLevel(reqAdminLevel), m_modules(new QComboBox(this)), m_display(new QWidget(this)),
      m_adding(new QWidget(this))
{
    SetModuleId(TModuleID::miEconomy);
    SetCaption(tr("Cash register"));
    SetSubPageCount(2);
    m_modules->setObjectName(QStringLiteral("ComboBoxEcModule"));
    auto* layout = new QVBoxLayout(this);
    auto* moduleRow = new QFormLayout;
    moduleRow->addRow(tr("Economy application:"), m_modules);
    layout->addLayout(moduleRow);

    auto* displayLayout = new QVBoxLayout(m_display);
    auto* display = new QGroupBox(tr("New payment - display"), m_display);
    auto* displayRows = new QVBoxLayout(display);
    for (const auto& [which, caption, name] :
         {std::tuple{TEconomySwitch::EnableIncSearch, tr("Enable incremental search in article list"), "CheckBoxIncSearch"},
          std::tuple{TEconomySwitch::PaymentSummaryOnLowerRight, tr("Payment summary on lower right"), "CheckBoxPaymentSummary"},
          std::tuple{TEconomySwitch::NoPrintOutAsDefault, tr("Register without print out as default"), "CheckBoxNoPrintOut"}})
        displayRows->addWidget(AddSwitch(*display, caption, QString::fromLatin1(name), which));
    m_patientDialogue = new QComboBox(display);
    m_patientDialogue->setObjectName(QStringLiteral("ComboBoxPatientDialogue"));
    // The index is stored as the value itself, 0, 1 or 2, so the order of these entries must not
    // change.
    m_patientDialogue->addItems({tr("Use global setting"), tr("Yes"), tr("No")});
    // Connected after the entries are added, because the first one added already changes the
    // current index.
    connect(m_patientDialogue, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            SetModified(true);
    });
    auto* dialogueRow = new QFormLayout;
    dialogueRow->addRow(tr("Open patient dialogue on reset:"), m_patientDialogue);
    displayRows->addLayout(dialogueRow);
    displayLayout->addWidget(display);
    auto* claim = new QGroupBox(tr("Claim edit"), m_display);
    auto* claimRows = new QVBoxLayout(claim);
    claimRows->addWidget(AddSwitch(*claim, tr("Preliminary claim as default"), QStringLiteral("CheckBoxPreliminaryClaim"),
                                   TEconomySwitch::PreliminaryClaimAsDefault));
    displayLayout->addWidget(claim);
    layout->addWidget(m_display);

    auto* addingLayout = new QVBoxLayout(m_adding);
    auto* adding = new QGroupBox(tr("Adding articles"), m_adding);
    auto* addingRows = new QVBoxLayout(adding);
    m_adminInfo = new QLabel(adding);
    m_adminInfo->setObjectName(QStringLiteral("LabelAdminInfo"));
    addingRows->addWidget(m_adminInfo);
    m_configureMode = AddSwitch(*adding, tr("Configure mode - define articles without payment registration"),
                                QStringLiteral("CheckBoxConfigureMode"), TEconomySwitch::ConfigureMode);
    addingRows->addWidget(m_configureMode);
    addingLayout->addWidget(adding);
    layout->addWidget(m_adding);
    layout->addStretch();
    // The page starts on the display part, until SelectSubPage chooses.
    m_adding->hide();
    connect(m_modules, &QComboBox::currentIndexChanged, this, &TZVEconomySettingsFrame::SelectModule);
}

// Enters the box in m_switches, through which LoadValues and SavePage reach it; a new switch needs
// no code of its own there.
QCheckBox* TZVEconomySettingsFrame::AddSwitch(QWidget& group, const QString& caption, const QString& name, TEconomySwitch which)
{
    auto* box = new QCheckBox(caption, &group);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, [this] {
        if (!m_loading)
            SetModified(true);
    });
    m_switches.emplace(which, box);
    return box;
}

QString TZVEconomySettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case spDisplay:
        return tr("New payment - display");
    case spAddingArticles:
        // With the module "Clinic" this gives "Clinic - Adding articles"; without a module only
        // the second part.
        return EcModuleID() > 0 ? m_modules->currentText() + QStringLiteral(" - ") + tr("Adding articles")
                                : tr("Adding articles");
    default:
        return {};
    }
}

void TZVEconomySettingsFrame::SelectSubPage(int index)
{
    m_display->setVisible(index == spDisplay);
    m_adding->setVisible(index == spAddingArticles);
}

int TZVEconomySettingsFrame::EcModuleID() const
{
    // An empty combo box yields an invalid value, which becomes 0, the same id as the entry for no
    // available module.
    return m_modules->currentData().toInt();
}

void TZVEconomySettingsFrame::ActivatePage()
{
    if (IsLoaded())
        return;
    const FacadeDataSet registers = FacadeProxy::Call(m_frameData.Facade(), EcClientFacade::GetUnitCashRegisters,
                                                      m_frameData.UnitID());
    // The first entry added makes itself current and signals it; the flag keeps SelectModule from
    // loading values before the list is complete.
    m_loading = true;
    for (registers->First(); !registers->Eof(); registers->Next()) {
        const int ecModuleId = registers->FieldByName(kEcModuleID).AsInteger();
        // The query returns cash registers, so a module with three registers comes up three times
        // but gets one entry.
        if (m_modules->findData(ecModuleId) < 0)
            m_modules->addItem(registers->FieldByName(kEcModuleName).AsString(), ecModuleId);
    }
    m_loading = false;
    if (m_modules->count() == 0) {
        // The id 0 makes LoadValues and SavePage return at once, so nothing is read or stored for
        // this entry.
        m_modules->addItem(tr("No economy application available"), 0);
        setEnabled(false);
        TZVSettingsFrame::ActivatePage();
        return;
    }
    const int requested = m_modules->findData(m_requestedModule);
    // Called directly, since the first entry is already current and setting it again would send no
    // signal. A requested module that isn't in the list falls back to the first.
    SelectModule(requested >= 0 ? requested : 0);
    TZVSettingsFrame::ActivatePage();
}

// Reached from the combo box's signal and from ActivatePage. Setting the index would signal back
// into this method, so the flag stops that second entry and the values load once.
void TZVEconomySettingsFrame::SelectModule(int index)
{
    if (m_loading)
        return;
    m_loading = true;
    m_modules->setCurrentIndex(index);
    m_loading = false;
    LoadValues();
}

void TZVEconomySettingsFrame::LoadValues()
{
    if (EcModuleID() <= 0)
        return;
    m_loading = true;
    const TZVEconomySettings settings(m_settingsTree, EcModuleID());
    for (const auto& [which, box] : m_switches)
        box->setChecked(settings.Switch(which));
    // A stored number outside the choices is drawn to the nearest one: 7 becomes 2, -1 becomes 0.
    m_patientDialogue->setCurrentIndex(std::clamp(settings.OpenPatientDialogueOnReset(), 0, 2));
    bool configurable = true;
    // Level 0 leaves configure mode open to everyone, 1 to local and system administrators, and
    // any other value to system administrators only. A user of level 1 thus gets the box when 1 is
    // required, but not when 2 is.
    if (m_reqAdminLevel == 0) {
        m_adminInfo->clear();
    } else if (m_reqAdminLevel == kLocalAdministrator) {
        m_adminInfo->setText(tr("Settings available to local admin"));
        configurable = m_adminLevel == kLocalAdministrator || m_adminLevel == kSystemAdministrator;
    } else {
        m_adminInfo->setText(tr("Settings only available to system admin"));
        configurable = m_adminLevel == kSystemAdministrator;
    }
    m_configureMode->setVisible(configurable);
    // Replaces what the loop above set: a user who may not configure gets the box unchecked even
    // if the switch is stored as on. SavePage therefore has to leave this switch out for such a
    // user.
    m_configureMode->setChecked(configurable && settings.Switch(TEconomySwitch::ConfigureMode));
    m_loading = false;
}

void TZVEconomySettingsFrame::SavePage()
{
    if (EcModuleID() <= 0 || !IsModified())
        return;
    TZVEconomySettings settings(m_settingsTree, EcModuleID());
    // A hidden configure box doesn't show the stored value, so writing it would switch the mode
    // off. isHidden is true only when the box itself was hidden; with isVisible the switch would
    // also be left out whenever the other sub page is showing.
    for (const auto& [which, box] : m_switches)
        if (which != TEconomySwitch::ConfigureMode || !m_configureMode->isHidden())
            settings.SetSwitch(which, box->isChecked());
    settings.SetOpenPatientDialogueOnReset(m_patientDialogue->currentIndex());
    SetModified(false);
    // Sent after the values are written, so a receiver that reads the settings again finds the new
    // ones.
    PostModuleNotify(0);
}

// Sets the maker that builds this frame from an open-module command, with the settings tree and
// admin level of the session.
bool RegisterEconomySettingsFrame()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::Settings, [](TZVEconomyData&, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            const TZVParamList& params = command.ParamCommand().ParamList();
            TZVFrameData& frameData = SessionFrameData();
            // Without EcModuleID the 0 matches no real module and the first one is selected;
            // without ReqAdminLevel the strictest level applies.
            return new TZVEconomySettingsFrame(frameData, *frameData.Settings(), frameData.AdminLevel(),
                                               NumberParam(params, QStringLiteral("EcModuleID"), 0),
                                               NumberParam(params, QStringLiteral("ReqAdminLevel"), kSystemAdministrator), owner);
        });
    return true;
}

} // namespace qor
