#pragma once

#include "ZVDataRowEditFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

class TZVMeasureData;

// Edits the code, name and comment of a procedure's newest version (vsEdit); date, care provider
// and use of time in the note strip. The measure list a procedure was picked from stays. Save and
// Sign (as the session's user, on the version the save makes) close the frame; their failures
// are shown as error messages.
class TfrmMeasureEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 7002;

    explicit TfrmMeasureEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The newest version of the row the parameters name; qor::Exception when there is none.
    // Facade errors pass.
    void InitializeFrame() override;

protected:
    void ShowRow(const DataSet& row) override;
    // A name left empty is refused before anything is sent.
    void StoreRow(DataSet& row) override;
    bool ReportsFailures() const override { return true; }

private:
    TZVMeasureData& Module() const;
    QWidget* BuildEntries();
    void Changed();

    QLineEdit* m_edtMeasureCode;
    QPlainTextEdit* m_memMeasureName;
    QPlainTextEdit* m_memMeasure;
    QLabel* m_lblMesaureListName;
};

} // namespace qor
