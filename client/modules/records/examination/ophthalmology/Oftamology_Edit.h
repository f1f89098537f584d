#pragma once

#include "ZVDataRowEditFrame.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;
class QFontMetrics;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// One part of an entry of the diagnosis list and where it starts, in pixels from the left.
struct TDiagnosisEntryPart {
    int left;
    QString text;
    bool operator==(const TDiagnosisEntryPart&) const = default;
};
// Where the code and the name of a diagnosis entry start: at 76 and 120, or further right
// where a longer date or code would run into them.
struct TDiagnosisColumns {
    int code = 76;
    int name = 120;
    bool operator==(const TDiagnosisColumns&) const = default;
};
// The parts of an entry of that kind (TfrmOftamologyEdit::TDiagnoseEntry) and text: the first
// entry and the headings whole at 2; a diagnosis ("|date|code|name|") its date at 6, its code
// and its name at their columns; a further diagnosis ("||code|name|") code and name alone.
QList<TDiagnosisEntryPart> DiagnosisEntryParts(int kind, const QString& text, const TDiagnosisColumns& columns = {});
// The columns for these diagnosis entries (text and kind) in that font: each part keeps a gap
// of 6 pixels before the next.
TDiagnosisColumns DiagnosisColumnsFor(const QList<std::pair<QString, int>>& entries, const QFontMetrics& metrics);

// Enters or edits an ophthalmology examination: per eye the visual acuities and the addition
// from their term lists, SPH, CYL and AXE, K1 and K2, pachymetry and IOP within their ranges,
// one of the patient's chronic or contact diagnoses and a comment. A record needs a visual
// acuity, a diagnosis or a measure: without one Save does nothing. SPH and CYL show a sign and
// two decimals, K1 and K2 two decimals once left; AXE, K1 and K2 below 0 become 0. The Delete
// key empties a measure or a term list; the diagnosis list draws its entries by their parts.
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
    // Delete empties a measure or a term choice; entering a formatted measure shows its plain number.
    bool eventFilter(QObject* watched, QEvent* event) override;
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
        QString field; // the term id field; its text field is field + "Text"
        QComboBox* choice;
        bool addition;
    };

    QComboBox* TermBox(const QString& name);
    QLineEdit* MeasureInput(const QString& name, const QString& field, double least, double most, int decimals, bool signedFormat,
                            bool integer = false);
    void LoadLists();
    void AddDiagnoses(const QString& heading, bool chronic);
    void Format(const TMeasure& measure);
    void Unformat(const TMeasure& measure);
    bool HasAnyValue() const;

    QList<TTermChoice> m_terms;
    QList<TMeasure> m_measures;
    QComboBox* m_cboDiagnose;
    QPlainTextEdit* m_mmoTherapy;
};

} // namespace qor
