#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qor {

// "Analysis properties": one analysis of a register (new, or by its name, which stays) with its
// links to categories, additional info types and locations, read and written by the dialog on
// the server. A linked category or location the lists no longer offer stays listed and checked.
class TZVEditLabAnalysis : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVEditLabAnalysis(const QString& serverName, const QString& ticket, int catId, const QString& analysis, bool isNew,
                       QWidget* owner = nullptr);

    // Reads the analysis and fills the lists; facade errors pass on.
    void Load();
    // Writes the analysis and then its links; an empty name writes nothing and confirms; an
    // invalid info URL keeps the dialog open. Facade errors pass on.
    void btnOKClick();

    QLineEdit* edtAnalysis = nullptr;
    QPlainTextEdit* MemoDesc = nullptr;
    QLineEdit* edtUnit = nullptr;
    QLineEdit* edtCode = nullptr;
    QLineEdit* edtCost = nullptr;
    QCheckBox* cbResultOnly = nullptr;
    QComboBox* cmbSpecimen = nullptr;
    QListWidget* clbCategory = nullptr;
    QListWidget* clbAddInfo = nullptr;
    QListWidget* clbLocation = nullptr;
    QPlainTextEdit* MemoInfoUrl = nullptr;

private:
    void FillLists();
    void WriteLinks();

    QString m_serverName;
    QString m_ticket;
    int m_catId;
    QString m_analysis;
    bool m_isNew;
    FacadeDataSet m_row;
};

} // namespace qor
