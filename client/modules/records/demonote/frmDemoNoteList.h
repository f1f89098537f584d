#pragma once

#include "ZVFrame.h"

class QTreeWidget;

namespace qor {

// The demo notes of the party's casebook (lstNotes: note, value, version; the row id in the
// first column's user data). A double click opens the note in the editor.
class TfrmDemoNoteList : public TZVFrame {
    Q_OBJECT

public:
    explicit TfrmDemoNoteList(QWidget* owner = nullptr);

    // Then loads the notes. Facade errors pass out.
    void BindToModule(const TModuleFrameBinding& binding) override;
    void RefreshData() override;

private:
    void OpenNote(int dataRowId);

    QTreeWidget* m_lstNotes;
};

} // namespace qor
