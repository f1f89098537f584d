#pragma once

#include "ZVDataRowModule.h"

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

// The child development module: check-ups at nine fixed ages ("4 veckor" to "5-6 år"), each a
// journal row of the ChildDevelopment facade with its examination type, its examination
// document and a comment; its frames by command, the previews and the journal line.
class TZVChildDevelopData : public TZVdaModuleOf<TZVChildDevelopData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miChildDevelop;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 13;

    // Caption "Child development".
    explicit TZVChildDevelopData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The examinations through the facade, in the party's session.
    // The newest version of the examination; empty for no such row.
    std::unique_ptr<DataSet> GetExamination(int dataRowId) const;
    // That version; empty when there is none.
    std::unique_ptr<DataSet> GetExaminationVersion(int dataRowId, int version) const;
    // Every examination of the party's patient in the party's journal type.
    std::unique_ptr<DataSet> GetExaminations() const;
    // A new examination's recordset with one posted row holding the party's patient and journal
    // type and the frame data's unit; nothing is stored.
    std::unique_ptr<DataSet> NewExamination();
    // Stores the new, changed and deleted examinations of the recordset.
    void SaveExamination(DataSet& rows) const;
    void SignExamination(int dataRowId, int version) const;

    // "4 veckor" to "5-6 år" for 1 to 9, else empty.
    static QString GetExamTypeName(int examType);
    // "Grovmotorik" to "R/U" for 1 to 8, else empty.
    static QString GetGroupCaption(int group);

    // The preview of one grid cell of the examination table: the header of the examination's
    // newest version, then the rows whose values are given, each "caption:" and value; the
    // second row is always written.
    struct TCellPreviewRow {
        QString caption;
        QString value;
    };
    void ShowCellPreview(TfrmDataRowPreViewRich& preview, int dataRowId, const std::array<TCellPreviewRow, 4>& rows);

    // One record per item of the examinations (ChildDevelop_Print.h): "ChildDevelop_Card1" answers
    // the print's result, "ChildDevelop_List1" prints a list and answers true whatever the dialog
    // did.
    bool PrintExaminations(const QString& reportName, DataSet& examinations, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;

    // The module's menu with its items under Create and View.
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The type name as a title and the comment on one line, then the examination's table; struck
    // out when deleted. Nothing unless the facade gives exactly one row.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // "Undersökning:" with the type name, "Kommentar:" (also when empty), then the table.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The child development module of the frame; qor::Exception for a frame of another module.
TZVChildDevelopData& ChildDevelopModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterChildDevelopModule();

} // namespace qor
