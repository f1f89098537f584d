/*
 * Shows the catalogue's details on one analysis or group in a form of labels and passes clicks on
 * its link on as a signal. ShowAnalysis fills in what a record has, so Clear comes before it when
 * another record was shown.
 */
#include "CatalogInfoPanel.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"
#include "ZVHyperLinkLabel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>

namespace qor {

using namespace LabFacade::Fields;

TCatalogInfoPanel::TCatalogInfoPanel(QWidget* owner)
    : QWidget(owner), m_code(new QLabel(this)), m_cost(new QLabel(this)), m_link(new TZVHyperLinkLabel(this)),
      m_description(new QLabel(this))
{
    setObjectName(QStringLiteral("pnlInfo"));
    m_code->setObjectName(QStringLiteral("lblCode"));
    m_cost->setObjectName(QStringLiteral("cxCost"));
    m_link->setObjectName(QStringLiteral("HyperLbl"));
    m_description->setObjectName(QStringLiteral("lblDescr"));
    m_description->setWordWrap(true);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Code:"), m_code);
    layout->addRow(tr("Cost:"), m_cost);
    layout->addRow(tr("Info:"), m_link);
    layout->addRow(tr("Description:"), m_description);
    // The address and caption are read at the click, so the signal carries what the link shows
    // then.
    connect(m_link, &TZVHyperLinkLabel::Click, this, [this] { emit InfoLinkClicked(m_link->Url(), m_link->Caption()); });
    // Starts out empty, with the link disabled.
    Clear();
}

void TCatalogInfoPanel::Clear()
{
    for (QLabel* label : {m_code, m_cost, m_description})
        label->clear();
    m_link->SetHtmlATag(QString());
    m_link->setEnabled(false);
}

// A cost of 0 or an empty address leaves that label as it was; code and description are always
// replaced.
void TCatalogInfoPanel::ShowAnalysis(const DataSet& analyses)
{
    m_code->setText(analyses.FieldByName(kExternalCode).AsString().trimmed());
    const double cost = analyses.FieldByName(kCost).AsFloat();
    // Two decimals in the user's locale: 12.5 shows as "12.50" or "12,50".
    if (cost > 0)
        m_cost->setText(QLocale().toString(cost, 'f', 2));
    const QString url = analyses.FieldByName(kInfoURL).AsString().trimmed();
    if (!url.isEmpty()) {
        m_link->SetHtmlATag(url);
        m_link->setEnabled(true);
    }
    ShowDescription(analyses.FieldByName(kDescription).AsString().trimmed());
}

void TCatalogInfoPanel::ShowDescription(const QString& description)
{
    m_description->setText(description);
}

QString TCatalogInfoPanel::Code() const
{
    return m_code->text();
}

QString TCatalogInfoPanel::Cost() const
{
    return m_cost->text();
}

QString TCatalogInfoPanel::Description() const
{
    return m_description->text();
}

} // namespace qor
