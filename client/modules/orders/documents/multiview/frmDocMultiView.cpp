/*
 * Hosts one image frame in a top-level window that deletes itself on closing; the opener learns of
 * the closing through its callback.
 */
#include "frmDocMultiView.h"

#include "ComponentNames.h"
#include "frImgFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QVBoxLayout>

namespace qor {

TZVDocMultiView::TZVDocMultiView(QWidget* owner) : QWidget(owner, Qt::Window), m_frame(new TZVImgFrame(this))
{
    setObjectName(MakeUniqueComponentName(QStringLiteral("DocMulti")));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->SetViewerMode(true);
    m_frame->SetMode(imStoredImage);
}

TZVDocMultiView::~TZVDocMultiView() = default;

void TZVDocMultiView::LoadImage(const QByteArray* stored)
{
    if (stored)
        m_frame->LoadImage(stored);
}

void TZVDocMultiView::closeEvent(QCloseEvent* event)
{
    // Runs before the base handler, while the window and its frame still exist, so the handler can
    // still identify this window. WA_DeleteOnClose takes effect only once the close event has been
    // handled.
    if (m_onClosed)
        m_onClosed();
    QWidget::closeEvent(event);
}

void TZVDocMultiView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void TZVDocMultiView::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace qor
