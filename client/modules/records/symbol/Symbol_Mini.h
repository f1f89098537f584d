#pragma once

#include "ZVDataRowMiniFrame.h"

#include <QSize>

namespace qor {

// How many symbol cells of 73 by 70 pixels a mini panel holds, after 5 pixels of its width and
// 10 of its height.
struct TSymbolMiniGrid {
    int columns = 0;
    int rows = 0;

    static TSymbolMiniGrid Of(QSize size);
    int Capacity() const { return columns * rows; }
    // The picture's and the label's place in the cell of the symbol at that index.
    QPoint PictureAt(int index) const;
    QPoint LabelAt(int index) const;
};

// The casebook's newest symbols on its overview page: a grid of pictures with their names, as
// many as fit, then "more..." when the patient has further ones. The facade is asked for one
// symbol more than fit; a panel too small for one cell keeps what it shows and asks nothing.
class TfrmSymbolMini : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};
    static constexpr int kCellWidth = 73;
    static constexpr int kCellHeight = 70;
    static constexpr int kLabelWidth = 70;
    static constexpr int kLabelHeight = 13;

    explicit TfrmSymbolMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
    QString GetNewCaption() const override;

private:
    void AddSymbol(int number, const TSymbolMiniGrid& grid, const class DataSet& row);
    void AddMoreLabel(int number);
};

} // namespace qor
