#pragma once

#include "PatientAttributesXML.h"
#include "FamilyDoctorIds.h"
#include "PatientCardDialogs.h"
#include "ZVStoredPosForm.h"

#include <QAction>
#include <QList>
#include <QString>

#include <optional>

class QMenu;
class QPushButton;

namespace qor {

class TZVTreeList;
class TZVTreeListRow;

// An entry of the relatives menu: a stored relative (or "[none]") an outside relative can be
// matched with.
class TRelativeMenuItem : public QAction {
    Q_OBJECT

public:
    TRelativeMenuItem(const QString& caption, int relativeId, PatientAttributes::TXMLRelative relative, QObject* parent);

    // -1 for "[none]".
    int RelativeID() const { return m_relativeId; }
    // The stored relative's element in the stored document.
    const PatientAttributes::TXMLRelative& Relatives() const { return m_relative; }

private:
    int m_relativeId;
    PatientAttributes::TXMLRelative m_relative;
};

// "Update Patient data": sets an outside patient attributes document against the patient as
// stored, one row per value, and copies the values the user keeps checked into a document of the
// stored patient when "Update" is pressed. It never writes to the server; on OK the caller loads
// the patient card from StoredDocument(). Differing rows start checked, OK is enabled only after
// "Update" (at once when there is no outside document).
class TRefreshUserData : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The tree's columns; rows address their cells by these numbers.
    enum Column {
        colID = 0,               // the element's path ("Patient/Address/CareOf/"), kept as the row's data
        colRealValuePatient = 1, // stored value as in the document
        colDataType = 2,         // "0" text, "2" yes/no, "3" date
        colType = 3,             // caption
        colImage = 4,            // image 4: the outside value cannot be taken
        colPatientValue = 5,     // stored value as shown
        colColType = 6,          // element group or special element
        colRegisterValue = 7,    // outside value as shown
        colRealValueBefReg = 8,  // outside value as in the document
        colXMLID = 9,            // path with a key where the element repeats
        kColumnCount = 10
    };
    // The image of colImage.
    static constexpr int kNotTakenImage = 4;

    explicit TRefreshUserData(QWidget* owner = nullptr);
    ~TRefreshUserData() override;

    // Before Prepare. None: the outside document is asked from the register when a code number
    // is set, else there is nothing to compare.
    void SetRegisterDocument(std::optional<PatientAttributes::TXMLPatientAttributes> document);
    void SetPatientID(int patientId) { m_patientId = patientId; }
    void SetRegisterCodeNumber(const QString& codeNumber) { m_registerCodeNumber = codeNumber; }

    // The stored patient with the values taken over; the caller's result after OK.
    const PatientAttributes::TXMLPatientAttributes& StoredDocument() const { return m_storedDocument; }
    // "Update" has been pressed.
    bool Updated() const { return m_updated; }

    TZVTreeList& TreeList() const { return *m_treeList; }
    QMenu& PopupMenu1() const { return *m_popupMenu; }
    // "[none]" first, then one per stored relative.
    const QList<TRelativeMenuItem*>& RelativeMenuItems() const { return m_relativeItems; }
    // The element path of a row (colID); empty for group rows.
    static QString RowPath(const TZVTreeListRow& row);
    // The hint shown over the image column of the row; empty for a row without image.
    QString ImageHint(int rowIndex) const;

    // Builds the stored document and, with an outside document, the rows; once. Facade errors
    // pass out. exec() runs it first.
    void Prepare();
    int exec() override;

    // "Update": the checked rows' outside values into StoredDocument, in display order.
    void Update();
    // "Check all" / "Uncheck all". A row whose value cannot be taken is never checked.
    void CheckAll(bool checked);
    // The relatives menu: matches the relative of the focused row (level 2 or deeper) with the
    // item's stored relative; nothing after "Update".
    void MatchRelative(const TRelativeMenuItem& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class RowBuilder;

    void SetUpColumns();
    void BuildStoredDocument();
    void BuildRelativesMenu();
    void BuildRows(const PatientAttributes::TXMLPatientAttributes& outside);
    void RefreshRowStates();
    void RefreshRowState(TZVTreeListRow& row);
    void SetRowChecked(TZVTreeListRow& row, bool checked);
    void TakeValue(TZVTreeListRow& row);
    void WriteValue(TZVTreeListRow& row);
    QString ValueToWrite(const TZVTreeListRow& row) const;
    QString RebuiltName() const;
    void ShowPopupMenu(const QPoint& position);
    TRelativeMenuItem* ItemOfRelative(int relativeId) const;

    PatientAttributes::TXMLPatientAttributes m_storedDocument;
    std::optional<PatientAttributes::TXMLPatientAttributes> m_registerDocument;
    int m_patientId = 0;
    QString m_registerCodeNumber;
    int m_nextNewRelativeID = 0;
    bool m_updated = false;
    bool m_prepared = false;
    TZVTreeList* m_treeList;
    QMenu* m_popupMenu;
    QList<TRelativeMenuItem*> m_relativeItems;
    QPushButton* m_btnOK;
};

// The module's update dialog for the patient card's dialogs: TRefreshUserData over the active
// window.
class TRefreshUserDataDialog final : public PatientUpdateDialog {
public:
    std::optional<PatientAttributes::TXMLPatientAttributes>
    TakeOverValues(const PatientAttributes::TXMLPatientAttributes& document, int patientId) override;
    std::optional<PatientAttributes::TXMLPatientAttributes> TakeOverRegisterValues(int patientId,
                                                                                   const QString& codeNumber) override;

private:
    static std::optional<PatientAttributes::TXMLPatientAttributes> Run(TRefreshUserData& update);
};

} // namespace qor
