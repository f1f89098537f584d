#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TZVTreeList;

// The server's plug-in reports, one row each (name, description, hidden id); opening a row
// starts its report frame. With the debug start list a last row opens an empty report frame
// that loads a library from a file.
class TfrmReportPluginOverView : public TZVToolFrame {
    Q_OBJECT

public:
    enum Column { colName, colDescription, colPluginReportID };

    explicit TfrmReportPluginOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Fills the list; a facade error is shown and closes the frame.
    void InitializeFrame() override;
    void RefreshData() override;
    // Nothing of its own: the frame offers printing only to the container.
    void Print() override {}

    TZVTreeList& TreeList() const { return *m_list; }

    // A description as one line: CR becomes a blank, LF goes.
    static QString OneLine(const QString& description);

private:
    void FillList();
    void OpenSelected();

    TZVTreeList* m_list;
    QToolButton* m_btnView;
};

// Installs the frame's maker for the module; true.
bool RegisterReportPluginOverView();

} // namespace qor
