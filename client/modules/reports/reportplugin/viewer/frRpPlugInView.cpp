/*
 * Joins a tool bar, a page view and a thin focus strip and keeps them in step. Buttons and the
 * zoom and paging keys end in the same small methods, which ask the PageView to change; its
 * signals then lead to ShowPage and ShowZoom, which update the fields and buttons. Key presses
 * reach HandleKey through the event filter on edtFake, and clicks elsewhere send the focus back
 * there. The pages are read into memory, so the archive file is not needed once ShowArchive has
 * returned.
 */
#include "frRpPlugInView.h"

#include "Error.h"
#include "ImageModules.h"
#include "PageView.h"
#include "PrintDialogState.h"
#include "ReportArchive.h"
#include "ZVReport.h"

#include <QFile>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kScrollStep = 20;

// Hides the print dialog's Preview button while it lives.
class HiddenPreview {
public:
    HiddenPreview() { ProcessPrintDialogState().hidePreview = true; }
    // Runs on an exception from printing too. It sets false and not the former value, so two of
    // these must not overlap.
    ~HiddenPreview() { ProcessPrintDialogState().hidePreview = false; }
    HiddenPreview(const HiddenPreview&) = delete;
    HiddenPreview& operator=(const HiddenPreview&) = delete;
};

QFrame* NewSeparator(QWidget* parent)
{
    auto* separator = new QFrame(parent);
    separator->setFrameShape(QFrame::VLine);
    return separator;
}

} // namespace

TRpPlugInView::TRpPlugInView(QWidget* parent)
    : QWidget(parent), m_focusStrip(new QFrame(this)), m_toolBar(new QWidget(this)), m_viewer(new PageView(this))
{
    m_focusStrip->setObjectName(QStringLiteral("Panel1"));
    m_focusStrip->setFixedHeight(4);
    m_focusStrip->setAutoFillBackground(true);
    m_toolBar->setObjectName(QStringLiteral("tbPreview"));
    m_viewer->setObjectName(QStringLiteral("rpViewer"));
    m_viewer->setCursor(Qt::OpenHandCursor);
    m_viewer->setFrameShape(QFrame::NoFrame);

    auto* bar = new QHBoxLayout(m_toolBar);
    bar->setContentsMargins(2, 2, 2, 2);
    // The object names run opposite to the actions: tbnZoomOut enlarges, 100 % to 110 %, and
    // tbnZoomIn reduces, 100 % to 90 %. Code that finds the buttons by name depends on this.
    bar->addWidget(AddButton(QStringLiteral("tbnZoomOut"), 7, QStringLiteral("Zoom in (Num +)"), &TRpPlugInView::ZoomBigger));
    bar->addWidget(AddButton(QStringLiteral("tbnZoomIn"), 8, QStringLiteral("Zoom out (Num -)"), &TRpPlugInView::ZoomSmaller));
    bar->addWidget(NewSeparator(m_toolBar));
    bar->addWidget(AddButton(QStringLiteral("tbnPage"), 9, QStringLiteral("Page height (H)"), &TRpPlugInView::ZoomWholePage));
    bar->addWidget(AddButton(QStringLiteral("tbnWidth"), 10, QStringLiteral("Page width (B)"), &TRpPlugInView::ZoomPageWidth));
    bar->addWidget(AddButton(QStringLiteral("tbn100"), 11, QStringLiteral("100 % (S)"), &TRpPlugInView::Zoom100));
    m_percent = AddField(QStringLiteral("edtPercent"), 60);
    bar->addWidget(m_percent);
    bar->addWidget(NewSeparator(m_toolBar));
    m_first = AddButton(QStringLiteral("tbnFirst"), 12, QStringLiteral("First page (Ctrl - Backspace)"),
                        &TRpPlugInView::FirstPage);
    m_previous = AddButton(QStringLiteral("tbnPrevious"), 13, QStringLiteral("Previous page (Backspace)"),
                           &TRpPlugInView::PreviousPage);
    m_pageNo = AddField(QStringLiteral("edtPageNo"), 40);
    m_next = AddButton(QStringLiteral("tbnNext"), 14, QStringLiteral("Next page (Enter)"), &TRpPlugInView::NextPage);
    m_last = AddButton(QStringLiteral("tbnLast"), 15, QStringLiteral("Last page (Ctrl - Enter)"), &TRpPlugInView::LastPage);
    for (QWidget* control : std::initializer_list<QWidget*>{m_first, m_previous, m_pageNo, m_next, m_last})
        bar->addWidget(control);
    // One pixel wide: it has to be a real, visible field to take the focus, but is not meant to be
    // noticed.
    m_fake = AddField(QStringLiteral("edtFake"), 1);
    bar->addWidget(m_fake);
    bar->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_focusStrip);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_viewer, 1);

    m_toolBar->installEventFilter(this);
    m_fake->installEventFilter(this);
    // Mouse events on a scroll area arrive at its viewport, so a filter on m_viewer itself would
    // miss the clicks on the page.
    m_viewer->viewport()->installEventFilter(this);
    connect(m_viewer, &PageView::pageChanged, this, [this] { ShowPage(); });
    connect(m_viewer, &PageView::zoomChanged, this, [this] { ShowZoom(); });
    // Brings the strip, the fields and the buttons in line with a viewer that has no pages yet.
    ShowKeyboardFocus(false);
    ShowPage();
}

