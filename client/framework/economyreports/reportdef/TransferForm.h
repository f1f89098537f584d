#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QGridLayout;
class QListWidget;

namespace qor {

// A picker of two lists: the entries to choose from and the chosen ones, with ">", "<" and the
// button that empties the chosen list between them, and "OK" and "Cancel" below. A double click
// in either list does what its button does.
class TTransferForm : public TZVStoredPosForm {
    Q_OBJECT

public:
    struct TCaptions {
        QString form; // the object name
        QString window;
        QString available; // the label of the entries to choose from
        QString selected;
        QString deleteAll; // "Delete all" or "&Delete all"
    };
    struct TActions {
        std::function<void()> add;
        std::function<void()> remove;
        std::function<void()> deleteAll;
    };

protected:
    // head, when given, stands above the available list.
    TTransferForm(QWidget* owner, const TCaptions& captions, QWidget* head = nullptr);
    void SetActions(const TActions& actions);
    QListWidget& Available() const { return *m_available; }
    QListWidget& Selected() const { return *m_selected; }

private:
    QListWidget* m_available;
    QListWidget* m_selected;
    TActions m_actions;
};

} // namespace qor
