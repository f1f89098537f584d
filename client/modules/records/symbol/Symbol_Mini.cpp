/*
 * Shows the newest symbols as a grid of pictures with names. LoadData works out the grid from the
 * panel's current size, fetches the rows, throws away the old labels and places new ones;
 * TSymbolMiniGrid does the arithmetic for their positions. A row beyond the grid's capacity is not
 * drawn but turns into the "more..." label.
 */
#include "Symbol_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "SymbolFacade.h"
#include "Symbol_Data.h"
#include "ZVParty.h"

#include <QLabel>
#include <QPixmap>

namespace qor {

namespace {
constexpr int kWidthReserve = 5;
constexpr int kHeightReserve = 10;
constexpr int kPictureTop = 10;
constexpr int kPictureLeft = 20;
constexpr int kLabelTop = 50;
constexpr int kMoreLeft = 2;
constexpr int kMoreBottom = 14;
} // namespace

// Whole cells only, never below zero. The default 300 by 100 gives (300 - 5) / 73 = 4 columns and
// (100 - 10) / 70 = 1 row, so four symbols.
TSymbolMiniGrid TSymbolMiniGrid::Of(QSize size)
{
    return {qMax(0, (size.width() - kWidthReserve) / TfrmSymbolMini::kCellWidth),
            qMax(0, (size.height() - kHeightReserve) / TfrmSymbolMini::kCellHeight)};
}

// Offset from the label: 20 to the right and 40 up. With four columns, index 5 has its label at
// (73, 120) and its picture at (93, 80).
QPoint TSymbolMiniGrid::PictureAt(int index) const
{
    return LabelAt(index) + QPoint(kPictureLeft, kPictureTop - kLabelTop);
}

// Fills row by row from the left. Columns must not be zero, which LoadData ensures by its capacity
// test.
QPoint TSymbolMiniGrid::LabelAt(int index) const
{
    return {(index % columns) * TfrmSymbolMini::kCellWidth, (index / columns) * TfrmSymbolMini::kCellHeight + kLabelTop};
}

TfrmSymbolMini::TfrmSymbolMini(QWidget* owner, TZVBusDispatcher& bus) : TZVDataRowMiniFrame(owner, bus)
{
    SetCaption(tr("Symbols"));
    SetModuleId(TModuleID::miSymbol);
    SetEnabledMark(true);
    resize(401, 96);
}

QString TfrmSymbolMini::GetNewCaption() const
{
    return tr("symbol");
}

void TfrmSymbolMini::LoadData()
{
    const TSymbolMiniGrid grid = TSymbolMiniGrid::Of(size());
    if (grid.Capacity() == 0 || !Party())
        return;
    const std::unique_ptr<DataSet> rows = SymbolModuleOf(*this).LatestSymbols(grid.Capacity() + 1);
    rows->SetSort(QStringLiteral("DataDate DESC"));
    // Cleared after the fetch, so a facade error leaves the old symbols in place. Direct children
    // are enough, since deleting a widget deletes its descendants; a recursive list would hold
    // pointers already freed.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        delete *child;
    int placed = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // With room for four and five rows fetched, the fifth pass arrives here with placed at 4,
        // adds "more..." as "labela5" and stops.
        if (placed == grid.Capacity()) {
            AddMoreLabel(placed + 1);
            break;
        }
        AddSymbol(placed, grid, *rows);
        ++placed;
    }
}

void TfrmSymbolMini::AddSymbol(int index, const TSymbolMiniGrid& grid, const DataSet& row)
{
    const QString name = row.FieldByName(SymbolFacade::Fields::kName).AsString().trimmed();
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("labela%1").arg(index + 1));
    // Measured with the label's own font. A shortened name is left-aligned so its beginning shows,
    // and the tooltip keeps it in full.
    const bool tooWide = label->fontMetrics().horizontalAdvance(name) >= kLabelWidth;
    label->setText(tooWide ? label->fontMetrics().elidedText(name, Qt::ElideRight, kLabelWidth) : name);
    label->setAlignment(tooWide ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    label->setToolTip(name);
    label->setGeometry(QRect(grid.LabelAt(index), QSize(kLabelWidth, kLabelHeight)));
    // Needed because Qt does not show a child by itself when it is added to a parent already
    // visible.
    label->show();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("image%1").arg(index + 1));
    picture->setPixmap(QPixmap::fromImage(SymbolImage(row)));
    picture->setGeometry(QRect(grid.PictureAt(index), QSize(SymbolFacade::kPictureSize, SymbolFacade::kPictureSize)));
    picture->show();
}

void TfrmSymbolMini::AddMoreLabel(int number)
{
    auto* more = new QLabel(tr("more..."), this);
    more->setObjectName(QStringLiteral("labela%1").arg(number));
    more->adjustSize();
    more->setGeometry(kMoreLeft, height() - kMoreBottom, more->width(), kLabelHeight);
    more->show();
}

} // namespace qor
