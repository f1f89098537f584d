#pragma once

#include "FacadeOp.h"
#include "QorAdminUtils.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace qor {

class DataSet;
class TFormEditCodeSys;

// What a "Code systems" node asks of the server: its settings row and the code systems of the
// users and of the units (TermID, TermName).
class ICodeSysFacade {
public:
    virtual ~ICodeSysFacade() = default;

    virtual FacadeDataSet GetSettings() = 0;
    virtual void UpdateSettings(DataSet& settings) = 0;
    virtual FacadeDataSet GetUserCodeSystems() = 0;
    virtual FacadeDataSet GetUnitCodeSystems() = 0;
};

// A setting kind: its caption and the settings field that stores it.
struct TListItem {
    QString Caption;
    QString FieldName;
};

// A kind's row: the kind's index and the chosen code system (-1 for none).
class TCodeSysItem : public TZVResultItem {
public:
    TCodeSysItem(TResultItems& collection, int kindIndex, const QString& caption);

    int KindIndex() const { return m_kindIndex; }
    int TermID() const { return m_termId; }
    void SetCodeSystem(int termId, const QString& name);

private:
    int m_kindIndex;
    int m_termId = -1;
};

// The name of the code system of the id among the (TermID, TermName) rows; empty when none.
QString CodeSystemName(DataSet& codeSystems, int termId);
// Edits the first row of the rows, or appends one when there is none.
void EditOrAppendFirstRow(DataSet& rows);

// What the "Code systems" nodes share: the caption, the folder images, the columns "Name" and
// "Code system", and a double click on a row running edit.
void SetUpCodeSysNode(TZVScopeItem& node, std::function<void(TCodeSysItem&)> edit);
// A row per field in order, showing the code system its field names when the settings hold one
// row; the id is looked up in the lists in order, a later list winning. An id in no list shows
// none.
void AddCodeSysRows(TZVScopeItem& node, const QList<TListItem>& fields, DataSet& settings, const QList<DataSet*>& codeSystems);
// The id (-1: none) in the field of the first settings row, appended when there is none; posted.
void WriteCodeSystemChoice(DataSet& settings, const QString& fieldName, int termId);

// Makes the picker in which a row's code system is chosen, given the row's caption.
using TCodeSysPickerFactory = std::function<std::unique_ptr<TFormEditCodeSys>(QWidget* owner, const QString& rowCaption)>;

// "Code systems": which user or unit code system each settings field names, chosen in the
// code-system picker; the facade lives as long as the node.
class TCodeSys : public TZVScopeItem {
public:
    TCodeSys(TScopeItems& collection, std::shared_ptr<ICodeSysFacade> facade);

    void AddCodeSysField(const QString& caption, const QString& fieldName);
    // The rows are edited in this picker instead of the plain "Code system".
    void SetPicker(TCodeSysPickerFactory newPicker) { m_newPicker = std::move(newPicker); }
    void Populate() override;
    // The picker on the row; OK shows the choice at once and stores it. Failures are shown.
    void EditCodeSysRow(TCodeSysItem& item);

private:
    QList<TListItem> m_fields;
    std::shared_ptr<ICodeSysFacade> m_facade;
    TCodeSysPickerFactory m_newPicker;
};

} // namespace qor
