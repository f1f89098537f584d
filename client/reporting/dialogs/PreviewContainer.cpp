#include "PreviewContainer.h"

#include "FormPlacement.h"
#include "PageView.h"
#include "ZVPreview.h"

#include <QKeyEvent>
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
    // The stored placement is restored here, once, so that showing the window keeps the page size below.
    AfterConstruction();
    PlaceAsPageOverScreenHeight(this, 10, 11);
    connect(m_preview, &TZVPreview::closeRequested, this, &QDialog::reject);
    setFocusProxy(m_preview->View());
}

void TfrmPreviewContainer::keyPressEvent(QKeyEvent* event)
{
    if (!m_preview->HandleKey(*event))
        TZVStoredPosForm::keyPressEvent(event);
}

} // namespace qor
