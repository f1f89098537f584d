#pragma once

#include "ZVStoredPosForm.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace qor {

// "Select manipulations": the talon manipulations with check boxes, narrowed to the codes that
// start with the digits of the filter. The speciality and diagnosis codes are shown in hidden
// labels; the list is not narrowed by them.
class TFormSelectManipulations : public TZVStoredPosForm {
    Q_OBJECT

public:
    struct Choice {
        QString code;
        QString name;
    };

    explicit TFormSelectManipulations(QWidget* owner = nullptr);

    QLineEdit& Filter() const { return *m_editCode; }
    QTreeWidget& List() const { return *m_list; }
    QLabel& CountLabel() const { return *m_labelCount; }

    // Lists every manipulation of the talon tables and applies the filter.
    void Prepare(const QString& specialityCode, const QString& diagnosisCodes);
    // The listed manipulations that start with the filter's digits.
    void ApplyFilter();
    // The checked items in list order.
    QList<Choice> Checked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_editCode;
    QTreeWidget* m_list;
    QLabel* m_labelCount;
    QLabel* m_labelSpeciality;
    QLabel* m_labelDiagnoses;
};

} // namespace qor
