#include "MainWindow.h"

#include "BusMessages.h"
#include "ClickLabel.h"
#include "DimmerForm.h"
#include "FramesetSettings.h"
#include "GradientPanel.h"
#include "HintHidePause.h"
#include "PanelCorners.h"
#include "RichViewStyle.h"
#include "SystemInfo.h"
#include "SystemPalette.h"
#include "ToolbarArea.h"
#include "WinMessages.h"
#include "ZVDropDownButton.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVFramesetContainer.h"
#include "ZVSlidePanel.h"
#include "ZVTabPanel.h"
#include "ZVWorkspaceColor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace qor {

namespace {

constexpr int kFullColourDepth = 24;

// The panels that leave their background to the workspace's gradient, or take its colour when
// the look is flat.
constexpr const char* kLookPanels[] = {"pnlWorksp",       "pnlFrameset", "pnlNavigator", "pnlContainerInfo",
                                       "pnlNavContainer", "pnlNavTitel", "pnlTop",       "pnlImageView"};
// The panels that take the workspace colour in the flat look.
constexpr const char* kFlatColourPanels[] = {"pnlWorksp", "pnlContainerInfo", "pnlNavigator", "pnlNavContainer", "pnlImageView"};

void FillBackground(QWidget& panel, const QColor& color)
{
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, color);
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
}

} // namespace

// The user's look and feel, after login and after the settings dialog: the navigator's state and width, the
// tool bars, the colour schema with the tool bar area's bevel (a value outside the schemas leaves
// both as they are), banded rows,
// the Tools menu, hints, the dimming behind dialogs, and each container's look.
void TfrmMain::ApplyFramesetSettings()
{
    const TZVFramesetSettings settings(m_frameData->Settings());
    ApplyNavigatorState();
    ApplyNavigatorWidth();
    m_toolbarArea->SetLargeButtons(settings.GetLargeToolButtons());
    TZVFramesetColor& colors = m_frameData->FramesetColor();
    const int schema = settings.ReadInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor));
    if (schema >= int(TColorSchema::csWindow) && schema <= int(TColorSchema::csQor_Flat)) {
        colors.SetColorSchema(TColorSchema(schema));
        m_toolbarArea->SetRaised(schema == int(TColorSchema::csWindow) || schema == int(TColorSchema::csXPTheme));
        ApplyLook();
    }
    m_toolsMenu->menuAction()->setVisible(settings.GetAddToolMenu());
    colors.SetUseTableColor(settings.GetUseTablColor());
    m_hintHidePause->SetHidePause(settings.GetHintHidePause(m_hintHidePause->HidePause()));
    if (m_dimmerForm)
        m_dimmerForm->SetAlphaBlendValue(settings.GetMainAplhaBlend());
    Recolour();
}

// Flat whenever the schema asks for it, no visual theme is wanted, or the screen cannot show
// gradients.
void TfrmMain::ApplyLook()
{
    TZVFramesetColor& colors = m_frameData->FramesetColor();
    switch (colors.GetColorSchema()) {
    case TColorSchema::csQor_Flat:
        SetFlatLook(true);
        break;
    case TColorSchema::csWindow:
    case TColorSchema::csQor:
    case TColorSchema::csXPTheme:
    case TColorSchema::csCustom:
        SetFlatLook(!IsXPThemeActive(TZVFramesetSettings(m_frameData->Settings())));
        break;
    default:
        break;
    }
    const int depth = m_screenColorDepth ? m_screenColorDepth() : GetScreenColorDepth();
    SetFlatLook(colors.GetFlatCaption() || depth < kFullColourDepth);
}

void TfrmMain::SetFlatLook(bool flat)
{
    m_frameData->FramesetColor().SetFlatCaption(flat);
    m_workspacePanel->SetGradientVisible(!flat);
    for (const char* name : kLookPanels) {
        auto* panel = findChild<QWidget*>(QLatin1String(name));
        if (!panel || panel == m_workspacePanel)
            continue;
        if (flat)
            FillBackground(*panel, panel->parentWidget()->palette().color(QPalette::Window));
        else
            panel->setAutoFillBackground(false);
    }
    for (TZVFramesetContainer* container : std::as_const(m_containers)) {
        container->SetFlat(flat);
        container->UpdateColors();
    }
}

