/*
 * Lays out a tool frame with a slide panel at the right and a preview slide below the work space,
 * and ties an overview's list to both. The states of the two panels travel through the local
 * settings, the preview's only after a name was given to KeepPreviewState. PlaceOverviewList turns
 * the list's selection timer on and ConnectOverviewRows may turn it off again, so the placing
 * comes first. From then on the preview's state changes decide whether selected rows are reported.
 */
#include "ZVSlideFrame.h"

#include "CommonIcons.h"
#include "ControlHelpers.h"
#include "PreViewSlide.h"
#include "ZVCustomSettings.h"
#include "ZVCustomcxTreeList.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

// Both panels are children of the frame. The loop over the tool buttons reaches those that exist
// by then, the panels' and the base frame's alike; buttons added later keep their own focus
// policy.
TZVSlideFrame::TZVSlideFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_slidePanel(new TZVSlidePanel(this)), m_preview(new TZVPreViewSlide(this))
{
    m_slidePanel->setObjectName(QStringLiteral("ZVSlidePanel"));
    m_slidePanel->SetPanelState(TPanelState::spSlide);
    UseCommonSlideImages(*m_slidePanel);
    m_preview->setObjectName(QStringLiteral("PreViewSlide"));
    // Overviews start with the preview minimised; a kept state or the frame itself opens it.
    m_preview->Button()->SetMiniMized(true);
    // The panels' own buttons are for the mouse; Tab goes to the frame's controls.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::NoFocus);
    WorkColumn().addWidget(m_preview);
    BodyLayout().addWidget(m_slidePanel);
}

// A prefix "Mail" gives the key "MailSlide", so frames with different prefixes keep separate panel
// states in one item.
QString TZVSlideFrame::SlideKey() const
{
    return GetSettingsPrefix() + QStringLiteral("Slide");
}

void TZVSlideFrame::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    const TZVCustomSettings settings(&item);
    // Without a stored state the panel keeps the one the frame started it in.
    m_slidePanel->SetPanelState(StrToPanelState(settings.ReadString(SlideKey(), PanelStateToStr(m_slidePanel->PanelState()))));
    if (!m_previewStateName.isEmpty())
        LoadPreviewState(item);
}

void TZVSlideFrame::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    TZVCustomSettings settings(&item);
    // Stored as text that LoadLocalSettings turns back with StrToPanelState; the two conversions
    // have to stay inverse.
    settings.WriteString(SlideKey(), PanelStateToStr(m_slidePanel->PanelState()));
    if (!m_previewStateName.isEmpty())
        SavePreviewState(item);
}

void TZVSlideFrame::LoadPreviewState(TRegItem& item)
{
    LoadPreviewState(*m_preview, item, m_previewStateName);
}

void TZVSlideFrame::SavePreviewState(TRegItem& item) const
{
    SavePreviewState(*m_preview, item, m_previewStateName);
}

// An absent value reads as empty, and both return early, so the slide stays as it was.
void TZVSlideFrame::LoadPreviewState(TZVPreViewSlide& slide, TRegItem& item, const QString& name)
{
    const QString value = TZVCustomSettings(&item).ReadString(name, QString());
    if (value.isEmpty())
        return;
    // Just "0" and "false" in any case open the slide. "False" gives open = true and
    // SetMiniMized(false), while "-1", "1" or any other text minimises it.
    const bool open = value == QLatin1StringView("0") || value.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0;
    slide.Button()->SetMiniMized(!open);
}

