#include "ZVSortOrderGroup.h"

#include "ControlHelpers.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

TZVSortOrderGroup::TZVSortOrderGroup(const QString& descendingName, const QString& ascendingName, QWidget* parent)
    : QGroupBox(tr("Sort order"), parent),
      m_descending(Named(new QRadioButton(tr("Date descending"), this), descendingName)),
      m_ascending(Named(new QRadioButton(tr("Date ascending"), this), ascendingName))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_descending);
    layout->addWidget(m_ascending);
    m_descending->setChecked(true);
    connect(m_ascending, &QRadioButton::toggled, this, &TZVSortOrderGroup::OrderChanged);
}

bool TZVSortOrderGroup::Ascending() const
{
    return m_ascending->isChecked();
}

void TZVSortOrderGroup::SetAscending(bool ascending)
{
    (ascending ? m_ascending : m_descending)->setChecked(true);
}

} // namespace qor
