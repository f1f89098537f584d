#pragma once

#include "ZVDataRowModule.h"

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kOptometryCardReport = QStringLiteral("Optometry_Card1");
inline const QString kOptometryListReport = QStringLiteral("Optometry_List1");

// A visual acuity as every list, preview and input shows it: the shortest text in the user's
// locale, one digit followed by the decimal separator and "0" (1 as "1,0" where the separator is
// a comma); empty for null.
QString FormatAcuity(const QVariant& value);
// A visual-acuity field of the current record as FormatAcuity shows it.
QString AcuityText(const DataSet& row, const QString& field);
// "Defect", "Normal" or empty for a colour vision not examined.
QString ColourVisionText(const DataSet& row);
// The rows in the print layout of dataset "Optometry": the journal-row source fields, then
// Method (the method's text), the four acuities, Binocular, Comment and ColourVision.
std::unique_ptr<DataSet> OptometryPrintRows(DataSet& rows);

// The optometry module: the method, visual acuity of each eye without and with glasses,
// binocular acuity, colour vision and a comment per examination; its frames by command, the
// preview, the journal lines and the printouts.
class TZVOptometryData : public TZVdaModuleOf<TZVOptometryData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miOptometry;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 38;

    // Caption "Optometry".
    explicit TZVOptometryData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The examination methods (term list 36: TermID, TermName), read afresh each time.
    std::unique_ptr<DataSet> GetMethodTerms() const;

    // "Optometry_Card1" answers the print's result, "Optometry_List1" true whatever the dialog did.
    bool PrintRows(const QString& reportName, bool directPrint, DataSet& rows);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The lines of what was examined, the first captioned "Optometry"; the comment after others
    // one level in.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The optometry module of the frame; qor::Exception for a frame of another module.
TZVOptometryData& OptometryModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterOptometryModule();

} // namespace qor
