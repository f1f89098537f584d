/*
 * Shows a stored printout page by page and prints its separate print version. LoadFromStream
 * splits the stored content into a page list that goes to m_viewer and one kept in m_printPages,
 * which Print sends to the printer. Tool bar actions and keys lead to the same small methods,
 * which change m_viewer and end in FocusViewer; the viewer's signals come back through PageChanged
 * and ShowZoom to refresh the fields and buttons. Keyboard focus rests on the tiny m_fake edit,
 * whose key presses eventFilter hands to ViewerKey, so the name field can still take letters and
 * Backspace as text.
 */
#include "frDocViewFrm.h"

#include "Error.h"
#include "MultiStream.h"
#include "PageView.h"
#include "PrintDialogState.h"
#include "ReportArchive.h"
#include "ZVReport.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr const char* kReportItemName = "Document_Form";

// Makes a display-only field for the tool bar. With no focus policy, a click on it does not take
// the keyboard away from m_fake.
QLineEdit* ToolEdit(const char* name, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(width);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

TDocViewFrm::TDocViewFrm(QWidget* owner)
    : TDocFrame(owner), m_toolBar(new QToolBar(this)), m_percent(ToolEdit("edtPercent", 60, this)),
      m_pageNo(ToolEdit("edtPageNo", 40, this)), m_name(new QLineEdit(this)), m_fake(new QLineEdit(this)),
      m_focusStrip(new QWidget(this)), m_viewer(new PageView(this))
{
    setObjectName(QStringLiteral("DocViewFrm"));
    m_toolBar->setObjectName(QStringLiteral("tbPreview"));
    m_name->setObjectName(QStringLiteral("edtAttaName"));
    m_fake->setObjectName(QStringLiteral("edtFake"));
    m_fake->setFixedSize(1, 1);
    m_fake->setReadOnly(true);
    m_focusStrip->setObjectName(QStringLiteral("Panel1"));
    m_focusStrip->setFixedHeight(3);
    m_focusStrip->setAutoFillBackground(true);
    m_viewer->setObjectName(QStringLiteral("Viewer"));
    m_viewer->setFrameShape(QFrame::NoFrame);
    m_viewer->SetZoomPercent(100);
    m_viewer->SetWheelDivisor(kWheelDivisor, WheelRounding::Truncate);

    // Tool bar items appear in the order they are added, so the percent and page fields stand
    // between their buttons. The four paging actions must exist before PageChanged runs, as it
    // uses them without a null check.
    m_zoomIn = AddAction(QStringLiteral("Zoom in (Num +)"), "btnZoomIn", &TDocViewFrm::ZoomIn);
    m_zoomOut = AddAction(QStringLiteral("Zoom out (Num -)"), "btnZoomOut", &TDocViewFrm::ZoomOut);
    AddAction(QStringLiteral("Page height (H)"), "btnPageHeight", &TDocViewFrm::PageHeight);
    AddAction(QStringLiteral("Page width (B)"), "btnPageWidth", &TDocViewFrm::PageWidth);
    AddAction(QStringLiteral("100 % (S)"), "btnFullSize", &TDocViewFrm::FullSize);
    m_toolBar->addWidget(m_percent);
    m_first = AddAction(QStringLiteral("First page (Ctrl - Backspace)"), "btnFirstPage", &TDocViewFrm::FirstPage);
    m_previous = AddAction(QStringLiteral("Previous page (Backspace)"), "btnPreviousPage", &TDocViewFrm::PreviousPage);
    m_toolBar->addWidget(m_pageNo);
    m_next = AddAction(QStringLiteral("Next page (Enter)"), "btnNextPage", &TDocViewFrm::NextPage);
    m_last = AddAction(QStringLiteral("Last page (Ctrl - Enter)"), "btnLastPage", &TDocViewFrm::LastPage);
    m_toolBar->addSeparator();
    m_toolBar->addWidget(new QLabel(QStringLiteral("Name:"), m_toolBar));
    m_toolBar->addWidget(m_name);
    m_toolBar->addWidget(m_fake);
    m_toolBar->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_focusStrip);
    layout->addWidget(m_viewer, 1);

    m_fake->installEventFilter(this);
    connect(m_viewer, &PageView::pageChanged, this, &TDocViewFrm::PageChanged);
    connect(m_viewer, &PageView::zoomChanged, this, &TDocViewFrm::ShowZoom);
    connect(m_name, &QLineEdit::textEdited, this, &TDocViewFrm::NameEdited);
    WatchEditKeys(m_name);
    ShowFocusStrip();
    // The viewer's zoom was set before its signals were connected, so the fields and paging
    // buttons get their first state here.
    PageChanged();
}

