#pragma once

#include "ModuleIds.h"
#include "PrescriptionSvTemplate.h"

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;

namespace qor {

class DataSet;
class SilDB2;
class TRegItem;
class TZVFrameManageTemplate;
class TZVPrescriptionInteraction;

namespace sil {
struct Drug;
}

// What a prescribed line is.
enum TPrescLineKind : quint8 {
    lkDrug = 0,
    lkSpecialFormDrug = 1,
    lkFreeText = 4,
    lkExtempore = 9,
    lkLicence = 10,
};

// How a line came about.
enum TPrescLineState : quint8 {
    lsNew = 0,
    lsEditedMedication = 2,
    lsEditedFormLine = 3,
    lsCopyOfFormLine = 4,
    lsCopyOfEndedMedication = 5,
    lsCopyOfCurrentMedication = 6,
};

// The classification a class button shows.
enum TPrescClassKind : int {
    ckInteraction = 0,
    ckPregnancy = 1,
    ckLactation = 2,
};

// The background of a class button for the class text; white for a text without a colour.
QColor ClassButtonColour(int kind, const QString& text);

// The common base of the line frames of the prescription editor, one per prescribed line: the
// data every line carries, the hooks through which it asks its host, and the operations the host
// calls in this order: the set-up fields, InitNewLine or LoadDrugLine/LoadFreeLine, ChangeNotify,
// ActivateLine; Validate before WriteMedication and WriteFormLine; AddToPrintData for printing.
// Data sets, the interaction frame, the drug service, the settings item and the template are the
// host's; a line keeps references only.
class TZVPrescriptionBase : public QFrame {
    Q_OBJECT

public:
    explicit TZVPrescriptionBase(QWidget* parent = nullptr);
    ~TZVPrescriptionBase() override;

    quint8 LineKind = lkDrug;
    quint8 LineState = lsNew;
    QString DisplayName;
    bool ChangeNotify = false;
    QString NplID;
    QString NplPackID;
    QDateTime PrescriptionDate;
    int MedicationRowID = 0;
    bool InForm = false;
    bool PatientPregnant = false;
    bool PatientBreastfeeding = false;

    std::shared_ptr<SilDB2> DrugService;
    TZVPrescriptionInteraction* InteractionFrame = nullptr;
    DataSet* DosageCodes = nullptr;
    TRegItem* SettingsRoot = nullptr;
    TZVFrameManageTemplate* TemplateFrame = nullptr;
    IZVPrescTemplate Template;

    std::function<void()> OnCostChanged;
    std::function<void()> OnModified;
    std::function<void()> OnNameChanged;
    std::function<void(const QString& drugId)> OnShowInteraction;
    std::function<bool(const QString& atcCodeList)> OnCheckAttentions;
    std::function<bool(const QString& atcCodeList)> OnCheckWarnings;
    std::function<void(TZVPrescriptionBase* sender)> OnShowAttentions;
    std::function<void(TZVPrescriptionBase* sender)> OnShowWarnings;
    std::function<void(const QString& text)> OnShowDrugInfo;

    QString DrugName;
    double StrengthNumeric = 0;
    QString StrengthUnit;
    QString StrengthText;
    QString Form;
    QString FormCode;
    bool HasInteraction = false;
    bool HasWarning = false;
    bool HasAttention = false;
    QString AtcCode;
    QString AtcCodeList;
    QString PregnancyCategory;
    QString LactationGroup;
    int InteractionStatus = 0;
    QString InteractionClass;

    quint8 OutputType() const { return m_outputType; }
    const QString& DrugID() const { return m_drugId; }

    virtual void SetOutputType(quint8 outputType) { m_outputType = outputType; }
    virtual void SetDrugID(const QString& drugId) { m_drugId = drugId; }
    // drug is null for free-text lines.
    virtual void InitNewLine(const sil::Drug* drug);
    virtual void LoadDrugLine(const sil::Drug& drug, DataSet& drugs, DataSet& articles);
    virtual void LoadFreeLine(DataSet& drugs, DataSet& articles);
    virtual void ActivateLine() = 0;
    // False keeps the prescription from being saved.
    virtual bool Validate() { return true; }
    virtual void WriteMedication(DataSet& medication);
    virtual void WriteFormLine(DataSet& drugs, DataSet& articles);
    // The line's cost in ten-thousandths.
    virtual qint64 GetCost() = 0;
    virtual void UpdateInteractionState(const QString& drugId);
    // Appends and posts a print row with Name, Form, FormCode and Strength; descendants edit it
    // further while it is current.
    virtual void AddToPrintData(DataSet& printData);
    virtual void CheckWarnings();
    virtual void CheckAttentions();
    virtual void UpdateBreastfeedingInfo() {}
    virtual void UpdatePregnancyInfo() {}
    virtual void WarningsChanged() {}
    virtual void AttentionsChanged() {}
    // A new template with the line's identity; a line made from a stored template keeps its ids.
    virtual IZVPrescTemplate FillTemplate();

    void DoCostChanged();
    void DoShowInteraction();
    void DoShowAttentions();
    void DoShowWarnings();
    void DoShowDrugInfo(const QString& text);
    // Only once ChangeNotify is set, so loading does not mark the prescription modified.
    void DoModified();

    // The drug's ATC codes from the drug service: the first one, and all, each followed by ",".
    QString GetFirstAtcCode(const QString& drugId) const;
    QString GetAtcCodeList(const QString& drugId) const;

    static int PeriodKindFromLetter(const QString& letter);
    static QString PeriodLetterFromKind(int kind);

    // The button shows the class image on the class colour with the text.
    static void DrawClassButton(int kind, const QString& text, QAbstractButton& button);
    // The button shows the picture of the open module of that id.
    static void DrawModuleButton(QAbstractButton& button, TModuleID moduleId);
    // The label shows a transparent picture of its size.
    static void ClearImage(QLabel& image);

protected:
    // DrugName, StrengthNumeric, StrengthUnit, StrengthText, Form and FormCode of a saved row.
    void ReadDrugRowIdentity(DataSet& drugs);

private:
    quint8 m_outputType = 0;
    QString m_drugId;
};

} // namespace qor
