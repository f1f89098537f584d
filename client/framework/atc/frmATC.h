#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <optional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace qor {

class TAtcGridModel;
class TZVTreeList;
class TZVTreeListRow;

// The ATC code dialog: one code of the register with its description, picked from the register
// as a tree loaded level by level ("ATC &register") or from a grid over the whole register narrowed
// by a code prefix and a description fragment ("&Search"). Callers set the server name and the
// ticket, call ShowModal and, on OK, read GetAtcCode and GetDescription. Facade errors pass to
// the caller.
class TfrmATC : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17;
    // Rows of the tree at a depth below this are offered an expand button before their level
    // is read (top level = 0).
    static constexpr int kExpandableDepth = 6;

    explicit TfrmATC(QWidget* owner = nullptr);

    void SetServerName(const QString& serverName) { m_session.serverName = serverName; }
    void SetSessionTicket(const QString& ticket) { m_session.ticket = ticket; }

    // Loads the register (FormShow) and shows the dialog modally; QDialog::Accepted only when a
    // code was chosen.
    int ShowModal();
    // Fills the tree's top level and the search grid, shows the search page with the focus in the
    // code box. ShowModal calls it; facade errors pass out.
    void FormShow();

    // The chosen code and description, trimmed; empty until OK is accepted.
    const QString& GetAtcCode() const { return m_chosenCode; }
    const QString& GetDescription() const { return m_chosenDescription; }

private:
    QWidget* CreateSearchPage();
    QWidget* CreateTreePage();
    void FillTopLevel();
    void AddTreeRow(TZVTreeListRow* parent, const QString& code, const QString& description);
    // Loads the row's level once; a level without codes takes the row's expand button away.
    void ZVTreeList1SubTreeListExpanding(TZVTreeListRow& row, bool& allow);
    void edtDescChange();
    void PageChanged();
    void btnOKClick();
    bool SearchPageActive() const;
    void UpdateSearchOK();

    FacadeSession m_session;
    QString m_chosenCode;
    QString m_chosenDescription;
    QTabWidget* m_pages;
    QWidget* m_searchPage = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_description = nullptr;
    QTableView* m_grid = nullptr;
    TAtcGridModel* m_register;
    TZVTreeList* m_tree = nullptr;
    QPushButton* m_ok;
};

// A code and its description as the dialog gives them.
struct TAtcChoice {
    QString code;
    QString description;
};

// Runs the dialog on the session's server; none when the user cancelled. Facade errors pass out.
std::optional<TAtcChoice> ChooseAtcCode(QWidget* owner, const FacadeSession& session);

} // namespace qor