void TfrmMain::SetWorkspaceColor(const QColor& color)
{
    const bool flat = m_frameData->FramesetColor().GetFlatCaption();
    if (flat) {
        for (const char* name : kFlatColourPanels) {
            if (auto* panel = findChild<QWidget*>(QLatin1String(name)))
                FillBackground(*panel, color);
        }
    } else {
        if (auto* imageView = findChild<QWidget*>(QStringLiteral("pnlImageView")))
            FillBackground(*imageView, color);
        m_workspacePanel->SetStartColor(color);
    }
    m_tabPanel->SetFlat(flat);
}

// Where each container's tabs stand and whether dropping a tab splits.
void TfrmMain::ApplyTabSettings()
{
    for (TZVFramesetContainer* container : std::as_const(m_containers))
        ApplyLookTo(*container);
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
    const int current = m_activeIndex > 0 ? 1 : 0;
    SetWorkspaceColor(m_tabPanel->GetTab(current)->Color());
    const ContainerType shown = current == 0 ? ContainerType::ctUser
                                : patientAdm ? ContainerType::ctPatientAdm
                                             : ContainerType::ctCasebook;
    ColourContainerInfo(shown, m_tabPanel->GetTab(current)->Color());
}

// The names above the frames: in "My work" on the tab's colour; a casebook's on the window
// colour and a patient administration's on white, each with rounded corners on the tab's
// colour. The names and the navigator's buttons take the kind's title text colour, the navigator
// the tab's colour and, under the mouse, the kind's slide colour.
void TfrmMain::ColourContainerInfo(ContainerType kind, const QColor& tabColour)
{
    auto* info = findChild<QWidget*>(QStringLiteral("pnlContainerInfo"));
    auto* person = findChild<QWidget*>(QStringLiteral("pnlPerson"));
    if (!info || !person)
        return;
    const bool myWork = kind == ContainerType::ctUser;
    const QColor back = myWork                                ? tabColour
                        : kind == ContainerType::ctPatientAdm ? QColor(Qt::white)
                                                              : palette().color(QPalette::Base);
    if (!myWork)
        FillBackground(*info, tabColour);
    FillBackground(*person, back);
    DrawPanelCorners(person, back, true, kAllPanelCorners, !myWork);
    if (kind == ContainerType::ctCasebook)
        ColourDisabledUnitFilters(back);
    const TZVWorkspaceColor& kindColours = m_frameData->FramesetColor().GetWorkspaceColor(int(kind));
    const QColor text = kindColours.GetTitleTextColor();
    m_slidNavigator->SetColors({tabColour, tabColour, kindColours.GetSlideEnterColor(), text});
    for (QLabel* label : {static_cast<QLabel*>(m_lblContainerName), static_cast<QLabel*>(m_lblContainerText), m_lblWrap}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, text.isValid() ? text : palette().color(QPalette::WindowText));
        label->setPalette(colours);
    }
}

// A casebook's unit filter buttons, shown disabled where the casebook has no other units, on the
// person panel's colour.
void TfrmMain::ColourDisabledUnitFilters(const QColor& back)
{
    for (QToolButton* button : {m_notPrivateUnitButton, m_privateUnitButton}) {
        if (!button)
            continue;
        QPalette colours = button->palette();
        colours.setColor(QPalette::Disabled, QPalette::Button, back);
        colours.setColor(QPalette::Disabled, QPalette::Window, back);
        button->setPalette(colours);
    }
}

// A system colour change, or another program's broadcast after the custom colours changed
// ("ZV_BROADCAST_COLORCHANGE"), gives the tabs and containers their colours again; after a system
// colour change the shared rich-text styles take the schema's colours and every frame is told
// (1049) to re-colour itself.
bool TfrmMain::ColourChangeEvent(QEvent& event)
{
    static const uint colourBroadcast = RegisterWindowMessage(QStringLiteral("ZV_BROADCAST_COLORCHANGE"));
    if (!IsLoggedIn())
        return false;
    TZVFramesetColor& colors = m_frameData->FramesetColor();
    if (event.type() == QEvent::ApplicationPaletteChange) {
        colors.SetSystemPalette(SystemPalette::Current());
        ApplyLook();
        Recolour();
        RichViewStyle().ApplyColorSchema(colors);
        ApplicationBus().Post(WM_COLOR_SCHEMA_CHANGED, 0, 0);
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
