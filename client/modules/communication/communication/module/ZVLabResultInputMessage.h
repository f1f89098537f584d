#pragma once

#include "ZVMessageFrame.h"

class QLabel;
class QListWidget;

namespace qor {

// "Lab report": the input frame of a "QorLabResult" message. The body is checked first (its
// reasons stand in lbxError); a valid result is filed through the lab module's result store
// (LabResultInput.h) with its specimens, analyses, medications, copy-to receivers and sender,
// linked to the lab order its YourRef names when that order is in the chosen casebook.
class TZVLabResultInputMessage : public TZVMessageFrame {
    Q_OBJECT

public:
    explicit TZVLabResultInputMessage(QWidget* owner = nullptr);

    void Prepare() override;
    void UpdateView() override;
    bool FindReferencedRow() override;
    // -1 and nothing written for an invalid message or without a result store.
    int Import() override;

    QListWidget* Errors() const { return m_errors; }
    int OrderDataRowID() const { return m_orderDataRowId; }

private:
    bool Validate();

    QLabel* m_picture;
    QListWidget* m_errors;
    int m_orderDataRowId = -1;
    int m_refReferredBy = -1;
};

} // namespace qor
