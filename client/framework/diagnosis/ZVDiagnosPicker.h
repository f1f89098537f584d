#pragma once

#include "PatientDiagnosisLines.h"

#include <QComboBox>
#include <QList>

namespace qor {

class TZVParty;

// The drop-down list of the patient's chronic and contact diagnoses with their additional
// codes. Its Text is the chosen line's text, empty until a line is chosen.
class TZVDiagnosPicker : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kDropDownRows = 16;

    explicit TZVDiagnosPicker(QWidget* owner = nullptr);

    const TZVParty* Party() const { return m_party; }
    void SetParty(const TZVParty* party) { m_party = party; }
    bool ShowCode() const { return m_showCode; }
    void SetShowCode(bool showCode) { m_showCode = showCode; }
    bool NoDateColumn() const { return m_noDateColumn; }
    void SetNoDateColumn(bool noDateColumn);

    // Reads the party's contact and chronic diagnoses through the installed source and fills
    // the list; without a party or a source the list stays as it is.
    void LoadDiagnoses();
    void FillList(const PatientDiagnosisSets& contact, const PatientDiagnosisSets& chronic);

    const QList<TPatDiaRec>& Lines() const { return m_lines; }
    // The chosen line; nullptr when none is.
    const TPatDiaRec* ChosenLine() const;

    QString Text() const { return currentText(); }
    // Chooses the first line with this text; a text no line has is added as a line of its own,
    // so that a stored choice is kept. An empty text chooses nothing.
    void SetText(const QString& text);

private:
    class LineDelegate;

    void AddLine(const TPatDiaRec& line);

    const TZVParty* m_party = nullptr;
    bool m_showCode = false;
    bool m_noDateColumn = false;
    QList<TPatDiaRec> m_lines;
};

} // namespace qor
