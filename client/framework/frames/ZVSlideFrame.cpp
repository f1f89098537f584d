#include "ZVSlideFrame.h"

#include "PreViewSlide.h"
#include "ZVCustomSettings.h"
#include "ZVSlidePanel.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TZVSlideFrame::TZVSlideFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_slidePanel(new TZVSlidePanel(this)),
      m_preview(new TZVPreViewSlide(this))
{
    m_slidePanel->setObjectName(QStringLiteral("ZVSlidePanel"));
    m_slidePanel->SetPanelState(TPanelState::spSlide);
    m_preview->setObjectName(QStringLiteral("PreViewSlide"));
    // The panels' own buttons are for the mouse; Tab goes to the frame's controls.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::NoFocus);
    WorkColumn().addWidget(m_preview);
    BodyLayout().addWidget(m_slidePanel);
}

QString TZVSlideFrame::SlideKey() const
{
    return GetSettingsPrefix() + QStringLiteral("Slide");
}

void TZVSlideFrame::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    const TZVCustomSettings settings(&item);
    m_slidePanel->SetPanelState(StrToPanelState(settings.ReadString(SlideKey(), PanelStateToStr(TPanelState::spSlide))));
}

void TZVSlideFrame::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    TZVCustomSettings settings(&item);
    settings.WriteString(SlideKey(), PanelStateToStr(m_slidePanel->PanelState()));
}

void TZVSlideFrame::LoadPreviewState(TRegItem& item, const QString& name)
{
    LoadPreviewState(*m_preview, item, name);
}

void TZVSlideFrame::SavePreviewState(TRegItem& item, const QString& name) const
{
    SavePreviewState(*m_preview, item, name);
}

void TZVSlideFrame::LoadPreviewState(TZVPreViewSlide& slide, TRegItem& item, const QString& name)
{
    const QString value = TZVCustomSettings(&item).ReadString(name, QString());
    if (value.isEmpty())
        return;
    const bool open = value == QLatin1StringView("0") || value.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0;
    slide.Button()->SetMiniMized(!open);
}

void TZVSlideFrame::SavePreviewState(const TZVPreViewSlide& slide, TRegItem& item, const QString& name)
{
    TZVCustomSettings(&item).WriteString(name, slide.IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TZVSlideFrame::TogglePreview()
{
    m_preview->Button()->SetMiniMized(!m_preview->IsMiniMized());
}

void TZVSlideFrame::ToggleSlide()
{
    const bool fixed = m_slidePanel->PanelState() == TPanelState::spFixed;
    m_slidePanel->SetPanelState(fixed ? TPanelState::spSlide : TPanelState::spFixed);
}

} // namespace qor
