/*
 * Edits the default values of the check-ups, one examination at a time. m_values is the sub-frame
 * of the examination shown and m_examType its type. Switching puts the values on screen into
 * m_captured before the sub-frame is replaced, so edits to several examinations last until
 * SavePage writes them all. Stored values are read only for examinations not captured yet.
 */
#include "ChildDevelop_Settings.h"

#include "CheckupLayout.h"
#include "ControlHelpers.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "SettingsFrameChildDevelop.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qor {

TZVChildDevelopSettingsFrame::TZVChildDevelopSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_examination(Named(new QComboBox(this), QStringLiteral("cmbExamination"))),
      m_scrollBox(Named(new QScrollArea(this), QStringLiteral("ScrollBox"))),
      m_reset(Named(new QPushButton(tr("Reset"), this), QStringLiteral("ResetButton")))
{
    SetModuleId(TModuleID::miChildDevelop);
    SetCaption(tr("Child development"));
    SetHelpContext(this, kHelpContext);
    m_scrollBox->setWidgetResizable(true);

    auto* choose = new QGroupBox(tr("Choose examination"), this);
    (new QVBoxLayout(choose))->addWidget(m_examination);
    auto* values = new QGroupBox(tr("Set default values for examination"), this);
    (new QVBoxLayout(values))->addWidget(m_scrollBox);
    auto* reset = new QGroupBox(tr("Reset default values for examination"), this);
    (new QVBoxLayout(reset))->addWidget(m_reset, 0, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choose);
    layout->addWidget(values, 1);
    layout->addWidget(reset);

    for (const TCheckupExam& exam : CheckupExams())
        m_examination->addItem(exam.name, exam.examType);
    // The first item is current once added; the page opens showing it as if the user chose it.
    ShowExamination();
    // Connected after the list is filled and shown; otherwise the first addItem would already run
    // ExaminationChanged.
    connect(m_examination, &QComboBox::currentIndexChanged, this, &TZVChildDevelopSettingsFrame::ExaminationChanged);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        // Resets the examination on screen only; captured values of the others stay. Like any
        // edit, the reset reaches the settings with SavePage.
        if (m_values)
            m_values->ResetValues();
        SetModified(true);
    });
}

TZVChildDevelopmentSettings TZVChildDevelopSettingsFrame::Settings()
{
    return TZVChildDevelopmentSettings(GetChildDevelopSettingsRoot(*SessionFrameData().Settings()));
}

void TZVChildDevelopSettingsFrame::ActivatePage()
{
    // Only until the page is loaded: later activations leave the user's unsaved edits on screen.
    if (!IsLoaded())
        LoadValues();
    TZVSettingsFrame::ActivatePage();
}

void TZVChildDevelopSettingsFrame::ExaminationChanged()
{
    // Must come first: the combo already stands on the new examination, but m_examType and
    // m_values still belong to the old one.
    StoreCurrentValues();
    ShowExamination();
}

void TZVChildDevelopSettingsFrame::ShowExamination()
{
    delete m_values;
    // Stays 0 when no examination is found, so the type never names a sub-frame that is gone.
    m_examType = 0;
    const TCheckupExam* exam = FindCheckupExam(m_examination->currentData().toInt());
    if (!exam)
        return;
    m_values = Named(new TZVSettingsChildDevelopFrame(*exam, m_scrollBox), QStringLiteral("SubFrame"));
    m_examType = exam->examType;
    connect(m_values, &TZVSettingsChildDevelopFrame::OnChange, this, &TZVChildDevelopSettingsFrame::ValuesChanged);
    // Before the first activation, which loads them, the values wait.
    if (IsLoaded())
        LoadValues();
    m_scrollBox->setWidget(m_values);
}

void TZVChildDevelopSettingsFrame::LoadValues()
{
    if (!m_values)
        return;
    m_loading = true;
    // Clears the flag on each way out, the early return and an exception included. If it stayed
    // set, ValuesChanged would ignore the user's edits.
    const auto resetLoading = qScopeGuard([this] { m_loading = false; });
    const auto captured = m_captured.find(m_examType);
    // Captured values win over stored ones: after editing type 1, switching to 3 and back, the
    // edits to 1 are shown again, not the saved list.
    if (captured != m_captured.end()) {
        m_values->SetValues(captured->second);
        return;
    }
    // An unreadable list is reported and shown as the built-in defaults.
    TChildDevSettingValuesArray stored;
    // When reading fails, stored stays empty and the branch below resets the values.
    ReportingFailures([this, &stored] { stored = Settings().GetValues(m_examType); });
    if (stored.isEmpty())
        m_values->ResetValues();
    else
        m_values->SetValues(stored);
}

void TZVChildDevelopSettingsFrame::StoreCurrentValues()
{
    // Files the values under m_examType, not under the combo's selection, which may have moved on.
    if (m_values)
        m_captured[m_examType] = m_values->GetValues();
}

void TZVChildDevelopSettingsFrame::ValuesChanged()
{
    // Filling the sub-frame can fire OnChange too; only changes outside LoadValues mark the page
    // as modified.
    if (!m_loading)
        SetModified(true);
}

void TZVChildDevelopSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    // The examination on screen is captured only on a switch or here; without this call its latest
    // edits would be missing from the loop.
    StoreCurrentValues();
    TZVChildDevelopmentSettings settings = Settings();
    // Writes each captured examination, also those only looked at, whose values go back as they
    // were shown. Examinations never opened are not touched.
    for (const auto& [examType, values] : m_captured)
        settings.SetValues(examType, values);
}

} // namespace qor
