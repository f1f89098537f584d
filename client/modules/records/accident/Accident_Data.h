#pragma once

#include "AccidentFacade.h"
#include "ZVDataRowModule.h"

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kAccidentCardReport = QStringLiteral("Accident_Card1");
inline const QString kAccidentListReport = QStringLiteral("Accident_List1");

// The accident module: a casebook's accidents with their event, scene, circumstance and body
// parts (the Accident facade), its frames by command, the preview and journal lines of an
// accident and its printouts.
class TZVAccidentData : public TZVdaModuleOf<TZVAccidentData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miAccident;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 2;

    // Caption "Accident".
    explicit TZVAccidentData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVAccidentData() override;

    // An accident's newest version (-1) or that version: its row and body parts.
    AccidentFacade::AccidentRecord Accident(int dataRowID, int version = -1) const;
    // The body parts' names joined by "," without blanks.
    static QString BodyPartNames(DataSet& bodyParts);
    // The list form's BodyPartText without the separator that ends it.
    static QString ListedBodyParts(const DataSet& listRow);

    // Prints the source's accidents, each with its body parts. "Accident_Card1" answers the
    // print's result (the last chosen printout is kept for the following cards), any other name
    // true.
    bool PrintAccidents(const QString& reportName, bool directPrint, DataSet& source);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // The date of accident, event, body parts (of the row's version), scene, circumstance and
    // comment.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The accident module of the frame; qor::Exception for a frame of another module.
TZVAccidentData& AccidentModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterAccidentModule();

} // namespace qor
