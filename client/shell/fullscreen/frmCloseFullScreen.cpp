/*
 * Builds the strip and keeps its menu in step with two sets of tabs: the main window's panel, held
 * by reference, and the active container's tab widget, asked for anew through a callback each time
 * it is needed. A click on the arrow reaches the event filter, which rebuilds the menu and pops it
 * up. The first two entries forward to the panel's tabs, while the later ones switch the
 * container's tab by index. The same filter lets the user drag the frameless window.
 */
#include "frmCloseFullScreen.h"

#include "ArrowGlyphs.h"
#include "FormPlacement.h"
#include "ZVTabPanel.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace qor {

namespace {

constexpr int kCloseFullScreenHelpContext = 19;
constexpr QSize kStripSize(139, 29);
constexpr int kEdgeDistance = 5;
constexpr int kMenuLeft = 127;
// The two tab entries and the separator; UpdateMenu replaces whatever follows them.
constexpr int kFixedEntries = 3;

QPixmap DownArrow(const QPalette& palette)
{
    QPixmap picture(16, 16);
    // A new pixmap holds undefined content, so it is filled before the arrow is drawn.
    picture.fill(palette.color(QPalette::Button));
    QPainter painter(&picture);
    DrawArrowGlyph(2, 8, ArrowDirection::Down, false, painter, palette.color(QPalette::WindowText));
    return picture;
}

} // namespace

TfrmCloseFullScreen::TfrmCloseFullScreen(TZVTabPanel& tabPanel, TabControlSource activeTabs)
    : TZVStoredPosForm(nullptr, QStringLiteral("frmCloseFullScreen")), m_tabPanel(tabPanel), m_activeTabs(std::move(activeTabs)),
      m_panel(new QWidget(this)), m_image(new QLabel(m_panel)), m_menu(new QMenu(this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kStripSize);
    SetHelpContext(kCloseFullScreenHelpContext);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setGeometry(0, 0, kStripSize.width(), kStripSize.height());
    auto* button = new QPushButton(QStringLiteral("Close full screen"), m_panel);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(5, 3, 105, 25);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setGeometry(116, 7, 16, 16);
    m_image->setCursor(Qt::PointingHandCursor);
    m_image->setPixmap(DownArrow(palette()));
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    // The panel must already hold tabs 0 and 1 here; their captions are read once and not
    // refreshed by UpdateMenu.
    m_myWork = m_menu->addAction(m_tabPanel.GetTab(0)->Caption());
    m_myWork->setObjectName(QStringLiteral("muMyWork"));
    m_casebook = m_menu->addAction(m_tabPanel.GetTab(1)->Caption());
    m_casebook->setObjectName(QStringLiteral("muCasebook"));
    m_menu->addSeparator()->setObjectName(QStringLiteral("N1"));
    for (QAction* entry : {m_myWork, m_casebook})
        entry->setCheckable(true);
    connect(button, &QPushButton::clicked, this, &TfrmCloseFullScreen::Button1Click);
    // Emits the tab's own click signal, so the panel reacts as it does to a click on the tab
    // itself.
    connect(m_myWork, &QAction::triggered, this, [this] { emit m_tabPanel.GetTab(0)->Click(); });
    connect(m_casebook, &QAction::triggered, this, [this] { emit m_tabPanel.GetTab(1)->Click(); });
    m_panel->installEventFilter(this);
    m_image->installEventFilter(this);
}

void TfrmCloseFullScreen::UpdateMenu()
{
    // isHidden tells whether the tab itself was hidden, so the entry stays enabled when merely a
    // parent window is not shown.
    m_casebook->setEnabled(!m_tabPanel.GetTab(1)->isHidden());
    m_myWork->setChecked(m_tabPanel.TabIndex() == 0);
    m_casebook->setChecked(m_tabPanel.TabIndex() == 1);
    // A copy of the list, so deleting an action, which also takes it out of the menu, does not
    // disturb the loop.
    const QList<QAction*> entries = m_menu->actions();
    for (qsizetype index = kFixedEntries; index < entries.size(); ++index)
        delete entries[index];
    QTabWidget* tabs = m_activeTabs ? m_activeTabs() : nullptr;
    if (!tabs)
        return;
    auto* group = new QActionGroup(m_menu);
    for (int index = 0; index < tabs->count(); ++index) {
        QAction* entry = m_menu->addAction(tabs->tabText(index));
        entry->setCheckable(true);
        entry->setChecked(index == tabs->currentIndex());
        entry->setActionGroup(group);
        // The entry keeps just the index, not the tab widget, which may be a different one or gone
        // when the entry is triggered.
        connect(entry, &QAction::triggered, this, [this, index] { MenuItemClick(index); });
    }
}

void TfrmCloseFullScreen::MenuItemClick(int tabIndex)
{
    if (QTabWidget* tabs = m_activeTabs ? m_activeTabs() : nullptr)
        tabs->setCurrentIndex(tabIndex);
}

void TfrmCloseFullScreen::Image1Click()
{
    UpdateMenu();
    // Opens directly below the strip, under the arrow, which spans x 116 to 131. popup returns at
    // once, so the choice arrives later through the actions' signals.
    m_menu->popup(mapToGlobal(QPoint(kMenuLeft, height())));
}

void TfrmCloseFullScreen::Button1Click()
{
    if (m_onCloseFullScreen)
        m_onCloseFullScreen();
    // Runs after the handler, so the handler must not destroy the strip.
    SaveFormPlacement(this);
}

void TfrmCloseFullScreen::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // Corrects each axis on its own: (-40, 200) becomes (5, 200), and 0 is left alone.
    if (y() < 0 || x() < 0)
        move(x() < 0 ? kEdgeDistance : x(), y() < 0 ? kEdgeDistance : y());
}

bool TfrmCloseFullScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Null for events other than mouse events; each use below tests the event type first.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (watched == m_image && event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    if (watched == m_panel && event->type() == QEvent::MouseButtonPress)
        m_dragOffset = mouse->position().toPoint();
    // A move event reports held buttons in buttons(), not button(). The panel fills the frameless
    // window from (0, 0), so the press position is also the offset within the window: pressed at
    // (20, 10) with the cursor now at (500, 300), the window goes to (480, 290).
    if (watched == m_panel && event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
        move(mouse->globalPosition().toPoint() - m_dragOffset);
    return TZVStoredPosForm::eventFilter(watched, event);
}

} // namespace qor
