#pragma once

#include "ZVStoredPosForm.h"

#include <QList>

class QListWidget;

namespace qor {

class TZVFramesetContainer;

// Asks which of a patient's open casebooks to close ("Close casebook"). The result of exec() is
// mrYes for "Close all", mrNo for "Close selected" and mrCancel for "Cancel", or for "Close
// selected" with nothing checked.
class TfrmVerifyMultiClose : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmVerifyMultiClose(QWidget* owner = nullptr);

    // The patient whose casebooks FillCaseBooks lists.
    void SetPatientID(int patientId) { m_patientId = patientId; }
    // The container whose item starts checked.
    void SetActiveIndex(int activeIndex) { m_activeIndex = activeIndex; }
    // One item per container of the patient, in list order, named after its casebook type; a
    // container with unsaved changes shows the changed-casebook picture.
    void FillCaseBooks(const QList<TZVFramesetContainer*>& containers);
    // The container indexes of the checked items, in list order.
    QList<int> GetSelectedContainers() const;

    void reject() override;

private:
    void CloseSelected();

    QListWidget* m_caseBooks;
    int m_patientId = -1;
    int m_activeIndex = -1;
};

} // namespace qor
