#pragma once

#include "RegisterDialogs.h"
#include "ZVAddItems.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace qor {

// The name and code of a specimen or a location; the caller gives the caption and reads the
// texts after OK. Checks nothing.
class TZVEditLabSpecimen : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditLabSpecimen(QWidget* owner = nullptr);

    QLineEdit* edtName = nullptr;
    QLineEdit* edtCode = nullptr;
};

// "Group properties": the register dialog with the group's "Order group" and "Result group".
class TZVEditLabGroupName : public TZVEditRegName {
    Q_OBJECT
public:
    explicit TZVEditLabGroupName(QWidget* owner = nullptr);

    void LoadRow(const DataSet& group);
    void StoreRow(DataSet& group) const;

    QCheckBox* DBCheckBoxOrderGroup = nullptr;
    QCheckBox* DBCheckBoxResultGroup = nullptr;
};

// "Additional info types": one type of a register (a new one for id -1), read and written by
// the dialog itself on the server. The limits show for "Value" only, the items for
// "Alternative" only; hidden texts are written too. OK stays open without a name, without a
// type, or for "Alternative" without items.
class TZVEditLabAddInfoType : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVEditLabAddInfoType(const QString& serverName, const QString& ticket, int catId, int infoTypeId, QWidget* owner = nullptr);

    // Reads an existing type; facade errors pass on.
    void Load();
    // The checks, then the write; facade errors pass on.
    void btnOKClick();
    // The index of the chosen type, -1 for none.
    int TypeIndex() const;
    void SetTypeIndex(int index);

    QLineEdit* edtName = nullptr;
    QLineEdit* edtCode = nullptr;
    QButtonGroup* rgType = nullptr;
    QWidget* pnlLimit = nullptr;
    QLineEdit* edtMin = nullptr;
    QLineEdit* edtMax = nullptr;
    QLineEdit* edtUnit = nullptr;
    QWidget* pnlItems = nullptr;
    QPlainTextEdit* memItems = nullptr;

private:
    void ShowPanels();

    QString m_serverName;
    QString m_ticket;
    int m_catId;
    int m_infoTypeId;
};

// "Edit sort order": the groups of a register (mode 1) or the members of a group (mode 2) in
// their order; OK numbers them 1, 2, 3 ... as listed and writes them.
class TZVEditLabGroupSortOrder : public TZVStoredPosForm {
    Q_OBJECT
public:
    enum Mode { GroupsOfRegister = 1, MembersOfGroup = 2 };
    TZVEditLabGroupSortOrder(const QString& serverName, const QString& ticket, Mode mode, int id, QWidget* owner = nullptr);

    // Reads the rows; facade errors pass on.
    void Load();
    void MoveUp();
    void MoveDown();
    void btnOKClick();

    QListWidget* lbItems = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;

private:
    void Move(int step);

    QString m_serverName;
    QString m_ticket;
    Mode m_mode;
    int m_id;
    FacadeDataSet m_rows;
};

// The analyses to add to a group: the candidates whose shown field is not among the present
// rows (case ignored), with "Result only"; OK with none chosen closes as cancelled.
class TZVAddAnaItemList : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVAddAnaItemList(QWidget* owner = nullptr);

    void SetCaption(const QString& text) { setWindowTitle(text); }
    void SetLabel(const QString& text);
    // Fills the list; an error is shown in a plain message box.
    void SetEntries(const QString& field, const FacadeDataSet& candidates, const FacadeDataSet& present);
    void accept() override;
    const TNamedIds& Result() const { return m_result; }

    QLabel* lblItems = nullptr;
    QTreeWidget* tlItems = nullptr;

private:
    TNamedIds m_result;
};

} // namespace qor
