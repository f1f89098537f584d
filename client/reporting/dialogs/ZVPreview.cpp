/*
 * Builds the preview's tool bar and page view and turns clicks and keys into calls on the view.
 * The view holds the page and zoom state; nothing is copied here. After a change the view's
 * signals lead back to ShowState, which refreshes the two read-only fields and the paging buttons.
 * Keys arrive through HandleKey, called by the window that owns the frame, and take the same view
 * methods as the buttons.
 */
#include "ZVPreview.h"

#include "HelpService.h"
#include "ImageModules.h"
#include "PageView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 104;
constexpr int kZoomStep = 10;

// A field used only as a display: it can't be edited and never takes the keyboard focus.
QLineEdit* ReadOnlyEdit(const QString& name, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFixedWidth(width);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// The order of the calls matters: the bar's layout must exist before the first AddButton, which
// appends to it, and the order of creation is the order from left to right. That is why the two
// read-only fields are added between the buttons.
TZVPreview::TZVPreview(QWidget* parent) : QWidget(parent), m_view(new PageView(this)), m_bar(new QWidget(this))
{
    setObjectName(QStringLiteral("ZVPreview"));
    SetHelpContext(this, kHelpContext);
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(1);

    // The step is added to the view's current percentage, so 100 becomes 110.
    connect(AddButton(QStringLiteral("tbnZoomOut"), QStringLiteral("Zoom in (Num +)"), 7), &QToolButton::clicked, this,
            [this] { m_view->SetZoomPercent(m_view->ZoomPercent() + kZoomStep); });
    connect(AddButton(QStringLiteral("tbnZoomIn"), QStringLiteral("Zoom out (Num -)"), 8), &QToolButton::clicked, this,
            [this] { m_view->SetZoomPercent(m_view->ZoomPercent() - kZoomStep); });
    connect(AddButton(QStringLiteral("tbnPage"), QStringLiteral("Pageheight (H)"), 9), &QToolButton::clicked, m_view,
            &PageView::ZoomToWholePage);
    connect(AddButton(QStringLiteral("tbnWidth"), QStringLiteral("Pagewidth (B)"), 10), &QToolButton::clicked, m_view,
            &PageView::ZoomToPageWidth);
    connect(AddButton(QStringLiteral("tbn100"), QStringLiteral("100 % (S)"), 11), &QToolButton::clicked, this,
            [this] { m_view->SetZoomPercent(100); });
    m_percent = ReadOnlyEdit(QStringLiteral("edtPercent"), 60, m_bar);
    bar->addWidget(m_percent);
    m_first = AddButton(QStringLiteral("tbnFirst"), QStringLiteral("First page (Ctrl - Backspace)"), 12);
    m_previous = AddButton(QStringLiteral("tbnPrevious"), QStringLiteral("Previous page (Backspace)"), 13);
    m_pageNo = ReadOnlyEdit(QStringLiteral("edtPageNo"), 40, m_bar);
    bar->addWidget(m_pageNo);
    m_next = AddButton(QStringLiteral("tbnNext"), QStringLiteral("Next page (Enter)"), 14);
    m_last = AddButton(QStringLiteral("tbnLast"), QStringLiteral("Last page (Ctrl - Enter)"), 15);
    connect(m_first, &QToolButton::clicked, m_view, &PageView::FirstPage);
    connect(m_previous, &QToolButton::clicked, m_view, &PageView::PreviousPage);
    connect(m_next, &QToolButton::clicked, m_view, &PageView::NextPage);
    connect(m_last, &QToolButton::clicked, m_view, &PageView::LastPage);
    bar->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), m_bar);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setToolTip(QStringLiteral("Close (Esc)"));
    // The frame doesn't close anything itself. It emits closeRequested and leaves the rest to its
    // owner; TfrmPreviewContainer connects it to reject.
    connect(close, &QPushButton::clicked, this, &TZVPreview::closeRequested);
    bar->addWidget(close);
    auto* help = new QPushButton(QStringLiteral("Help"), m_bar);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(help, &QPushButton::clicked, this, [] { Help().ShowHelpTopic(kHelpContext); });
    bar->addWidget(help);

    m_view->SetWheelDivisor(7, WheelRounding::Round);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    // Stretch 1 gives the view all the spare height, while the bar keeps its own.
    layout->addWidget(m_view, 1);
    // Paging and zooming from the tool bar or the keys both end here, so no handler has to refresh
    // the display itself.
    connect(m_view, &PageView::pageChanged, this, &TZVPreview::ShowState);
    connect(m_view, &PageView::zoomChanged, this, &TZVPreview::ShowState);
    // Fills the fields and sets the buttons for the starting state, before any signal has come.
    // m_percent, m_pageNo and the four paging buttons must have been created by now.
    ShowState();
}

