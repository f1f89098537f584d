/*
 * Builds a settings page of two sub pages and moves values between its widgets and the stored
 * settings. AddCheckBox ties each Boolean setting to its box by a getter and a setter, and Load
 * and SavePage loop over those pairs, so a further Boolean needs just one call. Changes in the
 * widgets set the modified mark; Load clears it last, SavePage does nothing without it, and the
 * destructor posts a notification when it is set.
 */
#include "Presc_Settings.h"

#include "ControlHelpers.h"
#include "Error.h"
#include "FacadeSession.h"
#include "GraphBarColors.h"
#include "GraphSettingsPage.h"
#include "HelpService.h"
#include "PrescFrames.h"
#include "PrescSettings.h"
#include "PrescUtils.h"
#include "Presc_Data.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

const QList<int> kHelpContexts{16006, 16011};

QSpinBox* SpinEdit(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* spin = Named(new QSpinBox(parent), name);
    // A spin box clamps to its range: a stored value outside it shows as the nearest limit, and
    // that limit is written at the next save.
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

TZVPrescSettingsFrame::TZVPrescSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TSubPagedSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miPresc);
    SetCaption(tr("Prescription"));
    // The six indexes match the loop from 1 to 6 in SavePage; both must change together.
    m_graph = new TGraphSettingsPage(this, {1, 2, 3, 4, 5, 6}, TGraphSettingsPage::TZoomChoice::None);
    connect(m_graph, &TGraphSettingsPage::Changed, this, &TZVPrescSettingsFrame::MarkChanged);
    SetSubPages({BuildPrescriptionPage(), m_graph}, kHelpContexts);
}

TZVPrescSettingsFrame::~TZVPrescSettingsFrame()
{
    // SavePage leaves the mark set, so a page that was saved posts the notification as well as one
    // closed without saving.
    if (IsModified())
        PostModuleNotify(kChangedClosed);
}

QCheckBox* TZVPrescSettingsFrame::AddCheckBox(QWidget* parent, const QString& name, const QString& text,
                                              bool (TZVPrescSettings::*get)() const, void (TZVPrescSettings::*set)(bool))
{
    auto* box = Named(new QCheckBox(text, parent), name);
    // The list only points to the box, which belongs to its parent widget. An entry here is what
    // makes Load and SavePage handle the setting.
    m_boolSettings.append({box, get, set});
    connect(box, &QCheckBox::toggled, this, &TZVPrescSettingsFrame::MarkChanged);
    return box;
}

QWidget* TZVPrescSettingsFrame::BuildPrescriptionPage()
{
    using S = TZVPrescSettings;
    auto* page = Named(new QWidget(this), QStringLiteral("tsPrescription"));
    auto* layout = new QFormLayout(page);
    layout->addRow(AddCheckBox(page, QStringLiteral("chkUseSearch"), tr("Start new prescription in drugregister search"),
                               &S::GetUseSearchFrame, &S::SetUseSearchFrame));
    layout->addRow(AddCheckBox(page, QStringLiteral("chkSelectTemplateTab"), tr("Select drug template tab in search"),
                               &S::GetStartWithTemplate, &S::SetStartWithTemplate));
    // Kept in a member as well, because its state also decides whether the register combo is
    // enabled.
    m_rememberRegister = AddCheckBox(page, QStringLiteral("chkRememberRegister"),
                                     tr("Remember the most recently used drugregister"), &S::GetRememberRegister,
                                     &S::SetRememberRegister);
    layout->addRow(m_rememberRegister);
    m_register = Named(new QComboBox(page), QStringLiteral("cbPreselectedRegister"));
    layout->addRow(tr("Preselected drugregister:"), m_register);
    layout->addRow(AddCheckBox(page, QStringLiteral("chkRemindNoDiagnosis"), tr("Remind when diagnosis not stated"),
                               &S::GetRemindNoDiagnosis, &S::SetRemindNoDiagnosis));
    auto* overview = new QGroupBox(tr("Overview"), page);
    auto* overviewLayout = new QVBoxLayout(overview);
    overviewLayout->addWidget(AddCheckBox(overview, QStringLiteral("chkReimburseShow"), tr("Show reimbursement "),
                                          &S::GetReimbursmentShow, &S::SetReimbursmentShow));
    overviewLayout->addWidget(
        AddCheckBox(overview, QStringLiteral("chkAmountShow"), tr("Show amount"), &S::GetAmountShow, &S::SetAmountShow));
    auto* iterations = new QGroupBox(tr("Iterations"), page);
    auto* iterationsLayout = new QFormLayout(iterations);
    // The default is either 0 or 1, while the maximum starts at 1, so the default can never exceed
    // it.
    m_defaultIterations = SpinEdit(iterations, QStringLiteral("SpinDefaultIterations"), 0, 1);
    m_maxIterations = SpinEdit(iterations, QStringLiteral("SpinMaxIterations"), 1, 99);
    iterationsLayout->addRow(tr("Default:"), m_defaultIterations);
    iterationsLayout->addRow(tr("Max:"), m_maxIterations);
    auto* newPrescription = new QGroupBox(tr("New"), page);
    auto* newLayout = new QVBoxLayout(newPrescription);
    newLayout->addWidget(AddCheckBox(newPrescription, QStringLiteral("chkSelTodayDiagnosis"),
                                     tr("Add todays diagnosis (one only) "), &S::GetSelTodayDiagnose, &S::SetSelTodayDiagnose));
    newLayout->addWidget(AddCheckBox(newPrescription, QStringLiteral("chkSaveOnPrint"), tr("Always print on save"),
                                     &S::GetSavePrint, &S::SetSavePrint));
    for (QWidget* group : std::initializer_list<QWidget*>{overview, iterations, newPrescription})
        layout->addRow(group);
    // Remembering the last register makes a preselected one pointless, so the combo is off while
    // the box is ticked.
    connect(m_rememberRegister, &QCheckBox::toggled, m_register, [this](bool remember) { m_register->setEnabled(!remember); });
    // This signal comes from a user's choice, not from setCurrentIndex. Load can therefore select
    // an entry, or none, without overwriting m_registerId.
    connect(m_register, &QComboBox::activated, this, [this] {
        m_registerId = m_register->currentData().toInt();
        MarkChanged();
    });
    // These signals also fire when Load sets a value, which is one reason why Load resets the mark
    // at its end.
    for (QSpinBox* spin : {m_defaultIterations, m_maxIterations})
        connect(spin, &QSpinBox::valueChanged, this, &TZVPrescSettingsFrame::MarkChanged);
    return page;
}

