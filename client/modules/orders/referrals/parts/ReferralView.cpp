/*
 * Builds a scrollable preview and sizes it to its content. BeginPreview pins the width and resets
 * the row counter, AddRow fills the rows one after another, and FinishPreview ends the load,
 * measures the text and shows the part. The three must run in this order, because the final width
 * is taken from the loaded document.
 */
#include "ReferralView.h"

#include "PanelHead.h"
#include "PreViewRich.h"

#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace qor {

TReferralView::TReferralView(QWidget* owner) : TDocFrame(owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("pnlView"));
    m_panel->setAutoFillBackground(true);
    m_panel->setBackgroundRole(QPalette::Window);
    layout->addWidget(m_panel);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(m_panel);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Keeps the preview at the width set on it; a resizable scroll area would fit it to the
    // viewport instead.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panelLayout->addWidget(m_scrollBox);
    // Created without a parent, since setWidget hands ownership to the scroll area.
    m_preview = new TfrmPreViewRich;
    m_scrollBox->setWidget(m_preview);
}

TReferralView::~TReferralView() = default;

QColor TReferralView::GetBackgroundColor() const
{
    return m_panel->palette().color(QPalette::Window);
}

void TReferralView::BeginPreview()
{
    m_preview->setFixedWidth(kLoadWidth);
    m_preview->RichView()->setFixedWidth(kLoadWidth);
    // Beside a section's wide table a caption breaks between words only; the finished view widens
    // to hold them.
    m_preview->RichView()->setWordWrapMode(QTextOption::WordWrap);
    m_preview->BeginLoad();
    m_preview->Head()->hide();
    // AddRow increments before it writes, so the first row gets index 0.
    m_row = -1;
}

void TReferralView::AddRow(const QString& caption, const QString& text)
{
    ++m_row;
    m_preview->SetTextRow(m_row, caption, text);
}

void TReferralView::FinishPreview()
{
    m_preview->EndLoad();
    QTextBrowser* view = m_preview->RichView();
    const QMargins margins = view->contentsMargins();
    // An ideal width of 500.6 with margins of 1 and 1 gives 502; one of 200 gives the minimum,
    // 350.
    const int width = std::max(kMinimumWidth, int(view->document()->idealWidth()) + margins.left() + margins.right());
    // BeginPreview fixed both limits at the load width; releasing them lets the text view follow
    // the preview's new width.
    view->setMinimumWidth(0);
    view->setMaximumWidth(QWIDGETSIZE_MAX);
    m_preview->setFixedWidth(width);
    // The hand appears when the preview exceeds the viewport in at least one direction.
    const bool larger = m_scrollBox->viewport()->height() < m_preview->height() ||
                        m_scrollBox->viewport()->width() < m_preview->width();
    view->viewport()->setCursor(larger ? Qt::OpenHandCursor : Qt::ArrowCursor);
    show();
}

} // namespace qor
