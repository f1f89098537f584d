#pragma once

#include "QorData.h"
#include "ZVDialogForms.h"

#include <cstdint>

class QLabel;
class QShowEvent;

namespace qor {

// "Save register": the chosen file exists; append to it, overwrite it or cancel.
class TFormRegSave : public TZVResizeForm {
    Q_OBJECT
public:
    enum Choice : std::uint8_t { Cancel = 0, Overwrite = 1, Append = 2 };

    explicit TFormRegSave(QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    // Cancel unless Append or Overwrite closed the dialog.
    Choice Result() const { return m_choice; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose(Choice choice);

    QLabel* m_label;
    Choice m_choice = Cancel;
};

// The exchange file the user picks to save to, starting at initialName; empty when cancelled.
// The picker does not ask about an existing file: "Save register" does that.
QString ChooseRegisterFileToSave(const QString& initialName);
// Asks for a file (default name defaultName + ".xml") and writes the document to it; for an
// existing file "Save register" decides between overwriting and appending. Cancelling writes
// nothing. Write errors reach the caller.
void SaveQorDataToFile(TXMLQorData document, const QString& defaultName);
// Writes the document to the chosen file; an existing one is overwritten, appended to or left
// alone as "Save register" decides. The full name of the file written; empty when none was.
QString SaveQorDataToChosenFile(TXMLQorData document, const QString& chosenName);

} // namespace qor