QCheckBox* TZVPrescSettingsFrame::CheckBox(const QString& name) const
{
    for (const TBoolSetting& setting : m_boolSettings)
        if (setting.box->objectName() == name)
            return setting.box;
    return nullptr;
}

QString TZVPrescSettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case 0:
        return tr("Prescription");
    case 1:
        return tr("Graph");
    default:
        return QString();
    }
}

TRegItem& TZVPrescSettingsFrame::SettingsItem() const
{
    TZVFrameData* frameData = FrameData();
    // Both Load and SavePage come through here, so a page without settings fails with this
    // exception before it reads or writes a value.
    if (!frameData || !frameData->Settings())
        throw Exception(QStringLiteral("The prescription settings page has no settings"));
    return *PrescSettingsRoot(*frameData->Settings());
}

void TZVPrescSettingsFrame::Load()
{
    const TZVPrescSettings settings(&SettingsItem());
    // SettingsItem has already thrown if there were no frame data, so the pointer is not null
    // here.
    const TZVFrameData& frameData = *FrameData();
    // The combo needs its entries before findData below can look for the stored register.
    FillDrugRegisterCombo(*m_register, true, frameData.Facade());
    for (const TBoolSetting& setting : m_boolSettings)
        setting.box->setChecked((settings.*setting.get)());
    // Set directly, because the toggled signal comes only when the box changes; a box that already
    // had the stored state would leave the combo as it was.
    m_register->setEnabled(!m_rememberRegister->isChecked());
    m_defaultIterations->setValue(settings.GetDefaultIterations());
    m_maxIterations->setValue(settings.GetMaxIterations());
    m_graph->ShowColors(GraphBarColorsOf(settings));
    m_registerId = settings.GetPreferedRegisterID();
    // For a stored ID without an entry findData gives -1 and the combo shows nothing, while
    // m_registerId still holds the ID.
    m_register->setCurrentIndex(m_register->findData(m_registerId));
    // Must stay last: the setters above emit change signals that mark the page as modified.
    SetModified(false);
}

void TZVPrescSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    TZVPrescSettings settings(&SettingsItem());
    for (const TBoolSetting& setting : m_boolSettings)
        (settings.*setting.set)(setting.box->isChecked());
    // Written from the member and not from the combo, so a register that is no longer listed keeps
    // its ID. Reading the combo would store 0 instead.
    settings.SetPreferedRegisterID(m_registerId);
    settings.SetDefaultIterations(m_defaultIterations->value());
    settings.SetMaxIterations(m_maxIterations->value());
    for (int index = 1; index <= 6; ++index)
        settings.SetGrafBarColor(index, m_graph->ChosenColor(index));
}

bool RegisterPrescSettingsPageFrames()
{
    // The maker uses neither the module's data nor the command, and the page it creates gets the
    // default bus.
    PrescFrameMakers::Set(TPrescFrame::Settings, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TZVPrescSettingsFrame(owner);
    });
    return true;
}

} // namespace qor
