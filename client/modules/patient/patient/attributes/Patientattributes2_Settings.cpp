/*
 * Settings page for two values of the patient module: how many patients a list may hold and which
 * search field gets the focus first. The constructor builds the controls and then binds each value
 * to a load function, a save function and the signals that mark it as changed. Activation loads
 * through these bindings and saving writes through them. Validation and saving read the number
 * with the same parser, so a text that passes the one cannot make the other throw.
 */
#include "Patientattributes2_Settings.h"

#include "Error.h"
#include "HelpService.h"
#include "PatientAttribSettings.h"
#include "ZVFrameData.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace qor {

namespace {

// The maximum has four digits, matching the edit's length limit.
constexpr int kHelpContext = 104006;
constexpr int kMaxPatients = 9999;
constexpr int kPatientStep = 50;

// An up-down control working on an edit of the page.
class TUpDown final : public QSpinBox {
public:
    // setLineEdit is protected in QAbstractSpinBox, hence the subclass. The spin box takes over
    // the edit as its child, so the layout receives only the spin box.
    TUpDown(QLineEdit* edit, QWidget* parent) : QSpinBox(parent) { setLineEdit(edit); }
};

// Builds a new accessor at each call, so loading and saving use the frame data present at that
// moment; without frame data it gets nullptr.
TZVPatientAttribSettings ModuleSettings()
{
    TZVFrameData* frameData = FrameData();
    return TZVPatientAttribSettings(frameData ? frameData->Settings() : nullptr);
}

// A blank text is 0; nullopt for a text that is not a whole number.
std::optional<int> PatientCountOf(const QString& text)
{
    // " 50 " gives 50, blanks alone give 0, and "5a" gives nullopt.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int count = trimmed.toInt(&ok);
    return ok ? std::optional<int>(count) : std::nullopt;
}

} // namespace

TZVPatientattributesSettingsFrame::TZVPatientattributesSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("Patient"));
    SetHelpContext(this, kHelpContext);
    resize(410, 297);

    auto* patientsBox = new QGroupBox(tr("Max number of patient in list"), this);
    auto* patientsLabel = new QLabel(tr("Patients:"), patientsBox);
    m_edtPatList = new QLineEdit(patientsBox);
    m_edtPatList->setObjectName(QStringLiteral("edtPatList"));
    m_upDown = new TUpDown(m_edtPatList, patientsBox);
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_upDown->setRange(0, kMaxPatients);
    m_upDown->setSingleStep(kPatientStep);
    // A separator would turn 1000 into five characters, more than the edit holds, and toInt would
    // not read it.
    m_upDown->setGroupSeparatorShown(false);
    m_edtPatList->setMaxLength(4);
    m_edtPatList->setText(QStringLiteral("0"));
    patientsLabel->setBuddy(m_upDown);
    auto* patientsLayout = new QHBoxLayout(patientsBox);
    patientsLayout->addWidget(patientsLabel);
    patientsLayout->addWidget(m_upDown);
    patientsLayout->addStretch();

    auto* focusBox = new QGroupBox(tr("Default focus on tab"), this);
    focusBox->setObjectName(QStringLiteral("rdoDefaultFocus"));
    m_rdoDefaultFocus = new QButtonGroup(focusBox);
    auto* focusLayout = new QVBoxLayout(focusBox);
    const QStringList focusItems{tr("Patient ID"), tr("Date of birth"), tr("Name")};
    for (int index = 0; index < focusItems.size(); ++index) {
        auto* item = new QRadioButton(focusItems[index], focusBox);
        // The index becomes the button id, and that id is the stored setting: 0 patient ID, 1 date
        // of birth, 2 name. Reordering the items would change the meaning of values already saved.
        m_rdoDefaultFocus->addButton(item, index);
        focusLayout->addWidget(item);
    }
    // One button is checked from the start, so checkedId() does not return -1 in the exclusive
    // group.
    m_rdoDefaultFocus->button(0)->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patientsBox);
    layout->addWidget(focusBox);
    layout->addStretch();

    // Comes last because the bindings need the finished controls, and so that the initial "0" and
    // the first checked button do not count as changes.
    BindSettings();
}

void TZVPatientattributesSettingsFrame::BindSettings()
{
    // The number first: a number that does not read stops the save before anything is written.
    // The up-down sets the edit's text with its signals blocked.
    BindSetting([this] { m_upDown->setValue(ModuleSettings().GetDefaultSearchNumber()); },
                [this] {
                    const std::optional<int> patientCount = PatientCountOf(m_edtPatList->text());
                    if (!patientCount)
                        throw Exception(tr("\"%1\" is not a valid number of patients").arg(m_edtPatList->text()));
                    ModuleSettings().SetDefaultSearchNumber(*patientCount);
                })
        .ChangedBy(m_edtPatList, &QLineEdit::textChanged)
        .ChangedBy(m_upDown, &QSpinBox::valueChanged);
    BindSetting(
        [this] {
            // A stored value without a matching button leaves the present choice standing.
            if (QAbstractButton* focus = m_rdoDefaultFocus->button(ModuleSettings().GetDefaultFocus()))
                focus->setChecked(true);
        },
        [this] { ModuleSettings().SetDefaultFocus(m_rdoDefaultFocus->checkedId()); })
        .ChangedBy(m_rdoDefaultFocus, &QButtonGroup::idToggled);
}

bool TZVPatientattributesSettingsFrame::ValidatePage()
{
    return PatientCountOf(m_edtPatList->text()).has_value();
}

void TZVPatientattributesSettingsFrame::SavePage()
{
    SaveBoundSettings();
}

void TZVPatientattributesSettingsFrame::ActivatePage()
{
    // Loads only while nothing is loaded yet, so returning to the page keeps entries that are not
    // saved.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

} // namespace qor
