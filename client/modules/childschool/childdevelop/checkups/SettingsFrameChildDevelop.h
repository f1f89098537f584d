#pragma once

#include "ChildDevelopmentSettings.h"

#include <QList>
#include <QWidget>

class QComboBox;

namespace qor {

struct TCheckupExam;

// The default values of one check-up on the settings page: one result combo per row with a
// default value (every row but R/U), in the order of the default-values list.
class TZVSettingsChildDevelopFrame : public QWidget {
    Q_OBJECT

public:
    TZVSettingsChildDevelopFrame(const TCheckupExam& exam, QWidget* owner = nullptr);

    int ExamType() const { return m_examType; }
    // Every row takes "+" or "0".
    void ResetValues();
    // Entry k selects item k of row k; an entry outside the row's items leaves it without one.
    void SetValues(const TChildDevSettingValuesArray& values);
    // Per row its item index, -1 for none.
    TChildDevSettingValuesArray GetValues() const;

signals:
    // The user or the code changed a row's choice.
    void OnChange(QObject* sender);

private:
    int m_examType;
    QList<QComboBox*> m_combos;
};

} // namespace qor
