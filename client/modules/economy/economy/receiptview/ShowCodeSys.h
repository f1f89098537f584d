#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QPlainTextEdit;
class QTreeWidget;

namespace qor {

class DataSet;

// "Codes": the code values stored with an article line or one of its items (rows of
// InformationLevel, CodeSysID, CodeSysName, CodeValue), the current one's value below the list.
class TFormShowCodeSys final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormShowCodeSys(QWidget* owner = nullptr);
    ~TFormShowCodeSys() override;

    // Takes the line's code values into the shown list, each typed by what it belongs to; the
    // number of rows.
    int FillArticleCodes(FacadeDataSet source);
    // Takes an item's code values, each of the type "Item"; the type column and the header are
    // hidden. The number of rows.
    int FillItemCodes(FacadeDataSet source);

    // CodeSysType, CodeSysName, CodeValue of each row shown.
    const DataSet& ShownCodeList() const { return *m_shown; }

private:
    int Fill(FacadeDataSet source, bool items);
    void ShowValue();

    FacadeDataSet m_source;
    std::unique_ptr<DataSet> m_shown;
    QTreeWidget* m_grid = nullptr;
    QPlainTextEdit* m_value = nullptr;
};

// The type of a line's code value by its InformationLevel: 1 "Cash register", 3 "Care liable",
// 4 "Cash register unit", 5 "Article", 6 "Qor Unit", empty otherwise.
QString CodeSysTypeText(int informationLevel);

} // namespace qor
