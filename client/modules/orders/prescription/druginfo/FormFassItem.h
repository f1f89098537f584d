#pragma once

#include "SilRecords.h"
#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

// Picks one of several product texts of a drug: one line per text, its trade name and
// manufacturer.
class TZVFormFassItem : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1012;

    TZVFormFassItem(const QStringList& items, int helpContext = kHelpContext, QWidget* owner = nullptr);

    // The selected line; -1 when none is selected.
    int SelectedIndex() const;

private:
    void Select();

    QListWidget* m_list;
};

// The line of a text in the dialog.
QString FassItemText(const QString& tradeName, const QString& companyName);
// The index of the line selected when the dialog closes (the first unless the user picks
// another); -1 when none is selected.
int ChooseFassItem(const QStringList& items, int helpContext, QWidget* owner);
int ChooseFassText(const QList<sil::FassText>& texts, QWidget* owner);

} // namespace qor
