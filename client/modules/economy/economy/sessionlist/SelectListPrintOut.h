#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QCheckBox;
class QLabel;

namespace qor {

// "Select print out": to the printer, to an Excel file and to a standard text file, the files
// chosen when their boxes are ticked.
class TFormSelectPrintOutOption final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormSelectPrintOutOption(QWidget* owner = nullptr);

    QCheckBox& ToPrinter() const { return *m_toPrinter; }
    QCheckBox& ToExcel() const { return *m_toExcel; }
    QCheckBox& ToText() const { return *m_toText; }
    // The chosen files; empty while the box is not ticked.
    QString ExcelFileName() const;
    QString TextFileName() const;

private:
    // Asks for the file of a ticked box; a cancelled choice unticks it.
    void ChooseFile(QCheckBox& box, QLabel& label, const QString& suffix, const QString& filter);

    QCheckBox* m_toPrinter;
    QCheckBox* m_toExcel;
    QCheckBox* m_toText;
    QLabel* m_excelFile;
    QLabel* m_textFile;
};

// The exports of a print: each file written when its box was ticked.
struct TPrintOutExports {
    std::function<void(const QString& fileName)> toExcel;
    std::function<void(const QString& fileName)> toText;
};

// Shows "Select print out"; on OK writes the chosen files and answers whether to print. Cancel
// writes nothing and answers false.
bool ChoosePrintOutput(QWidget* owner, const TPrintOutExports& exports);

} // namespace qor
