#pragma once

#include "FramePrescriptionDrug.h"

namespace qor {

// The line of a drug of the drug database that goes on the special prescription form: the drug
// line with the addictive-drug mark, the strength and amount written out as text, the
// dispensing limits of its classes, no start package, printed on the special form.
class TZVPrescriptionDrugX : public TZVPrescriptionDrug {
    Q_OBJECT

public:
    explicit TZVPrescriptionDrugX(QWidget* parent = nullptr);

    QString ControlClassCode;
    QString DrugClassificationCode;

    void InitNewLine(const sil::Drug* drug) override;
    void LoadDrugLine(const sil::Drug& drug, DataSet& drugs, DataSet& articles) override;
    bool Validate() override;
    void WriteFormLine(DataSet& drugs, DataSet& articles) override;
    void AddToPrintData(DataSet& printData) override;
    IZVPrescTemplate FillTemplate() override;

    QLabel* ImageNarcotica;
    QLineEdit* edtStrengthStr;
    QLineEdit* edtAntStr;

protected:
    void ShowFassMarks(const sil::FassTextHead& head) override;
    bool MarksLoadedLine() const override { return LineState >= lsEditedMedication; }

private:
    void TakeClasses(const sil::Drug& drug);
    void WriteSpecialTexts(DataSet& row);
};

} // namespace qor
