/*
 * Stacks a caption, a mini frame and a failure label of the same size, and shows either the mini
 * frame or the label. LoadMini and RefreshMini both go through RunMiniStep, which turns an
 * exception into the label's text and brings the mini frame back once a later step succeeds.
 */
#include "ZVPanel.h"

#include "ZVMiniFrame.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace qor {

// The same category name as the page's, so one logging rule governs both.
Q_LOGGING_CATEGORY(lcOverviewPanel, "qor.overview")

TZVPanel::TZVPanel(const QString& caption, TZVMiniFrame& mini, const QSize& size, QWidget* parent)
    : QFrame(parent), m_caption(new QLabel(caption, this)), m_failure(new QLabel(this)), m_mini(&mini)
{
    setObjectName(QStringLiteral("pnlMini_") + mini.objectName());
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setContentsMargins(4, 2, 4, 2);
    // Keeps a long caption from widening the panel beyond its mini frame.
    m_caption->setMaximumWidth(size.width());
    m_failure->setObjectName(QStringLiteral("lblFailure"));
    m_failure->setWordWrap(true);
    m_failure->setFixedSize(size);
    m_failure->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_failure->hide();
    // Changing the parent hides a widget in Qt; RunMiniStep shows the mini frame again once its
    // step has succeeded.
    mini.setParent(this);
    mini.setFixedSize(size);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_caption);
    layout->addWidget(&mini);
    layout->addWidget(m_failure);
}

TZVMiniFrame* TZVPanel::GetMiniModule() const
{
    return m_mini;
}

QString TZVPanel::Caption() const
{
    return m_caption->text();
}

void TZVPanel::LoadMini()
{
    RunMiniStep([](TZVMiniFrame& mini) { mini.LoadData(); });
}

void TZVPanel::RefreshMini()
{
    RunMiniStep([](TZVMiniFrame& mini) { mini.RefreshData(); });
}

template <typename Step>
void TZVPanel::RunMiniStep(Step step)
{
    // The pointer clears itself when the mini frame is destroyed elsewhere.
    if (!m_mini)
        return;
    try {
        step(*m_mini);
        m_failure->hide();
        m_mini->show();
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        qCWarning(lcOverviewPanel).noquote() << "The mini panel" << Caption() << "could not be loaded:" << text;
        m_mini->hide();
        m_failure->setText(tr("Could not be loaded: %1").arg(text));
        m_failure->show();
    }
}

} // namespace qor