void TZVSlideFrame::SavePreviewState(const TZVPreViewSlide& slide, TRegItem& item, const QString& name)
{
    TZVCustomSettings(&item).WriteString(name, slide.IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

// Names the preview state "PreView", which has to happen before LoadLocalSettings or the kept
// state is not read.
QToolButton* TZVSlideFrame::StartOverview(const QString& caption, const QString& closeButtonName)
{
    KeepPreviewState();
    SetCaption(caption);
    SetCanRefresh(true);
    return AddCloseButton(*ToolBar(), closeButtonName, tr("Close"));
}

QToolButton* TZVSlideFrame::AddSettingsButton(const QString& caption)
{
    // The overload taking a tool bar comes from the base class; the using declaration in the
    // header keeps it visible beside this one.
    return AddSettingsButton(*ToolBar(), QStringLiteral("btnSettings"), caption);
}

// The new layouts install themselves on the back panel and on the slide panel's client, which can
// hold one layout each, so this runs once per frame. Adding the widgets makes them children of
// those panels.
void TZVSlideFrame::PlaceOverviewList(TZVTreeList& list, QWidget* options, QWidget* preview)
{
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(&list);
    WorkSpace()->setWidgetResizable(true);
    auto* slide = new QVBoxLayout(SlidePanel()->Client());
    if (options)
        slide->addWidget(options);
    m_preview->SetContent(preview);
    list.GetGrid().SetSelectRowTimer(true);
}

// The handlers keep copies of the callbacks, so whatever these capture has to live as long as the
// list and the frame. Of the callbacks just remove may be left empty.
void TZVSlideFrame::ConnectOverviewRows(TZVTreeList& list, TOverviewRows rows)
{
    list.SetOnClick(rows.updateButtons);
    // The key itself doesn't matter: arrows, Home or a letter can all move the selection the
    // buttons depend on.
    list.SetOnKeyUp([update = rows.updateButtons](int&, Qt::KeyboardModifiers) { update(); });
    list.SetOnDblClick([open = rows.open] { open(); });
    // Setting key to 0 marks it as taken. When open or remove returns false the key stays as it is
    // and goes on to its usual handling.
    list.SetOnKeyDown([open = rows.open, remove = rows.remove](int& key, Qt::KeyboardModifiers) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && open())
            key = 0;
        else if (key == Qt::Key_Delete && remove && remove())
            key = 0;
    });
    list.SetOnSelectRow([show = rows.showPreview](int) { show(); });
    // The list follows the state the slide is in now as it follows every later change.
    if (m_preview->IsMiniMized() && rows.selection == TPreviewSelection::PauseWhileMinimised)
        list.GetGrid().PauseSelectionReports();
    else if (rows.selection == TPreviewSelection::TimerWhileOpen)
        list.GetGrid().SetSelectRowTimer(!m_preview->IsMiniMized());
    // The grid is captured by reference while the connection ends with the frame, so the list must
    // not be destroyed before the frame.
    connect(m_preview, &TZVPreViewSlide::OnChangeState, this,
            [&grid = list.GetGrid(), show = rows.showPreview, selection = rows.selection](TZVPreViewSlide*, bool miniMized) {
                switch (selection) {
                case TPreviewSelection::KeepReporting:
                    if (!miniMized)
                        show();
                    break;
                case TPreviewSelection::PauseWhileMinimised:
                    if (miniMized) {
                        grid.PauseSelectionReports();
                    } else {
                        // Reporting resumes first, then the preview catches up with the row
                        // selected while the reports were paused.
                        grid.ResumeSelectionReports();
                        show();
                    }
                    break;
                case TPreviewSelection::TimerWhileOpen:
                    // Opening starts the timer and minimising stops it; the preview is shown after
                    // both.
                    grid.SetSelectRowTimer(!miniMized);
                    show();
                    break;
                }
            });
}

void TZVSlideFrame::TogglePreview()
{
    m_preview->Button()->SetMiniMized(!m_preview->IsMiniMized());
}

void TZVSlideFrame::ToggleSlide()
{
    // Any state other than spFixed counts as not fixed, so the first toggle of a sliding panel
    // fixes it.
    const bool fixed = m_slidePanel->PanelState() == TPanelState::spFixed;
    m_slidePanel->SetPanelState(fixed ? TPanelState::spSlide : TPanelState::spFixed);
}

} // namespace qor