TDocViewFrm::~TDocViewFrm() = default;

QAction* TDocViewFrm::AddAction(const QString& hint, const char* name, void (TDocViewFrm::*slot)())
{
    QAction* action = m_toolBar->addAction(hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Signals are blocked so that a name set by the program does not pass for an edit. Print logs the
// separate AttachmentName field, which this call leaves alone.
void TDocViewFrm::SetAttachmentName(const QString& name)
{
    const QSignalBlocker blocker(m_name);
    m_name->setText(name);
}

// Hangs on textEdited, which typing emits and setText does not, so filling the field leaves
// m_modified false.
void TDocViewFrm::NameEdited(const QString& name)
{
    NotifyNameChanged(name);
    NotifyModified(1);
    m_modified = true;
}

void TDocViewFrm::LoadFromStream(QIODevice& stream)
{
    TDocFrame::LoadFromStream(stream);
    TZVMultiStream parts;
    parts.LoadFromStream(stream);
    // Checked before the second part is asked for; parts beyond the second are ignored.
    if (parts.Count() < 2)
        throw Exception(QStringLiteral("The form has no printout to show."));
    // Both archives are read before the viewer is touched: if the second one throws, the viewer
    // and m_printPages keep what they had.
    PageList screen = ReadArchive(parts.Parts(0));
    m_printPages = ReadArchive(parts.Parts(1));
    m_viewer->SetPages(std::move(screen));
    PageChanged();
}

void TDocViewFrm::Print()
{
    PrintDialogState& state = ProcessPrintDialogState();
    // Clears the flag even when printing throws. The state outlives this call, so a flag left set
    // would still be in force for the next printout.
    struct ShowPreviewAgain {
        PrintDialogState& state;
        ~ShowPreviewAgain() { state.hidePreview = false; }
    } again{state};
    state.hidePreview = true;
    bool printed = false;
    CallWithFPUExceptionsMasked([&] { printed = PrintPages(m_printPages, m_pageRequest); });
    // Cleared here already so that the logging below runs with the normal state; the guard then
    // merely repeats it. Nothing is logged when PrintPages returns false or no party is set.
    state.hidePreview = false;
    if (printed && Party)
        LogPrintout(*Party, QLatin1String(kReportItemName), AttachmentName);
}

QWidget* TDocViewFrm::MainControl() const
{
    return m_fake;
}

void TDocViewFrm::ZoomIn()
{
    // Steps from the current value without rounding to a multiple of ten: 245 + 10 is cut to the
    // maximum of 250, and from the minimum of 25 the next step is 35.
    m_viewer->SetZoomPercent(std::min(m_viewer->ZoomPercent() + kZoomStep, PageView::kMaxZoom));
    FocusViewer();
}

void TDocViewFrm::ZoomOut()
{
    m_viewer->SetZoomPercent(std::max(m_viewer->ZoomPercent() - kZoomStep, PageView::kMinZoom));
    FocusViewer();
}

void TDocViewFrm::PageHeight()
{
    m_viewer->ZoomToWholePage();
    FocusViewer();
}

void TDocViewFrm::PageWidth()
{
    m_viewer->ZoomToPageWidth();
    FocusViewer();
}

void TDocViewFrm::FullSize()
{
    // Puts back both settings the constructor made, the wheel divisor as well as the zoom.
    m_viewer->SetZoomPercent(100);
    m_viewer->SetWheelDivisor(kWheelDivisor, WheelRounding::Truncate);
    FocusViewer();
}

void TDocViewFrm::FirstPage()
{
    m_viewer->FirstPage();
    FocusViewer();
}

void TDocViewFrm::PreviousPage()
{
    m_viewer->PreviousPage();
    FocusViewer();
}

void TDocViewFrm::NextPage()
{
    m_viewer->NextPage();
    FocusViewer();
}

void TDocViewFrm::LastPage()
{
    m_viewer->LastPage();
    FocusViewer();
}

void TDocViewFrm::ShowZoom()
{
    const int percent = m_viewer->ZoomPercent();
    // A percentage below 1 blanks the field; 100 gives " 100 %" with its leading space.
    m_percent->setText(percent >= 1 ? QStringLiteral(" %1 %").arg(percent) : QString());
}

void TDocViewFrm::PageChanged()
{
    const int page = m_viewer->CurrentPage();
    m_pageNo->setText(QStringLiteral(" %1").arg(page));
    ShowZoom();
    // The comparisons also cover an empty page list: with 0 pages and a current page of 0 or 1
    // both are true, and all four buttons are disabled. On page 3 of 3, first and previous stay
    // enabled.
    const bool first = page <= 1;
    const bool last = page >= m_viewer->PageCount();
    m_first->setEnabled(!first);
    m_previous->setEnabled(!first);
    m_next->setEnabled(!last);
    m_last->setEnabled(!last);
}

// Shared ending of the zoom and paging commands. Focus goes back to m_fake, so that after a click
// on a button the next key still reaches ViewerKey.
void TDocViewFrm::FocusViewer()
{
    ShowZoom();
    m_fake->setFocus();
}

void TDocViewFrm::ShowFocusStrip()
{
    // Highlight and Dark are read from the strip's own palette and Window alone is overwritten, so
    // both colours are still there at the next focus change.
    QPalette palette = m_focusStrip->palette();
    palette.setColor(QPalette::Window, palette.color(m_fake->hasFocus() ? QPalette::Highlight : QPalette::Dark));
    m_focusStrip->setPalette(palette);
}

bool TDocViewFrm::ViewerKey(const QKeyEvent& key)
{
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    // Ctrl with Shift or Alt pages one step, as the plain key does.
    const bool ctrlAlone = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key.key()) {
    // Plus and minus zoom from the numeric pad alone; on the main keys they return false and the
    // event passes on.
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        ZoomIn();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        ZoomOut();
        return true;
    // The pad's Enter carries the keypad flag, which ctrlAlone leaves out of account: Ctrl with
    // that Enter still goes to the last page.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrlAlone)
            LastPage();
        else
            NextPage();
        return true;
    case Qt::Key_Backspace:
        if (ctrlAlone)
            FirstPage();
        else
            PreviousPage();
        return true;
    // Arrow keys move by one step of the matching scroll bar. They need no FocusViewer, because
    // the key came through m_fake.
    case Qt::Key_Down:
        m_viewer->ScrollBy(0, m_viewer->verticalScrollBar()->singleStep());
        return true;
    case Qt::Key_Up:
        m_viewer->ScrollBy(0, -m_viewer->verticalScrollBar()->singleStep());
        return true;
    case Qt::Key_Left:
        m_viewer->ScrollBy(-m_viewer->horizontalScrollBar()->singleStep(), 0);
        return true;
    case Qt::Key_Right:
        m_viewer->ScrollBy(m_viewer->horizontalScrollBar()->singleStep(), 0);
        return true;
    case Qt::Key_B:
        PageWidth();
        return true;
    case Qt::Key_S:
        FullSize();
        return true;
    case Qt::Key_H:
        PageHeight();
        return true;
    default:
        return false;
    }
}

bool TDocViewFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fake) {
        // Returning true keeps a handled key from m_fake itself; other keys go on to the base
        // class.
        if (event->type() == QEvent::KeyPress && ViewerKey(*static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ShowFocusStrip();
    } else if (watched == m_toolBar && event->type() == QEvent::MouseButtonPress) {
        // A press that reaches the bar itself gives the keys back to the viewer, for example after
        // typing a name. The event still goes on to the base class.
        m_fake->setFocus();
    }
    return TDocFrame::eventFilter(watched, event);
}

} // namespace qor
