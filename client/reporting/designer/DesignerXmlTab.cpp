/*
 * Shows a layout as XML and reads edited text back on Apply. The text is loaded completely before
 * layoutEdited is emitted, so a listener receives a finished layout or nothing. When loading
 * fails, the text goes through LayoutTextErrors, which loads it again to find out what to report.
 */
#include "DesignerXmlTab.h"

#include "LayoutSchema.h"
#include "LayoutXml.h"
#include "ReportError.h"
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlSchema.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

QStringList LayoutTextErrors(const QByteArray& bytes)
{
    try {
        LoadLayout(bytes);
        return {};
    } catch (const ReportError& error) {
        // The schema is asked just for this fault, as it can list several errors where the loader
        // stops with one. Text that doesn't parse as XML, or that the schema accepts although the
        // loader didn't, falls through to the loader's own message.
        if (error.Fault() == ReportFault::InvalidLayout) {
            try {
                QStringList errors = LayoutSchema().Validate(XmlDocument::Parse(bytes));
                if (!errors.isEmpty())
                    return errors;
            } catch (const XmlError&) {
            }
        }
        return {error.Message()};
    }
}

DesignerXmlTab::DesignerXmlTab(QWidget* parent)
    : QWidget(parent), m_text(new QPlainTextEdit(this)), m_errorView(new QPlainTextEdit(this)),
      m_apply(new QPushButton(tr("Apply"), this))
{
    setObjectName(QStringLiteral("tabXml"));
    m_text->setObjectName(QStringLiteral("memXml"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_errorView->setObjectName(QStringLiteral("memXmlErrors"));
    m_errorView->setReadOnly(true);
    m_errorView->setMaximumHeight(100);
    m_errorView->hide();
    m_apply->setObjectName(QStringLiteral("btnApplyXml"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_errorView);
    layout->addWidget(m_apply, 0, Qt::AlignRight);
    connect(m_apply, &QPushButton::clicked, this, &DesignerXmlTab::Apply);
}

void DesignerXmlTab::ShowLayout(const Layout& layout)
{
    // Replaces the whole text, including edits that were not applied.
    m_text->setPlainText(QString::fromUtf8(SaveLayout(layout)));
    ShowErrors({});
}

QString DesignerXmlTab::Text() const
{
    return m_text->toPlainText();
}

void DesignerXmlTab::Apply()
{
    const QByteArray bytes = Text().toUtf8();
    Layout layout;
    try {
        layout = LoadLayout(bytes);
    } catch (const ReportError&) {
        // Returning here leaves the text as typed, so it can be corrected and applied again.
        return ShowErrors(LayoutTextErrors(bytes));
    }
    ShowErrors({});
    emit layoutEdited(layout);
}

void DesignerXmlTab::ShowErrors(QStringList errors)
{
    // The list is kept beside the view so that Errors() can give it entry by entry; an empty list
    // hides the view.
    m_errors = std::move(errors);
    m_errorView->setPlainText(m_errors.join(u'\n'));
    m_errorView->setVisible(!m_errors.isEmpty());
}

} // namespace qor
