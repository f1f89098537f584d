/*
 * Places a rich data-row preview at the top of the part and takes the background colour from a
 * hidden panel.
 */
#include "frViewheader.h"

#include "DataRowPreViewRich.h"

#include <QVBoxLayout>

namespace qor {

TfrViewheader::TfrViewheader(QWidget* owner)
    : TDocFrame(owner), m_preview(new TfrmDataRowPreViewRich(this)), m_view(new QWidget(this))
{
    setObjectName(QStringLiteral("frViewheader"));
    SetReportName(QStringLiteral("Document_Head"));
    m_view->setObjectName(QStringLiteral("pnlView"));
    m_view->setAutoFillBackground(true);
    QPalette palette = m_view->palette();
    // Copies Base into Window, the role GetBackgroundColor reads back. The panel is hidden and
    // outside the layout, so it serves as a holder of this colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    m_view->setPalette(palette);
    m_view->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    layout->addStretch();
}

QColor TfrViewheader::GetBackgroundColor() const
{
    return m_view->palette().color(QPalette::Window);
}

} // namespace qor
