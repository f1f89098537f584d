/*
 * Fetches the product texts of the set drug from the drug database and shows one of them in the
 * panes. Showing the frame runs ShowFassText, which can also be called directly; without a drug id
 * it does nothing, and with a drug id but no proxy it throws. The drug and text shown last are
 * remembered, so returning to the page does not load the same text again.
 */
#include "FramePrescriptionFass.h"

#include "FassTextPanes.h"
#include "FormFassItem.h"
#include "MessageDialogs.h"

#include <QTextBrowser>

namespace qor {

TZVPrescriptionFass::TZVPrescriptionFass(QWidget* parent)
    : QFrame(parent), m_chooser(ChooseFassText), m_panes(std::make_unique<TFassTextPanes>(*this))
{
}

TZVPrescriptionFass::~TZVPrescriptionFass() = default;

void TZVPrescriptionFass::SetAnchor(const QString& name)
{
    m_anchor = name.isEmpty() ? QString() : QLatin1Char('#') + name;
}

QString TZVPrescriptionFass::ShownFileName() const
{
    return m_panes->ShownFileName();
}

void TZVPrescriptionFass::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Failures are reported here because an exception must not pass through Qt's event delivery.
    ReportingFailures([this] { ShowFassText(); });
}

void TZVPrescriptionFass::ShowFassText()
{
    if (m_drugId.isEmpty())
        return;
    if (!m_proxy)
        throw Exception(QStringLiteral("The drug information has no connection to the drug database."));
    const QList<sil::FassText> texts = m_proxy->getFassTextsByDrugId(m_drugId);
    int index = 0;
    // A single text is taken at index 0 without asking.
    if (texts.size() >= 2)
        index = m_chooser(texts, this);
    m_panes->Browser().setFocus();
    if (texts.isEmpty()) {
        m_panes->ShowNoText();
        m_shownDrugId = m_drugId;
        m_shownTextId = -1;
        return;
    }
    if (index < 0 || index >= texts.size())
        return;
    const sil::FassText& text = texts[index];
    // A pending anchor forces a reload even of the same text, since it reaches the panes only
    // through ShowText.
    if (m_drugId == m_shownDrugId && text.fassTextId == m_shownTextId && m_anchor.isEmpty())
        return;
    m_shownDrugId = m_drugId;
    m_shownTextId = text.fassTextId;
    m_panes->ShowText({.tradeName = text.tradeName,
                       .companyName = text.manufacturerCompanyName,
                       .formText = text.drugForm,
                       .prescriptionRequired = text.isPrescriptionRequired,
                       .characteristic = text.characteristic,
                       .atcCode = text.atcCode,
                       .html = text.text},
                      m_anchor);
    // The anchor serves one display; left set, it would defeat the same-text check above on later
    // calls.
    m_anchor.clear();
}

} // namespace qor