// Creates a flat icon button and appends it to the end of the bar. The caller connects it; m_bar
// owns it.
QToolButton* TZVPreview::AddButton(const QString& name, const QString& hint, int image)
{
    auto* button = new QToolButton(m_bar);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(ImageModule2().Common_Images16().GetIcon(image));
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so a later Space or Enter isn't taken by the
    // button.
    button->setFocusPolicy(Qt::NoFocus);
    m_bar->layout()->addWidget(button);
    return button;
}

// Hands the pages over to the view and refreshes explicitly, so the page count used for the
// buttons is current whether or not the view signals a change.
void TZVPreview::SetPages(PageList pages)
{
    m_view->SetPages(std::move(pages));
    ShowState();
}

void TZVPreview::ShowState()
{
    // A fitted zoom shows no percentage: the page decides it.
    m_percent->setText(m_view->Zoom() == ZoomMode::Percent ? QStringLiteral(" %1 %").arg(m_view->ZoomPercent()) : QString());
    m_pageNo->setText(QStringLiteral(" %1").arg(m_view->CurrentPage()));
    // Page numbers start at 1. On page 1 of 3 the first two buttons are disabled and the last two
    // enabled; with a single page all four are disabled.
    const bool notFirst = m_view->CurrentPage() > 1;
    const bool notLast = m_view->CurrentPage() < m_view->PageCount();
    m_first->setEnabled(notFirst);
    m_previous->setEnabled(notFirst);
    m_next->setEnabled(notLast);
    m_last->setEnabled(notLast);
}

// Returns true once a key has been used, even if the view could not move any further, for example
// Enter on the last page. Except for Enter and Backspace, modifiers make no difference.
bool TZVPreview::HandleKey(const QKeyEvent& event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // Arrow keys scroll by the vertical scroll bar's single step in both directions, so horizontal
    // and vertical moves are equally long.
    const int step = m_view->verticalScrollBar()->singleStep();
    switch (event.key()) {
    case Qt::Key_Space:
        // The exclusive or flips only the maximized flag of the top-level window and keeps its
        // other state flags.
        window()->setWindowState(window()->windowState() ^ Qt::WindowMaximized);
        return true;
    // The keypad modifier is not checked, so the plus and minus of the main keyboard work too.
    case Qt::Key_Plus:
        m_view->SetZoomPercent(m_view->ZoomPercent() + kZoomStep);
        return true;
    case Qt::Key_Minus:
        m_view->SetZoomPercent(m_view->ZoomPercent() - kZoomStep);
        return true;
    // Key_Return is the main key and Key_Enter the one on the keypad; both page forward.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ctrl ? m_view->LastPage() : m_view->NextPage();
        return true;
    case Qt::Key_Backspace:
        ctrl ? m_view->FirstPage() : m_view->PreviousPage();
        return true;
    case Qt::Key_Up:
        m_view->ScrollBy(0, -step);
        return true;
    case Qt::Key_Down:
        m_view->ScrollBy(0, step);
        return true;
    case Qt::Key_Left:
        m_view->ScrollBy(-step, 0);
        return true;
    case Qt::Key_Right:
        m_view->ScrollBy(step, 0);
        return true;
    case Qt::Key_B:
        m_view->ZoomToPageWidth();
        return true;
    case Qt::Key_S:
        m_view->SetZoomPercent(100);
        return true;
    case Qt::Key_H:
        m_view->ZoomToWholePage();
        return true;
    // The caller must pass such a key on: TfrmPreviewContainer gives it to its base class, which
    // keeps the form's usual keys working.
    default:
        return false;
    }
}

} // namespace qor
