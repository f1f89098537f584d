#pragma once

#include "ZVDataRowModule.h"

#include <QList>

#include <memory>

class QTextDocumentFragment;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kOftamologyCardReport = QStringLiteral("Oftamology_Card1");
inline const QString kOftamologyListReport = QStringLiteral("Oftamology_List1");

// A value row of an examination as lists, previews and the journal show it: its label and the
// right eye's and the left eye's field.
struct TOftamologyValue {
    const char* label;
    QString field; // without the eye's prefix
};
// The ten value rows in their order, the addition among them.
const QList<TOftamologyValue>& OftamologyValues();
// The plain text of a field in the user's locale; empty for null.
QString OftamologyFieldText(const DataSet& row, const QString& field);

// The ophthalmology module: per eye visual acuity without and with glasses, refraction, the
// addition, keratometry, pachymetry and IOP, one of the patient's diagnoses and a comment per
// examination; its frames by command, the previews, the journal table and the printouts.
class TZVOftamologyData : public TZVdaModuleOf<TZVOftamologyData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miOftamology;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 37;
    // What a preview shows: the diagnosis and the comment, or every value.
    enum class TPreviewKind { Summary = 1, AllValues = 2 };

    // Caption "Ophthalmology".
    explicit TZVOftamologyData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Code Name" of the diagnosis row (either part left out when empty); empty for none, 0 or a
    // row the diagnosis facade does not give exactly once.
    QString DiagnosisText(const QVariant& diagnose) const;
    // The visual-acuity and the addition values offered (termid, termname).
    std::unique_ptr<DataSet> GetVisualAcuityTerms() const;
    std::unique_ptr<DataSet> GetAdditionSphTerms() const;
    // The patient's contact (chronic false) or chronic diagnoses of the casebook, at most 100, and
    // their further diagnoses.
    std::pair<std::unique_ptr<DataSet>, std::unique_ptr<DataSet>> PatientDiagnoses(bool chronic) const;

    using TZVDataRowModule::FillPreview;
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version, TPreviewKind kind);
    // The journal table of the current record: "Right" and "Left" over the nine values (not the
    // addition), "Diagnose" and "Comment"; the values struck out for a deleted row.
    QTextDocumentFragment BuildJournalTable(const DataSet& row) const;

    // "Oftamology_Card1" answers the print's result, "Oftamology_List1" true whatever the dialog did.
    bool PrintRows(const QString& reportName, bool directPrint, DataSet& rows);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The journal table captioned "Ophthalmology".
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();

    TPreviewKind m_previewKind = TPreviewKind::Summary;
};

// The ophthalmology module of the frame; qor::Exception for a frame of another module.
TZVOftamologyData& OftamologyModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterOftamologyModule();

} // namespace qor