// The click handler looks up m_fake when it runs, so buttons may be added before that field
// exists, as the constructor does.
QToolButton* TRpPlugInView::AddButton(const QString& name, int image, const QString& hint, void (TRpPlugInView::*action)())
{
    auto* button = new QToolButton(m_toolBar);
    button->setObjectName(name);
    button->setIcon(ImageModule2().Common_Images16().GetIcon(image));
    button->setToolTip(hint);
    // A click must not move the focus to the button, or the keys would stop reaching edtFake.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, action] {
        (this->*action)();
        m_fake->setFocus(Qt::OtherFocusReason);
    });
    return button;
}

QLineEdit* TRpPlugInView::AddField(const QString& name, int width)
{
    auto* field = new QLineEdit(m_toolBar);
    field->setObjectName(name);
    field->setFixedWidth(width);
    // The shown fields are read-only and watched, so that focus landing on them is passed on. The
    // constructor installs the filter on edtFake itself.
    if (name != QLatin1String("edtFake")) {
        field->setReadOnly(true);
        field->installEventFilter(this);
    }
    return field;
}

void TRpPlugInView::ShowArchive(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file %1").arg(fileName));
    // ReadArchive throws on damaged data before SetPages is reached, so the pages shown until then
    // stay in place.
    m_viewer->SetPages(ReadArchive(file.readAll()));
    ShowPage();
}

bool TRpPlugInView::Print()
{
    const HiddenPreview hidden;
    bool printed = false;
    // The result leaves the callback through the captured flag. HiddenPreview outlives this call,
    // so the button stays hidden for as long as the dialog is open.
    CallWithFPUExceptionsMasked([&] { printed = PrintPages(m_viewer->Pages(), m_pageRequest); });
    return printed;
}

void TRpPlugInView::ZoomBigger()
{
    // No range check is needed here, as the PageView holds the value within its own bounds: 245 +
    // 10 ends at 250, not 255.
    m_viewer->SetZoomPercent(m_viewer->ZoomPercent() + kZoomStep);
}

void TRpPlugInView::ZoomSmaller()
{
    // The lower bound is held in the same way: 30 - 10 ends at 25.
    m_viewer->SetZoomPercent(m_viewer->ZoomPercent() - kZoomStep);
}

void TRpPlugInView::ZoomWholePage()
{
    m_viewer->ZoomToWholePage();
}

void TRpPlugInView::ZoomPageWidth()
{
    m_viewer->ZoomToPageWidth();
}

