/*
 * Shows the product text of a drug when the frame becomes visible: it fetches the drug's texts,
 * settles on one and hands it to the panes. The database and drug id must be set before that, or
 * the frame stays as it is. The ids of the last drug and text are remembered so that showing the
 * frame again does not reload the same text.
 */
#include "FramePrescriptionDkFass.h"

#include "FassTextPanes.h"
#include "FormFassItem.h"

#include <QTextBrowser>

namespace qor {

namespace {

int ChooseDkFassText(const vex::ArrayOfFassText& texts, QWidget* owner)
{
    QStringList items;
    // Items keep the order of the texts, so the chosen index also fits the array.
    for (const vex::FassText& text : texts)
        items.append(FassItemText(text.TradeName, text.CompanyName));
    return ChooseFassItem(items, TZVPrescriptionDkFass::kChoiceHelpContext, owner);
}

} // namespace

TZVPrescriptionDkFass::TZVPrescriptionDkFass(QWidget* parent)
    : QFrame(parent), m_chooser(ChooseDkFassText), m_panes(std::make_unique<TFassTextPanes>(*this))
{
}

// Defined here because the unique_ptr needs the complete TFassTextPanes, which the header only
// forward-declares.
TZVPrescriptionDkFass::~TZVPrescriptionDkFass() = default;

void TZVPrescriptionDkFass::SetAnchor(const QString& name)
{
    m_anchor = name.isEmpty() ? QString() : QLatin1Char('#') + name;
}

QString TZVPrescriptionDkFass::ShownFileName() const
{
    return m_panes->ShownFileName();
}

void TZVPrescriptionDkFass::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ShowProductText();
}

void TZVPrescriptionDkFass::ShowProductText()
{
    if (m_drugIdToShow.isEmpty() || !m_database)
        return;
    const vex::ArrayOfFassText texts = m_database->getFassTextsByDrugId(m_drugIdToShow);
    if (texts.isEmpty()) {
        m_panes->ShowNoText();
        m_lastDrugId = m_drugIdToShow;
        m_lastTextId.clear();
        return;
    }
    const int index = texts.size() == 1 ? 0 : m_chooser(texts, this);
    // Closing the choice without a text keeps what is shown.
    if (index < 0 || index >= texts.size())
        return;
    m_panes->Browser().setFocus();
    const vex::FassText& text = texts[index];
    // A pending anchor forces a reload even of the same text, so that the jump takes place.
    if (m_drugIdToShow == m_lastDrugId && text.FassTextId == m_lastTextId && m_anchor.isEmpty())
        return;
    m_panes->ShowText({.tradeName = text.TradeName,
                       .companyName = text.CompanyName,
                       .formText = text.FormText,
                       .prescriptionRequired = text.IsPrescriptionRequired,
                       .characteristic = text.Characteristic,
                       .atcCode = text.AtcCode,
                       .html = text.Text},
                      m_anchor);
    m_lastDrugId = m_drugIdToShow;
    m_lastTextId = text.FassTextId;
    // The anchor serves one display; if kept, it would defeat the check for an unchanged text.
    m_anchor.clear();
}

} // namespace qor
