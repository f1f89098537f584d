#pragma once

#include "ZVMiniFrame.h"

class QPainter;
class QRect;

namespace qor {

class DataSet;
class TZVMiniColorGrid;

// The lab panel of a casebook overview page, in one of two variants chosen by its parameter:
// "1" the recent lab events (orders sent, results received), "2" the recent result lines. It asks
// for one line more than fits, so the last visible line can say "more...". Activating it opens
// the order or result overview; its new item is a lab order or a lab result.
class TfrmLabMini : public TZVMiniFrame {
    Q_OBJECT

public:
    static inline const QString kEventsVariant = QStringLiteral("1");
    static inline const QString kResultsVariant = QStringLiteral("2");

    explicit TfrmLabMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void RefreshData() override;
    void OpenOverview() override;
    void NewItem() override;
    QString GetNewCaption() const override;

    void LoadGrid();
    TZVMiniColorGrid* Grid() const { return m_grid; }
    // The image the mark column shows in the row (urgent in the events, electronic in the
    // results); -1 without a mark, beyond the visible lines and on the "more..." line.
    int MarkImage(int row) const;

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    // The variant as a number; 0 for another text.
    int Variant() const;
    // The events variant works on results when the setting says so; the results variant always.
    bool OnResults() const;
    void RunLabCommand(TModuleCommand kind, TViewState viewState);
    void FillEvents(DataSet& events, int maxRows);
    void FillResults(DataSet& results, int maxRows);
    // The frame draws the mark column itself.
    void DrawMark(QPainter& painter, int row, const QRect& rect) const;

    TZVMiniColorGrid* m_grid;
    bool m_miniToOrder = true;
};

// Installs the panel as the lab module's casebook mini panel; true once done.
bool RegisterLabMiniFrames();

} // namespace qor
