#pragma once

#include "ZVDataRowEditFrame.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// Enters or edits an ophthalmology examination: per eye the visual acuities and the addition
// from their term lists, SPH, CYL and AXE, K1 and K2, pachymetry and IOP within their ranges,
// one of the patient's chronic or contact diagnoses and a comment. A record needs a visual
// acuity, a diagnosis or a measure: without one Save does nothing. SPH and CYL show a sign and
// two decimals, K1 and K2 two decimals once left; AXE, K1 and K2 below 0 become 0.
class TfrmOftamologyEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    // The kinds of the diagnosis entries.
    enum TDiagnoseEntry { deFurther = -1, deDiagnosis = 0, deHeading = 1, deChoose = 2 };

    explicit TfrmOftamologyEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    bool Save() override;

    QComboBox& Diagnoses() const { return *m_cboDiagnose; }
    // Back to the first entry when a heading or the first entry is chosen.
    void DiagnoseChosen();

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    // A numeric input of an eye: its field, range, decimals shown (-1 as typed) and sign.
    struct TMeasure {
        QString field;
        QLineEdit* input;
        double least;
        double most;
        int decimals;
        bool signedFormat;
        bool integer;
    };
    struct TTermChoice {
        QString field;     // the term id field; its text field is field + "Text"
        QComboBox* choice;
        bool addition;
    };

    QComboBox* TermBox(const QString& name);
    QLineEdit* MeasureInput(const QString& name, const QString& field, double least, double most, int decimals,
                            bool signedFormat, bool integer = false);
    void LoadLists();
    void AddDiagnoses(const QString& heading, bool chronic);
    void Format(const TMeasure& measure);
    bool HasAnyValue() const;

    QList<TTermChoice> m_terms;
    QList<TMeasure> m_measures;
    QComboBox* m_cboDiagnose;
    QPlainTextEdit* m_mmoTherapy;
};

} // namespace qor
