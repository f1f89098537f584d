#pragma once

#include "ZVDataRowModule.h"

#include <QStringList>

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kMedicalAdviceCardReport = QStringLiteral("MedicalAdvice_Card1");
inline const QString kMedicalAdviceListReport = QStringLiteral("MedicalAdvice_List1");

// An advice's data row (one record, or none) with its given-to and by-means-of entries.
struct TMedicalAdviceRecord {
    std::unique_ptr<DataSet> row;
    std::unique_ptr<DataSet> givenTo;
    std::unique_ptr<DataSet> givenBy;
};

// The texts (textField) of the entries of that version of a row, in their order.
QStringList EntryTexts(DataSet& entries, const QString& textField, int dataRowId, int version);
// The entries' texts for printing: each followed by ", ", blanks trimmed at both ends, a final
// "," removed; empty without entries.
QString PrintedEntries(DataSet* entries, const QString& textField);

// The medical advice module: advice given about a child, to whom, by which means and about
// which of the child's health issues (read through the health issue co-class); its frames by
// command, the preview, the journal lines and the printouts.
class TZVMedicalAdviceData : public TZVdaModuleOf<TZVMedicalAdviceData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miMedicalAdvice;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 34;

    // Caption "Medical advice".
    explicit TZVMedicalAdviceData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // Empty recordsets of a new advice.
    TMedicalAdviceRecord NewRecord() const;
    // The row's version (-1 the newest) with its entries.
    TMedicalAdviceRecord Record(int dataRowId, int version = -1) const;
    // Stores the changed row with the entries; the version the save made.
    std::unique_ptr<DataSet> SaveRecord(DataSet& row, DataSet& givenTo, DataSet& givenBy) const;
    std::unique_ptr<DataSet> GivenToTerms() const;
    std::unique_ptr<DataSet> GivenByTerms() const;
    // The entries of the casebook's advice rows.
    std::unique_ptr<DataSet> PatientGivenTo() const;
    std::unique_ptr<DataSet> PatientGivenBy() const;
    // The casebook's health issues (newest versions).
    std::unique_ptr<DataSet> HealthIssues() const;
    // The name of the health issue row; empty when there is none.
    QString HealthIssueName(int dataRowId) const;

    // The card: the rows with the entries passed (a list not passed has no field); the list: each
    // row with its own entries. True whatever the dialog did.
    bool PrintAdvice(const QString& reportName, DataSet& rows, bool directPrint, DataSet* givenTo = nullptr,
                     DataSet* givenBy = nullptr);
    // The row's version with its entries as a card.
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "Medical advice" with the health issue, then the recipients, the means and the comment.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Given to:", "By means of:", "Regarding healthissue:" and "Comment:", always all four.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
    std::unique_ptr<DataSet> PrintRows(DataSet& rows, bool card, DataSet* givenTo, DataSet* givenBy) const;
};

// The medical advice module of the frame; qor::Exception for a frame of another module.
TZVMedicalAdviceData& MedicalAdviceModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterMedicalAdviceModule();

} // namespace qor
