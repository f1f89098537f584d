/*
 * Lets the user choose how the new-procedure frame starts. The controls are filled from the
 * session's settings when the page is first activated, a click marks the page modified, and
 * SavePage writes all the choices back if that mark is set. Load and Store go through the same
 * settings root, so they must keep using matching getters and setters.
 */
#include "Measure_Settings.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "MeasureSettings.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 7006;

// Adding a widget to the layout moves it under the group box, which then owns it. The two radio
// buttons thereby share a parent and exclude each other.
QGroupBox* Group(const QString& title, QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return group;
}

} // namespace

TZVMeasureSettingsFrame::TZVMeasureSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus),
      m_cbToComment(Named(new QCheckBox(tr("To &comment after selection"), this), QStringLiteral("cbToComment"))),
      m_cbFullText(Named(new QCheckBox(tr("Use freetext search"), this), QStringLiteral("cbFullText"))),
      m_rbRegTab(Named(new QRadioButton(tr("Register"), this), QStringLiteral("rbRegTab"))),
      m_rbSeekTab(Named(new QRadioButton(tr("Find"), this), QStringLiteral("rbSeekTab")))
{
    SetCaption(tr("Procedure"));
    SetModuleId(TModuleID::miMeasure);
    SetHelpContext(this, kHelpContext);
    // Find stays chosen when the stored tab is neither of the two values Load knows.
    m_rbSeekTab->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(tr("New procedure"), this, {m_cbToComment, m_cbFullText}));
    layout->addWidget(Group(tr("Default tab"), this, {m_rbRegTab, m_rbSeekTab}));
    layout->addStretch();
    // Connected to clicked, which setChecked does not emit, so filling the controls in Load leaves
    // the page unmodified.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_cbToComment, m_cbFullText, m_rbRegTab, m_rbSeekTab})
        connect(button, &QAbstractButton::clicked, this, [this] { SetModified(true); });
}

void TZVMeasureSettingsFrame::ActivatePage()
{
    // Later activations skip the load, so choices not yet saved survive a visit to another page.
    if (!IsLoaded())
        Load();
    TZVSettingsFrame::ActivatePage();
}

void TZVMeasureSettingsFrame::SavePage()
{
    // A page that was not opened still holds the constructor's defaults; storing it without this
    // check would overwrite the user's settings.
    if (IsModified())
        Store();
}

void TZVMeasureSettingsFrame::Load()
{
    const TZVMeasureSettings settings(MeasureSettingsRoot(*SessionFrameData().Settings()));
    m_cbFullText->setChecked(settings.GetFullTextDefault());
    m_cbToComment->setChecked(settings.GetToComment());
    const int tab = settings.GetNewMeasureTab();
    if (tab == int(TNewMeasureTab::Find))
        m_rbSeekTab->setChecked(true);
    else if (tab == int(TNewMeasureTab::Register))
        m_rbRegTab->setChecked(true);
}

void TZVMeasureSettingsFrame::Store()
{
    TZVMeasureSettings settings(MeasureSettingsRoot(*SessionFrameData().Settings()));
    settings.SetFullTextDefault(m_cbFullText->isChecked());
    settings.SetToComment(m_cbToComment->isChecked());
    // One button is enough to ask, as exactly one of the pair is checked.
    settings.SetNewMeasureTab(m_rbRegTab->isChecked() ? TNewMeasureTab::Register : TNewMeasureTab::Find);
}

} // namespace qor
