/*
 * Builds a settings page from two check boxes and a pair of radio buttons and ties them to three
 * stored settings. Each binding pairs a read from the settings tree with a write back to it and
 * names the signal that tells of a change. Values come in when the page is first activated and go
 * out when it is saved with changes, both ways through a settings object that Settings() builds
 * anew for each use.
 */
#include "Diagnose_Settings.h"

#include "ControlHelpers.h"
#include "DiagnoseSettings.h"
#include "HelpService.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// These numbers are what the settings store, so changing one would give saved choices another
// meaning.
constexpr int kFindPage = 0;
constexpr int kRegisterPage = 1;

} // namespace

TZVDiagnoseSettingsFrame::TZVDiagnoseSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus),
      m_cbToComment(Named(new QCheckBox(tr("To comment after selection")), QStringLiteral("cbToComment"))),
      m_cbFullText(Named(new QCheckBox(tr("Use freetext search")), QStringLiteral("cbFullText"))),
      m_rbSeekTab(Named(new QRadioButton(tr("Find")), QStringLiteral("rbSeekTab"))),
      m_rbRegTab(Named(new QRadioButton(tr("Register")), QStringLiteral("rbRegTab")))
{
    SetModuleId(TModuleID::miDiagnose);
    SetCaption(tr("Diagnosis"));
    SetHelpContext(this, kHelpContext);
    resize(387, 287);
    auto* newDiagnose = Named(new QGroupBox(tr("New diagnosis"), this), QStringLiteral("GroupBox1"));
    auto* options = new QVBoxLayout(newDiagnose);
    options->addWidget(m_cbToComment);
    options->addWidget(m_cbFullText);
    auto* startTab = Named(new QGroupBox(tr("Start in tab"), this), QStringLiteral("GroupBox2"));
    auto* tabs = new QVBoxLayout(startTab);
    tabs->addWidget(m_rbSeekTab);
    tabs->addWidget(m_rbRegTab);
    // Gives the pair a defined state, which also stands when the stored page is neither 0 nor 1.
    m_rbSeekTab->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(newDiagnose);
    layout->addWidget(startTab);
    layout->addStretch();

    BindSetting([this] { m_cbToComment->setChecked(Settings().GetToComment()); },
                [this] { Settings().SetToComment(m_cbToComment->isChecked()); })
        .ChangedBy(m_cbToComment, &QCheckBox::toggled);
    BindSetting([this] { m_cbFullText->setChecked(Settings().GetFullTextDefault()); },
                [this] { Settings().SetFullTextDefault(m_cbFullText->isChecked()); })
        .ChangedBy(m_cbFullText, &QCheckBox::toggled);
    // One binding serves both buttons. They share a parent and so exclude each other: choosing
    // "Find" switches m_rbRegTab off, and its toggled signal alone reports a change in either
    // direction.
    BindSetting(
        [this] {
            const int page = Settings().GetNewDiagnoseTab();
            if (page == kFindPage)
                m_rbSeekTab->setChecked(true);
            else if (page == kRegisterPage)
                m_rbRegTab->setChecked(true);
        },
        [this] { Settings().SetNewDiagnoseTab(m_rbRegTab->isChecked() ? kRegisterPage : kFindPage); })
        .ChangedBy(m_rbRegTab, &QRadioButton::toggled);
}

TZVDiagnoseSettings TZVDiagnoseSettingsFrame::Settings() const
{
    return TZVDiagnoseSettings(DiagnoseSettingsRoot(*SessionFrameData().Settings()));
}

void TZVDiagnoseSettingsFrame::ActivatePage()
{
    // Coming back to the page must not load again, or the stored values would overwrite edits that
    // are not yet saved.
    if (IsLoaded())
        return;
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVDiagnoseSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
