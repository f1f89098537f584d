#pragma once

#include <QDateTime>
#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TRegItem;

namespace vex {
class vexWebSoap;
struct Drug;
} // namespace vex

// How a line came about; the editor sets it when it makes the line.
enum TDkLineMode : quint8 {
    dlmNew = 0,
    dlmDefault = 1,
    dlmEditedPrescription = 2,
    dlmEditedFormDrug = 3,
    dlmCopyOfFormDrug = 4,
    dlmCopyOfEndedPrescription = 5,
    dlmCopyOfCurrentPrescription = 6,
};

// What a line is.
enum TDkLineKind : quint8 {
    dlkDrug = 0,
    dlkFree = 1,
};

// The drugs the editor's interaction check knows of, as the lines use them.
class IDkInteractionList {
public:
    virtual ~IDkInteractionList() = default;
    virtual void AddDrug(const QString& drugId, const QString& name, const QString& atcCode) = 0;
    // The line's own question whether its drug has an interaction.
    virtual bool CheckLineInteractions(const QString& drugId) = 0;
};

// The common base of the Danish editor's drug lines: what every line carries, the hooks through
// which it asks the editor, and the operations the editor calls on every line. The drug
// database, the interaction list and the settings item are the editor's.
class TZVPrescriptionDkBase : public QFrame {
    Q_OBJECT

public:
    explicit TZVPrescriptionDkBase(TDkLineKind kind, QWidget* parent = nullptr);
    ~TZVPrescriptionDkBase() override;

    const TDkLineKind Kind;
    quint8 Mode = dlmNew;
    QString DisplayName;
    bool Loaded = false;
    bool PatientPregnant = false;
    bool PatientBreastFeeding = false;
    QDateTime DefaultStartDate;
    QString PreselectedArticleNo;
    int PrescDataRowID = 0;
    bool OnPrescriptionForm = false;

    std::shared_ptr<vex::vexWebSoap> DrugDatabase;
    IDkInteractionList* InteractionFrame = nullptr;
    TRegItem* SettingsItem = nullptr;

    std::function<void()> OnPriceChanged;
    std::function<void()> OnModified;
    std::function<void()> OnNameChanged;
    std::function<bool(const QString& atcCode)> OnHasAttention;
    std::function<bool(const QString& atcCode)> OnHasWarning;
    std::function<void()> OnOpenAttention;
    std::function<void()> OnOpenWarning;
    std::function<void(const QString& drugId)> OnShowInteraction;
    std::function<void(const QString& drugId)> OnShowProductText;

    QString Name;
    double StrengthNumeric = 0;
    QString StrengthUnit;
    QString StrengthText;
    QString Form;
    QString FormCode;
    bool InteractionFound = false;
    bool WarningFound = false;
    bool AttentionFound = false;
    QString AtcCode;
    bool Narcotic = false;
    bool DrugWarningPregnancy = false;
    bool DrugWarningLactation = false;
    bool HasInteractions = false;

    quint8 OutputType() const { return m_outputType; }
    const QString& DrugId() const { return m_drugId; }

    virtual void SetOutputType(quint8 outputType) { m_outputType = outputType; }
    virtual void SetDrugId(const QString& drugId) { m_drugId = drugId; }
    virtual void LoadFromDrug(const vex::Drug& drug);
    virtual void LoadStoredDrugLine(const vex::Drug& drug, DataSet& drugs, DataSet& packages, DataSet* prescriptions);
    virtual void LoadStoredFreeLine(DataSet& drugs, DataSet* prescriptions, DataSet& packages);
    virtual void Initialize() = 0;
    // False after every failed rule has shown its message.
    virtual bool Validate() { return true; }
    virtual void SaveToPrescriptionRow(DataSet& prescription);
    virtual void SaveToFormRows(DataSet& drugs, DataSet& packages);
    // In ten-thousandths.
    virtual qint64 GetTotalPrice() = 0;
    virtual void CheckInteractions(const QString& drugId);
    // Appends and posts a row with Name, Form, FormCode and Strength; descendants append more.
    virtual void AppendPrintRows(DataSet& printRows);
    virtual void QueryWarning();
    virtual void QueryAttention();
    virtual void ShowBreastFeeding() {}
    virtual void ShowPregnancy() {}
    virtual void ShowWarning() {}
    virtual void ShowAttention() {}
    virtual bool IsDoseDispensed() const { return false; }

    // Only once the line is loaded, so that filling it marks nothing changed.
    void DoModified();
    void DoPriceChanged();

private:
    quint8 m_outputType = 0;
    QString m_drugId;
};

} // namespace qor
