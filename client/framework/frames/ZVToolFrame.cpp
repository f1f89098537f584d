#include "ZVToolFrame.h"

#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Offers the tool bar's buttons that its width leaves out from the arrow at its end. Outside a
// main window Qt's arrow lists plain actions only, so for buttons it stays greyed and empty.
class TToolBarOverflow final : public QObject {
public:
    TToolBarOverflow(QToolBar& toolBar, QToolButton& arrow) : QObject(&toolBar), m_toolBar(toolBar)
    {
        arrow.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* arrow = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::EnabledChange && !arrow->isEnabled())
            QMetaObject::invokeMethod(
                arrow, [arrow] { arrow->setEnabled(true); }, Qt::QueuedConnection);
        if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Made at the first press only: most frames never need it.
        if (!m_menu) {
            m_menu = new QMenu(&m_toolBar);
            m_menu->setObjectName(QStringLiteral("mnuToolBarOverflow"));
        }
        m_menu->clear();
        for (QAction* entry : m_toolBar.actions()) {
            auto* button = qobject_cast<QAbstractButton*>(m_toolBar.widgetForAction(entry));
            if (button && entry->isVisible() && button->isHidden())
                m_menu->addAction(button->text(), button, &QAbstractButton::click)->setEnabled(button->isEnabled());
        }
        if (!m_menu->isEmpty())
            m_menu->popup(arrow->mapToGlobal(arrow->rect().bottomLeft()));
        return true;
    }

private:
    QToolBar& m_toolBar;
    QMenu* m_menu = nullptr;
};

// The container kind whose colours the frame's workspace takes; "My work" without a container.
int ColorKindOf(const TZVParty* party)
{
    const ContainerType kind = party ? party->GetContainerType() : ContainerType::ctNone;
    return kind == ContainerType::ctNone ? int(ContainerType::ctUser) : int(kind);
}

} // namespace

TZVToolFrame::TZVToolFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVFrame(owner, bus), m_caption(new QFrame(this)), m_captionLabel(new QLabel(m_caption)), m_toolBar(new QToolBar(this)),
      m_body(new QHBoxLayout), m_workColumn(new QVBoxLayout), m_workSpace(new QScrollArea(this)), m_back(new TZVShadowPanel)
{
    m_caption->setObjectName(QStringLiteral("pnlCaption"));
    m_captionLabel->setObjectName(QStringLiteral("lblCaption"));
    auto* captionLayout = new QHBoxLayout(m_caption);
    captionLayout->setContentsMargins(4, 2, 4, 2);
    captionLayout->addWidget(m_captionLabel);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    if (auto* arrow = m_toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        new TToolBarOverflow(*m_toolBar, *arrow);
    m_workSpace->setObjectName(QStringLiteral("scrWorkSpace"));
    m_workSpace->setWidgetResizable(true);
    m_workSpace->setFocusPolicy(Qt::NoFocus);
    m_back->setObjectName(QStringLiteral("pnlBack"));
    m_workSpace->setWidget(m_back);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_toolBar);
    layout->addLayout(m_body, 1);
    m_body->setSpacing(0);
    m_body->addLayout(m_workColumn, 1);
    m_workColumn->setSpacing(0);
    m_workColumn->addWidget(m_workSpace, 1);
}

void TZVToolFrame::InitializeFrame()
{
    TZVFrame::InitializeFrame();
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->FramesetColor().GetFlatCaption())
        ApplyWorkspaceGradient();
}

void TZVToolFrame::SetCaptionHidden(bool hidden)
{
    m_caption->setVisible(!hidden);
}

void TZVToolFrame::SetCaptionBarText(const QString& text)
{
    m_captionBarTextOwn = true;
    m_captionLabel->setText(text);
}

void TZVToolFrame::CaptionChanged()
{
    if (!m_captionBarTextOwn)
        m_captionLabel->setText(Caption());
}

void TZVToolFrame::ApplyWorkspaceGradient()
{
    QColor start = palette().color(QPalette::Window);
    if (TZVFrameData* frameData = FrameData())
        start = frameData->FramesetColor().GetWorkspaceColor(ColorKindOf(Party())).GetTabColor();
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, palette().color(QPalette::Window));
    QWidget* viewport = m_workSpace->viewport();
    // The back panel and what it holds keep the plain window colour: a gradient has no colour of
    // its own, and controls that paint with the window colour (tab bars among them) came out black.
    QPalette plain = m_back->palette();
    plain.setBrush(QPalette::Window, palette().brush(QPalette::Window));
    m_back->setPalette(plain);
    QPalette colors = viewport->palette();
    colors.setBrush(QPalette::Window, gradient);
    viewport->setPalette(colors);
    viewport->setAutoFillBackground(true);
    m_back->SetShadow(false);
}

} // namespace qor
