/*
 * Shows one result combo for each row that has a default and converts between the combos and a
 * list of item indexes. Entry k belongs to combo k because m_combos is filled in DefaultRows
 * order. Resetting and loading share ApplyDefaultValues, and both can emit OnChange through the
 * combos.
 */
#include "SettingsFrameChildDevelop.h"

#include "CheckupGrid.h"
#include "CheckupLayout.h"

#include <QComboBox>

namespace qor {

TZVSettingsChildDevelopFrame::TZVSettingsChildDevelopFrame(const TCheckupExam& exam, QWidget* owner)
    : QWidget(owner), m_examType(exam.examType)
{
    TCheckupGrid grid(*this);
    for (const TCheckupRow& row : exam.DefaultRows()) {
        QComboBox* combo = grid.AddRow(row);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { emit OnChange(this); });
        m_combos.append(combo);
    }
    grid.EndRows();
}

void TZVSettingsChildDevelopFrame::ResetValues()
{
    // The empty list means nothing is stored, so each combo falls back to item 1.
    ApplyDefaultValues(m_combos, {});
}

void TZVSettingsChildDevelopFrame::SetValues(const TChildDevSettingValuesArray& values)
{
    ApplyDefaultValues(m_combos, values);
}

TChildDevSettingValuesArray TZVSettingsChildDevelopFrame::GetValues() const
{
    TChildDevSettingValuesArray values;
    for (const QComboBox* combo : m_combos)
        values.append(combo->currentIndex());
    return values;
}

} // namespace qor
