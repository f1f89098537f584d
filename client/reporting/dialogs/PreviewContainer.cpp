#include "PreviewContainer.h"

#include "PageView.h"
#include "ZVPreview.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace qor {

TfrmPreviewContainer::TfrmPreviewContainer(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmPreviewContainer")), m_preview(new TZVPreview(this))
{
    setWindowTitle(QStringLiteral("Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const int height = screen->availableGeometry().height() - 50;
    resize(height * 10 / 11, height);
    connect(m_preview, &TZVPreview::closeRequested, this, &QDialog::reject);
    setFocusProxy(m_preview->View());
}

void TfrmPreviewContainer::keyPressEvent(QKeyEvent* event)
{
    if (!m_preview->HandleKey(*event))
        TZVStoredPosForm::keyPressEvent(event);
}

} // namespace qor
