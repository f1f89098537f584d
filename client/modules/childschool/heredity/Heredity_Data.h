#pragma once

#include "ZVDataRowModule.h"

#include <QStringList>

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kHeredityCardReport = QStringLiteral("Heredity_Card1");
inline const QString kHeredityListReport = QStringLiteral("Heredity_List1");

// The relatives a heredity row names, in the order Mother, Father, Sibling, the other relative's
// text; withBlanks puts a blank before every item but "Mother" (the journal's form).
QStringList HeredityRelatives(const DataSet& row, bool withBlanks = false);
// The relatives joined by ", ", or "Risk" for a risk row (the mini panel's column).
QString HeredityRelativesOrRisk(const DataSet& row);
// The rows in the print layout of dataset "Heredity": the journal-row source fields, then
// Heredity (the term's name), Comment, Mother, Father, Sibling, OtherRelative (who that is) and
// Risk.
std::unique_ptr<DataSet> HeredityPrintRows(DataSet& rows);

// The heredity module: hereditary conditions of a child from the heredity term list, occurring
// in the mother, father, siblings or another relative, or a risk only; its frames by command, the
// preview, the journal lines and the printouts.
class TZVHeredityData : public TZVdaModuleOf<TZVHeredityData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miHeredity;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextCasebook;
    static constexpr int kImageIndex = 26;

    // Caption "Heredity".
    explicit TZVHeredityData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The terms of the heredity term list (TermID, TermName, Active), in list order.
    std::unique_ptr<DataSet> HeredityTerms() const;

    // "Heredity_Card1" answers the print's result, "Heredity_List1" true whatever the dialog did.
    bool PrintHeredity(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // "Heredity" lines: the term with the relatives, the term with "Risk", or the term alone;
    // then the comment when not empty.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Heredity:" with the term and relatives, or "Risk:" with the term; then "Comment:".
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The heredity module of the frame; qor::Exception for a frame of another module.
TZVHeredityData& HeredityModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterHeredityModule();

} // namespace qor
