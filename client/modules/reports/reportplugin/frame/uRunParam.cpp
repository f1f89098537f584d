/*
 * Shows the library's form lines in a list and turns a double click into a form number that stays
 * readable after the dialog has closed.
 */
#include "uRunParam.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace qor {

TfrmRunParam::TfrmRunParam(QWidget* parent) : QDialog(parent), m_forms(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmRunParam"));
    setWindowTitle(QStringLiteral("Run Param"));
    resize(225, 195);
    m_forms->setObjectName(QStringLiteral("lstForms"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_forms);
    connect(m_forms, &QListWidget::itemDoubleClicked, this, &TfrmRunParam::Choose);
}

void TfrmRunParam::SetItems(const QString& text)
{
    m_formNumber = 0;
    m_forms->clear();
    m_forms->addItems(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
}

int TfrmRunParam::GetCount() const
{
    return m_forms->count();
}

void TfrmRunParam::Choose(QListWidgetItem* line)
{
    const QString text = line->text();
    // Reads what follows the first equals sign, so "Visits=3" gives 3; without one indexOf is -1
    // and the whole line is read. Text that is no number gives 0.
    m_formNumber = text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed().toInt();
    accept();
}

} // namespace qor
