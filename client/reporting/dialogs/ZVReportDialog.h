#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace qor {

// The list of printouts to choose from ("Print"). The result of exec() is mrOk after Print,
// mrYes after Design and mrCancel after Close.
class TZVReportDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    // Called with the definition's id and name when Print is pressed.
    using PrintCallback = std::function<void(int reportDefId, const QString& name)>;

    explicit TZVReportDialog(QWidget* owner = nullptr);

    void AddReport(int reportDefId, const QString& name);
    void SetPrintCallback(PrintCallback callback) { m_print = std::move(callback); }
    void SetDesignVisible(bool visible);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Print();

    QListWidget* m_list;
    QPushButton* m_printButton;
    QPushButton* m_designButton;
    PrintCallback m_print;
};

} // namespace qor
