/*
 * Builds the settings page where the user sets the no-remark value and ticks the frequencies to
 * disable. The constructor makes the controls and binds each one to a getter and setter pair on
 * the user's settings. ActivatePage runs the loading half of these bindings and SavePage the
 * storing half. m_frequencies runs parallel to kFrequencies, so an index means the same frequency
 * in both.
 */
#include "Audiometric_Settings.h"

#include "AudiometryFacade.h"
#include "AudiometrySettings.h"
#include "ControlHelpers.h"
#include "HelpService.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AudiometryFacade;

constexpr int kColumnsOfBoxes = 6;

} // namespace

TZVAudiometricSettingsFrame::TZVAudiometricSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_txtNoRemarkValue(Named(new QLineEdit(this), QStringLiteral("txtNoRemarkValue")))
{
    SetCaption(tr("Audiometry"));
    SetModuleId(TModuleID::miAudiometry);
    SetHelpContext(this, kHelpContext);
    // Up to three digits pass, and so does an empty text, which toInt() turns into 0 on saving.
    m_txtNoRemarkValue->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), m_txtNoRemarkValue));
    m_txtNoRemarkValue->setFixedWidth(50);
    auto* value = new QHBoxLayout;
    value->addWidget(new QLabel(tr("No remark value"), this));
    value->addWidget(m_txtNoRemarkValue);
    value->addStretch();
    auto* disabled = new QGroupBox(tr("Disable frequency"), this);
    auto* boxes = new QGridLayout(disabled);
    for (int i = 0; i < int(kFrequencies.size()); ++i) {
        auto* box = Named(new QCheckBox(QString::number(kFrequencies[i]), disabled),
                          QStringLiteral("chkFrequenci%1").arg(kFrequencies[i]));
        // Boxes past the shown frequencies are hidden but still made, so that m_frequencies stays
        // as long as kFrequencies for the binding loop below.
        box->setVisible(i < kVisibleFrequencies);
        // Fills the grid row by row: the box with index 7 lands in row 1, column 1.
        boxes->addWidget(box, i / kColumnsOfBoxes, i % kColumnsOfBoxes);
        m_frequencies << box;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(value);
    layout->addWidget(disabled);
    layout->addStretch();

    BindSetting([this] { m_txtNoRemarkValue->setText(QString::number(Settings().GetNoRemarkValue())); },
                [this] { Settings().SetNoRemarkValue(m_txtNoRemarkValue->text().toInt()); })
        .ChangedBy(m_txtNoRemarkValue, &QLineEdit::textEdited);
    for (int i = 0; i < int(kFrequencies.size()); ++i) {
        QCheckBox* box = m_frequencies[i];
        const int frequency = kFrequencies[i];
        BindSetting([this, box, frequency] { box->setChecked(Settings().GetFrequencyDisabled(frequency)); },
                    [this, box, frequency] { Settings().SetFrequencyDisabled(frequency, box->isChecked()); })
            .ChangedBy(box, &QCheckBox::toggled);
    }
}

TZVAudiometrySettings TZVAudiometricSettingsFrame::Settings() const
{
    // The accessor is built anew for each call, so a binding looks up the settings folder when it
    // runs, not when it is made.
    return TZVAudiometrySettings(AudiometrySettingsRoot(*SessionFrameData().Settings()));
}

void TZVAudiometricSettingsFrame::ActivatePage()
{
    // Loading again would overwrite entries the user has not saved yet.
    if (IsLoaded())
        return;
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVAudiometricSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
