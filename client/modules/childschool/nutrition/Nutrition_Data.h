#pragma once

#include "ZVDataRowModule.h"

#include <QDate>
#include <QSize>

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kNutritionCardReport = QStringLiteral("Nutrition_Card1");
inline const QString kNutritionListReport = QStringLiteral("Nutrition_List1");

// The nutrition module: how an infant is fed, as intervals of the Nutrition facade's data rows,
// drawn on an age axis in the editor, overview and mini panel; its frames by command, the
// preview, the journal lines and the printouts.
class TZVNutritionData : public TZVdaModuleOf<TZVNutritionData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miNutrition;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 36;
    static constexpr QSize kMiniDefaultSize{650, 195};

    // Caption "Nutrition".
    explicit TZVNutritionData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Nutrition_Card1" answers the print's result (directly as asked), "Nutrition_List1" prints
    // the rows as a list and answers true whatever the dialog did.
    bool PrintNutrition(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;
    // The patient's birth date, the origin of the graphs' age axis; a null date when the patient
    // has none.
    QDate PatientBirthDate() const;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "Nutrition" with the kinds and the dates, then the occasion's code, the other kind and the
    // comment when not empty; nothing for a row the facade does not return.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "From:", "To:", "Occasion:" (when set), "Nutrition:", "Other:" and "Comment:" (when set).
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The nutrition module of the frame; qor::Exception for a frame of another module.
TZVNutritionData& NutritionModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterNutritionModule();

} // namespace qor