void TRpPlugInView::Zoom100()
{
    m_viewer->SetZoomPercent(100);
}

void TRpPlugInView::FirstPage()
{
    m_viewer->FirstPage();
}

void TRpPlugInView::PreviousPage()
{
    m_viewer->PreviousPage();
}

void TRpPlugInView::NextPage()
{
    m_viewer->NextPage();
}

void TRpPlugInView::LastPage()
{
    m_viewer->LastPage();
}

void TRpPlugInView::ShowZoom()
{
    const int percent = m_viewer->ZoomPercent();
    // A zoom of 110 reads " 110 %"; a value below 1 leaves the field empty.
    m_percent->setText(percent < 1 ? QString() : QStringLiteral(" %1 %").arg(percent));
}

// On page 1 of 3 the first two buttons are off and the last two on; on page 3 it is the reverse.
// On a one-page report neither 1 > 1 nor 1 < 1 holds, so all four are off.
void TRpPlugInView::ShowPage()
{
    const int page = m_viewer->CurrentPage();
    m_pageNo->setText(page > 0 ? QStringLiteral(" %1").arg(page) : QString());
    ShowZoom();
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < m_viewer->PageCount());
    m_last->setEnabled(page < m_viewer->PageCount());
}

// True means the key was used and must go no further; with false, eventFilter lets edtFake handle
// it as a normal key press.
bool TRpPlugInView::HandleKey(const QKeyEvent& key)
{
    // Enter on the number pad carries the keypad modifier, so it is masked out before comparing;
    // otherwise Ctrl with that key would not count. The comparison is exact: Ctrl and Shift
    // together act as if Ctrl were not held.
    const bool ctrl = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // Plus and minus zoom on the number pad only.
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    switch (key.key()) {
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        ZoomBigger();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        ZoomSmaller();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ctrl ? LastPage() : NextPage();
        return true;
    case Qt::Key_Backspace:
        ctrl ? FirstPage() : PreviousPage();
        return true;
    case Qt::Key_Down:
        m_viewer->ScrollBy(0, kScrollStep);
        return true;
    case Qt::Key_Up:
        m_viewer->ScrollBy(0, -kScrollStep);
        return true;
    case Qt::Key_Left:
        m_viewer->ScrollBy(-kScrollStep, 0);
        return true;
    case Qt::Key_Right:
        m_viewer->ScrollBy(kScrollStep, 0);
        return true;
    // The letter keys do not look at modifiers, so Ctrl with the letter does the same.
    case Qt::Key_B:
        ZoomPageWidth();
        return true;
    case Qt::Key_S:
        Zoom100();
        return true;
    case Qt::Key_H:
        ZoomWholePage();
        return true;
    default:
        return false;
    }
}

void TRpPlugInView::ShowKeyboardFocus(bool focused)
{
    // The colour is changed in a copy of the palette and set again, since palette() gives a
    // constant reference. Both colours come from the view's own palette, so the strip follows the
    // colour scheme.
    QPalette strip = m_focusStrip->palette();
    strip.setColor(QPalette::Window, palette().color(focused ? QPalette::Highlight : QPalette::Dark));
    m_focusStrip->setPalette(strip);
}

bool TRpPlugInView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fake) {
        // A used key stops here, so edtFake does not act on it as text input.
        if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(*event)))
            return true;
        // Focus changes are just observed; the field still receives them and keeps its own focus
        // handling.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ShowKeyboardFocus(event->type() == QEvent::FocusIn);
    } else if (event->type() == QEvent::MouseButtonRelease ||
               (event->type() == QEvent::FocusIn && (watched == m_percent || watched == m_pageNo))) {
        // A click on the page, the tool bar or a read-only field gives the keyboard to the viewer.
        m_fake->setFocus(Qt::OtherFocusReason);
    }
    // The base filter returns false, so clicks and focus events still reach the widget they were
    // meant for.
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
