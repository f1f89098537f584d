/*
 * Offers the two sort directions as radio buttons and reports a change of choice with one signal.
 * The shorter constructor fills in the default captions and hands over to the full one, which
 * builds and connects the buttons.
 */
#include "ZVSortOrderGroup.h"

#include "ControlHelpers.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

TZVSortOrderGroup::TZVSortOrderGroup(const QString& descendingName, const QString& ascendingName, QWidget* parent)
    : TZVSortOrderGroup(descendingName, ascendingName, {tr("Sort order"), tr("Date descending"), tr("Date ascending")}, parent)
{
}

TZVSortOrderGroup::TZVSortOrderGroup(const QString& descendingName, const QString& ascendingName, const TSortOrderTexts& texts,
                                     QWidget* parent)
    : QGroupBox(texts.caption, parent), m_descending(Named(new QRadioButton(texts.descending, this), descendingName)),
      m_ascending(Named(new QRadioButton(texts.ascending, this), ascendingName))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_descending);
    layout->addWidget(m_ascending);
    m_descending->setChecked(true);
    // The buttons exclude each other, so the ascending one toggles on each change: choosing
    // descending unchecks it and sends false. Connecting both would report each change twice.
    connect(m_ascending, &QRadioButton::toggled, this, &TZVSortOrderGroup::OrderChanged);
}

bool TZVSortOrderGroup::Ascending() const
{
    return m_ascending->isChecked();
}

// Choosing the current order again toggles nothing, so no signal follows.
void TZVSortOrderGroup::SetAscending(bool ascending)
{
    (ascending ? m_ascending : m_descending)->setChecked(true);
}

} // namespace qor
