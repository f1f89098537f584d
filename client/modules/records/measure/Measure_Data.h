#pragma once

#include "ZVDataRowModule.h"

#include <QList>

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kMeasureCardReport = QStringLiteral("Measure_Card1");
inline const QString kMeasureListReport = QStringLiteral("Measure_List1");

// The measure module: the procedures carried out in a casebook (the Measure facade: data rows and
// the measure lists they are picked from), its frames by command, the preview and journal lines
// of a procedure, its printouts and the rows to repeat in the next new procedure.
class TZVMeasureData : public TZVdaModuleOf<TZVMeasureData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miMeasure;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook | kContextSettings | kContextMiniPanels;
    static constexpr int kImageIndex = 32;

    // Caption "Procedure".
    explicit TZVMeasureData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVMeasureData() override;

    // A row's DataDate in the short date form, with the time when UseTime.
    static QString DateText(const DataSet& row);
    // A comment on one line: carriage returns dropped, each line feed a blank.
    static QString OneLine(QString text);
    // The measure list's name, trimmed; empty unless exactly one list has the id.
    QString MeasureListName(const QVariant& measureListID) const;

    // "Measure_Card1" answers the print's result (the last chosen printout is kept for the
    // following cards); any other name is a list printout with the date options and answers true.
    bool PrintMeasures(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;

    // The DataRowIDs the next new-procedure frame copies (and then clears).
    QList<int>& RepeatRowIDs() { return m_repeatRowIDs; }

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Code:", "Name:", "Comment:" and "Register:".
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();

    QList<int> m_repeatRowIDs;
};

// The measure module of the frame; qor::Exception for a frame of another module.
TZVMeasureData& MeasureModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterMeasureModule();

} // namespace qor
