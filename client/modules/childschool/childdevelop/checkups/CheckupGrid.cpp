/*
 * Builds the grid lines of a check-up page and sets its result combos. Callers add the rows in
 * order with AddRow, which puts in a heading whenever the group changes, and finish with EndRows.
 * m_gridRow is the last line used, so each new line increments it first.
 */
#include "CheckupGrid.h"

#include "ControlHelpers.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace qor {

TCheckupGrid::TCheckupGrid(QWidget& parent, int firstRow)
    : m_parent(parent), m_layout(new QGridLayout(&parent)), m_gridRow(firstRow - 1)
{
    m_layout->setColumnStretch(1, 1);
}

QComboBox* TCheckupGrid::AddRow(const TCheckupRow& row)
{
    if (m_group != row.group)
        AddSectionHeading(row.group);
    ++m_gridRow;
    auto* combo = Named(new QComboBox(&m_parent), row.ComboName());
    combo->addItems(ChildDevelop::GroupResultCodes(row.group));
    // Adding items to an empty combo selects the first one; this undoes it.
    combo->setCurrentIndex(-1);
    m_layout->addWidget(combo, m_gridRow, 0);
    m_layout->addWidget(new QLabel(row.caption, &m_parent), m_gridRow, 1);
    return combo;
}

void TCheckupGrid::EndRows()
{
    m_layout->setRowStretch(m_gridRow + 1, 1);
}

void TCheckupGrid::AddSectionHeading(ChildDevelop::CheckupGroup group)
{
    m_group = group;
    auto* line = new QFrame(&m_parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_layout->addWidget(line, ++m_gridRow, 0, 1, -1);
    auto* heading = new QLabel(ChildDevelop::GroupHeading(group), &m_parent);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_layout->addWidget(heading, ++m_gridRow, 0, 1, -1);
}

void SelectItemOrNone(QComboBox& combo, int index)
{
    combo.setCurrentIndex(index >= 0 && index < combo.count() ? index : -1);
}

void ApplyDefaultValues(const QList<QComboBox*>& combos, const TChildDevSettingValuesArray& values)
{
    // With three combos and two values, the third combo takes kBuiltInDefaultIndex.
    for (qsizetype k = 0; k < combos.size(); ++k)
        SelectItemOrNone(*combos[k], k < values.size() ? values[k] : kBuiltInDefaultIndex);
}

} // namespace qor
