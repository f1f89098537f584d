#include "MainWindow.h"

#include "ZVFramesetContainer.h"
#include "ZVSlidePanel.h"
#include "ZVTabPanel.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QSplitter>

namespace qor {

namespace {

constexpr auto kHiddenWorkspaceTitle = "Kavlen Cendra";
constexpr int kNarrowestNavigator = 41;

// The neutral picture with a grey frame over its whole area; empty without the picture.
QPixmap HiddenWorkspacePicture()
{
    QPixmap picture(QStringLiteral(":/shell/QorHideScreen.png"));
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

// The neutral picture that stands in for the frames while the workspace is hidden; the navigator
// is never narrower than 41 pixels, nor than its entries need.
void TfrmMain::BuildWorkspaceToggles()
{
    m_image2 = new QLabel(m_framesetPanel->parentWidget());
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setAlignment(Qt::AlignCenter);
    m_image2->setPixmap(HiddenWorkspacePicture());
    m_image2->hide();
    m_framesetPanel->parentWidget()->layout()->addWidget(m_image2);
    m_navigatorPanel->layout()->addItem(new QSpacerItem(kNarrowestNavigator - 2 * TZVCustomSlidePanel::kFrameMargin, 0,
                                                        QSizePolicy::Fixed, QSizePolicy::Minimum));
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("Splitter1")))
        splitter->setCollapsible(0, false);
    m_actions.act03NavigatorOnOff->setCheckable(true);
    m_actions.act03NavigatorOnOff->setChecked(true);
    connect(m_slidNavigator, &TZVCustomSlidePanel::SlideIn, this, &TfrmMain::NavigatorSlidIn);
    connect(m_slidNavigator, &TZVCustomSlidePanel::SlideOut, this, &TfrmMain::NavigatorSlidOut);
    connect(m_slidNavigator, &TZVCustomSlidePanel::ButtonClick, this, [this] {
        m_actions.act03NavigatorOnOff->setChecked(m_slidNavigator->PanelState() == TPanelState::spFixed);
        UpdateNavigatorBevel();
    });
}

// Full-screen mode is left first. Hiding leaves only the neutral picture and the general actions.
void TfrmMain::act01HideWorkSpaceExecute()
{
    if (m_fullScreen)
        ToggleFullScreen();
    m_workspaceHidden = !m_workspaceHidden;
    for (QWidget* panel :
         {m_framesetPanel, static_cast<QWidget*>(m_slidNavigator), findChild<QWidget*>(QStringLiteral("pnlContainerInfo")),
          static_cast<QWidget*>(m_tabPanel), findChild<QWidget*>(QStringLiteral("PanelTabsHolder"))})
        panel->setVisible(!m_workspaceHidden);
    m_image2->setVisible(m_workspaceHidden);
    if (m_workspaceHidden)
        setWindowTitle(QString::fromUtf8(kHiddenWorkspaceTitle));
    else
        UpdateContainerCaption();
    if (TZVFramesetContainer* active = ActiveContainer())
        active->setVisible(!m_workspaceHidden);
    RefreshToolbars();
    UpdateActions();
}

// "Hide/show navigator": a fixed navigator starts sliding, a sliding one is fixed again.
void TfrmMain::act03NavigatorOnOffExecute()
{
    m_actions.act03NavigatorOnOff->setChecked(ToggleNavigatorState());
}

bool TfrmMain::ToggleNavigatorState()
{
    const bool fix = m_slidNavigator->PanelState() == TPanelState::spSlide;
    SetNavigatorState(fix ? TPanelState::spFixed : TPanelState::spSlide);
    return fix;
}

void TfrmMain::SetNavigatorState(TPanelState state)
{
    m_slidNavigator->SetPanelState(state);
    m_actions.act03NavigatorOnOff->setChecked(state == TPanelState::spFixed);
    UpdateNavigatorBevel();
}

// Raised while a sliding navigator lies open over the frames; flat when folded or fixed.
void TfrmMain::UpdateNavigatorBevel()
{
    const bool raised = m_slidNavigator->PanelState() == TPanelState::spSlide && m_slidNavigator->IsOpen();
    m_slidNavigator->setFrameStyle(raised ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
}

// Slid in, the navigator leaves its width to the frames and cannot be dragged wider.
void TfrmMain::NavigatorSlidIn()
{
    auto* splitter = static_cast<QSplitter*>(m_slidNavigator->parentWidget());
    const QList<int> sizes = splitter->sizes();
    m_navigatorWidth = sizes.value(0);
    splitter->handle(1)->hide();
    splitter->setSizes({TZVCustomSlidePanel::kStripWidth, sizes.value(0) + sizes.value(1) - TZVCustomSlidePanel::kStripWidth});
    UpdateNavigatorBevel();
}

void TfrmMain::NavigatorSlidOut()
{
    auto* splitter = static_cast<QSplitter*>(m_slidNavigator->parentWidget());
    const QList<int> sizes = splitter->sizes();
    splitter->handle(1)->show();
    const int total = sizes.value(0) + sizes.value(1);
    splitter->setSizes({m_navigatorWidth, total - m_navigatorWidth});
    UpdateNavigatorBevel();
}

void TfrmMain::act03NavigatorRefreshExecute()
{
    if (TZVFramesetContainer* active = ActiveContainer())
        active->RefreshNavigator();
    BuildModuleMenus();
    UpdateActions();
}

// While the workspace is hidden only the general actions stay.
void TfrmMain::UpdateWorkspaceActions()
{
    m_actions.act01HideWorkSpace->setEnabled(IsLoggedIn() && m_controlsLocks == 0);
    m_actions.act00SendTo->setEnabled(!m_workspaceHidden);
    if (!m_workspaceHidden)
        return;
    for (QAction* action :
         {m_actions.act03ToggleStart_patient, m_actions.act03MakeRunList, m_actions.act00MakeCommonRunList,
          m_actions.act03UseDefaultRunList, m_actions.act13SelectCareSupply, m_actions.act03Refresh,
          m_actions.act03PreviusPatient, m_actions.act05UnitNotPrivate, m_actions.act05UnitPrivate, m_actions.act03ClosePatient,
          m_actions.act03SendCaseBook, m_actions.act02Print, m_actions.act03CopyLink, m_actions.act03PasteLink,
          m_actions.act03NoSplit, m_actions.act03SplitH, m_actions.act03SplitV, m_actions.act03ToggleSplit})
        action->setEnabled(false);
}

} // namespace qor
