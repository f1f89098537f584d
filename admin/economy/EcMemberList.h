#pragma once

#include "ZVAddItems.h"

#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace qor {

// The ordered members of an economy record in a grid of names, with "&Add" and a remove button,
// optionally up and down buttons and a check box column edited in place.
class TEcMemberList : public QWidget {
    Q_OBJECT

public:
    struct Options {
        QString name;          // prefix of the controls' names
        QString removeCaption; // "&Remove", "&Delete"
        bool withMove = false;
        QString checkCaption; // empty: no check box column
    };
    TEcMemberList(const Options& options, QWidget* parent);

    void Append(int id, const QString& name, bool checked = false);
    QList<int> Ids() const;
    QList<int> CheckedIds() const;
    TNamedIds Members() const;
    // The current row one place up or down; nothing at the top or bottom.
    void Move(bool up);
    // The picker of the candidates that are no members yet, in their order; the chosen ones are
    // appended, unchecked.
    void Pick(const TNamedIds& candidates, const QString& caption, const QString& label);

    QTreeWidget* Grid = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* BitBtnUp = nullptr;
    QPushButton* BitBtnDown = nullptr;

signals:
    void AddRequested();

private:
    bool m_withCheck;
};

} // namespace qor
