/*
 * Settings page for a patient count and the tab that gets the focus first. ActivatePage fills the
 * controls from the module settings, the change handlers note which of the two values the user has
 * touched, and SavePage writes back just those. The m_loading flag separates values set by the
 * page itself from the user's own changes, so filling the controls does not mark the page as
 * modified.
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

constexpr int kHelpContext = 104006;
constexpr int kMaxPatients = 9999;
constexpr int kPatientStep = 50;

// An up-down control working on an edit of the page.
class TUpDown final : public QSpinBox {
public:
    // setLineEdit is protected in the spin box base, so handing in an edit takes a subclass. The
    // spin box becomes the edit's parent, and the page's pointer to the edit is valid only as long
    // as the spin box lives.
    TUpDown(QLineEdit* edit, QWidget* parent) : QSpinBox(parent) { setLineEdit(edit); }
};

TZVPatientAttribSettings ModuleSettings()
{
    TZVFrameData* frameData = FrameData();
    return TZVPatientAttribSettings(frameData ? frameData->Settings() : nullptr);
}

// A blank text is 0; nullopt for a text that is not a whole number.
std::optional<int> PatientCountOf(const QString& text)
{
    // " 120 " gives 120, a blank text gives 0 and "12a" gives nullopt.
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
    // With a separator 9999 would take five characters, more than the edit accepts, and
    // PatientCountOf could not read the text back.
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
        // The button id is the value SavePage stores: 0 for patient ID, 1 for date of birth, 2 for
        // name. Reordering the items would change the meaning of settings already saved.
        m_rdoDefaultFocus->addButton(item, index);
        focusLayout->addWidget(item);
    }
    // Done before the signals are connected below, so the starting values do not count as changes.
    m_rdoDefaultFocus->button(0)->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patientsBox);
    layout->addWidget(focusBox);
    layout->addStretch();

    // The up-down sets the edit's text with its signals blocked.
    connect(m_edtPatList, &QLineEdit::textChanged, this, [this] { edtPatListChange(); });
    connect(m_upDown, &QSpinBox::valueChanged, this, [this] { edtPatListChange(); });
    // A new choice toggles two buttons, the old one off and the new one on. Only the second
    // counts, when checkedId is the new choice.
    connect(m_rdoDefaultFocus, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rdoDefaultFocusClick();
    });
}

void TZVPatientattributesSettingsFrame::edtPatListChange()
{
    if (m_loading)
        return;
    m_patListChanged = true;
    SetModified(true);
}

void TZVPatientattributesSettingsFrame::rdoDefaultFocusClick()
{
    if (m_loading)
        return;
    m_defaultFocusChanged = true;
    SetModified(true);
}

bool TZVPatientattributesSettingsFrame::ValidatePage()
{
    return PatientCountOf(m_edtPatList->text()).has_value();
}

void TZVPatientattributesSettingsFrame::SavePage()
{
    const std::optional<int> patientCount = PatientCountOf(m_edtPatList->text());
    // Checked before anything is written, so a bad count also keeps the new focus from being
    // saved. The same flag guards the dereference of patientCount below.
    if (m_patListChanged && !patientCount)
        throw Exception(tr("\"%1\" is not a valid number of patients").arg(m_edtPatList->text()));
    TZVPatientAttribSettings settings = ModuleSettings();
    if (m_defaultFocusChanged)
        settings.SetDefaultFocus(m_rdoDefaultFocus->checkedId());
    if (m_patListChanged)
        settings.SetDefaultSearchNumber(*patientCount);
}

void TZVPatientattributesSettingsFrame::ActivatePage()
{
    // While the page counts as loaded the controls are left alone, so returning to it keeps what
    // the user has entered.
    if (!IsLoaded()) {
        const TZVPatientAttribSettings settings = ModuleSettings();
        m_loading = true;
        // button() returns nullptr for an id outside 0 to 2; the current choice then stays.
        if (QAbstractButton* focus = m_rdoDefaultFocus->button(settings.GetDefaultFocus()))
            focus->setChecked(true);
        // The spin box limits the value to its range, so a stored 12000 would show as 9999.
        m_upDown->setValue(settings.GetDefaultSearchNumber());
        m_loading = false;
        m_patListChanged = false;
        m_defaultFocusChanged = false;
        SetModified(false);
    }
    TZVSettingsFrame::ActivatePage();
}

} // namespace qor
