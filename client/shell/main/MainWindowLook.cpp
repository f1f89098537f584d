#include "MainWindow.h"

#include "DimmerForm.h"
#include "FramesetSettings.h"
#include "SystemPalette.h"
#include "WinMessages.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVFramesetContainer.h"
#include "ZVTabPanel.h"
#include "ZVWorkspaceColor.h"

#include <QGuiApplication>
#include <QScreen>

namespace qor {

namespace {

constexpr int kFullColourDepth = 24;

bool ScreenHasFewColours()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < kFullColourDepth;
}

} // namespace

// The user's look and feel, after login: the navigator's width, the colour schema (flat whenever
// the schema asks for it or the screen cannot show gradients), banded rows, the dimming behind
// dialogs, and each container's tool bars, navigator font and tabs.
void TfrmMain::ApplyFramesetSettings()
{
    const TZVFramesetSettings settings(m_frameData->Settings());
    ApplyNavigatorWidth();
    TZVFramesetColor& colors = m_frameData->FramesetColor();
    const TColorSchema schema = settings.GetColorSchema();
    if (schema != TColorSchema::csNone)
        colors.SetColorSchema(schema);
    colors.SetUseTableColor(settings.GetUseTablColor());
    colors.SetFlatCaption(schema == TColorSchema::csQor_Flat || colors.GetFlatCaption() || ScreenHasFewColours());
    if (m_dimmerForm)
        m_dimmerForm->SetAlphaBlendValue(settings.GetMainAplhaBlend());
    Recolour();
}

// "My work"'s tab in the user colours, the casebook tab in those of the shown casebook's kind.
void TfrmMain::ApplyTabColours()
{
    if (!m_frameData)
        return;
    const TZVFramesetColor& colors = m_frameData->FramesetColor();
    const bool patientAdm = HasActiveContainer() && ActiveContainer()->Kind() == ContainerType::ctPatientAdm;
    m_tabPanel->SetUseWindowColor(colors.GetColorSchema() == TColorSchema::csWindow);
    m_tabPanel->GetTab(0)->ApplyWorkspaceColor(colors.GetWorkspaceColor(int(ContainerType::ctUser)));
    m_tabPanel->GetTab(1)->ApplyWorkspaceColor(
        colors.GetWorkspaceColor(int(patientAdm ? ContainerType::ctPatientAdm : ContainerType::ctCasebook)));
}

// A system colour change, or another program's broadcast after the custom colours changed
// ("ZV_BROADCAST_COLORCHANGE"), gives the tabs and containers their colours again.
bool TfrmMain::ColourChangeEvent(QEvent& event)
{
    static const uint colourBroadcast = RegisterWindowMessage(QStringLiteral("ZV_BROADCAST_COLORCHANGE"));
    if (!IsLoggedIn())
        return false;
    TZVFramesetColor& colors = m_frameData->FramesetColor();
    if (event.type() == QEvent::ApplicationPaletteChange) {
        colors.SetSystemPalette(SystemPalette::Current());
        Recolour();
        return false;
    }
    const WinMessageEvent* message = AsWinMessage(&event);
    if (!message || message->Msg() != colourBroadcast)
        return false;
    if (colors.GetColorSchema() == TColorSchema::csCustom && colors.ReloadCustomColors())
        Recolour();
    return true;
}

void TfrmMain::Recolour()
{
    for (TZVFramesetContainer* container : std::as_const(m_containers))
        ApplyLookTo(*container);
    ApplyTabColours();
}

void TfrmMain::ApplyLookTo(TZVFramesetContainer& container)
{
    if (!m_frameData || !m_frameData->Settings())
        return;
    const TZVFramesetSettings settings(m_frameData->Settings());
    container.SetFlatToolbars(settings.GetFMToolbar());
    container.SetNavigatorFontSize(settings.GetNavFontSiz());
    container.SetTabsAtBottom(settings.GetTabPos().compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0);
    container.SetDropTabSplit(settings.GetDropTabSplit());
    container.SetFlat(m_frameData->FramesetColor().GetFlatCaption());
    container.UpdateColors();
}

} // namespace qor
