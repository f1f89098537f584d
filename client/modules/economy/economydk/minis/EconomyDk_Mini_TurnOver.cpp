/*
 * Shows placeholder turnover figures of one agreement for this month and the two before it. A
 * hidden combo box holds the user's agreements and the current choice; the button opens a menu
 * copied from it, picking an item changes the box's index, and that change runs Fill. The base
 * class runs Fill too, on loading and refreshing.
 */
#include "EconomyDk_Mini_TurnOver.h"

#include "Clock.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk_Data.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QMenu>
#include <QToolButton>

namespace qor::economydk {

namespace {

constexpr int kButtonLeft = 71;
constexpr int kButtonSize = 16;
constexpr int kFigureRows = 5;
constexpr int kSeparatorRow = 4;
constexpr int kTotalRow = 5;
constexpr int kMonthColumns = 3;

// The empty fourth label keeps the place of the separator row, so that row - 1 finds the right
// text for the total.
const char* const kRowLabels[kFigureRows] = {QT_TRANSLATE_NOOP("TfrmEconomyDkMiniTurnOver", "Reimbursement"),
                                             QT_TRANSLATE_NOOP("TfrmEconomyDkMiniTurnOver", "Patient fee"),
                                             QT_TRANSLATE_NOOP("TfrmEconomyDkMiniTurnOver", "Uncomplete in all"), "",
                                             QT_TRANSLATE_NOOP("TfrmEconomyDkMiniTurnOver", "Total turnover")};

// The placeholder figure of a row (1 to 3) in a month column for the agreement's position.
int PlaceholderFigure(int row, int agreementIndex, int column)
{
    // The row must be 1 to 3, as it indexes the offsets. For the first agreement in the current
    // month's column the figures are 6, 3 and 2, which FillFigures adds up to 11.
    static constexpr int kRowOffsets[] = {5, 2, 1};
    return agreementIndex + column + kRowOffsets[row - 1];
}

QString WholeMoney(int units)
{
    return QLocale().toCurrencyString(double(units));
}

} // namespace

TfrmEconomyDkMiniTurnOver::TfrmEconomyDkMiniTurnOver(TZVEconomyDkData& module, QWidget* owner)
    : TEconomyDkMini(module, tr("TurnOver (TEST DATA)"), owner), cbxAgreement(new TDataSetCombo(this)),
      btnAgreement(new QToolButton(this)), ppmAgreements(new QMenu(this))
{
    cbxAgreement->setObjectName(QStringLiteral("cbxAgreement"));
    cbxAgreement->setProperty("Tag", -1);
    cbxAgreement->hide();
    btnAgreement->setObjectName(QStringLiteral("btnAgreement"));
    // The button is not in the layout, so it needs a fixed place, and raise keeps it above the
    // grid it overlaps.
    btnAgreement->setGeometry(kButtonLeft, 0, kButtonSize, kButtonSize);
    btnAgreement->setArrowType(Qt::DownArrow);
    btnAgreement->raise();
    ppmAgreements->setObjectName(QStringLiteral("ppmAgreements"));
    connect(btnAgreement, &QToolButton::clicked, this, &TfrmEconomyDkMiniTurnOver::btnAgreementClick);
    connect(cbxAgreement, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
}

void TfrmEconomyDkMiniTurnOver::Fill()
{
    // Filling the box can change its index, which would call Fill again from inside itself.
    const QSignalBlocker quiet(cbxAgreement);
    StartFill(tr("TurnOver (TEST DATA)"), kColumnWidths);
    for (int column = 1; column <= kMonthColumns; ++column)
        Grid().GetCol(column).Alignment = TColAlignment::Right;
    // Filled only while empty, so a refresh keeps the chosen agreement.
    if (cbxAgreement->count() == 0 && Party())
        Module().FillUserAgreementBox(*cbxAgreement, Party());
    if (Grid().RowCount() >= 2)
        FillMonthNames();
    if (cbxAgreement->currentIndex() >= 0)
        FillFigures();
    Grid().Repaint();
    Grid().SetRowCount(RowCounter() + 1);
    setFocus();
}

void TfrmEconomyDkMiniTurnOver::FillMonthNames()
{
    const QDate today = Now().date();
    // Column 1 is the current month and column 3 two months back; in January they are January,
    // December and November.
    for (int column = 1; column <= kMonthColumns; ++column)
        Grid().GetCell(column, 0).SetText(
            QLocale().standaloneMonthName(today.addMonths(1 - column).month(), QLocale::ShortFormat));
}

void TfrmEconomyDkMiniTurnOver::FillFigures()
{
    TZVCell& name = Grid().GetCell(0, 0);
    name.SetText(cbxAgreement->currentText());
    name.GetFont().setBold(true);
    const int agreementIndex = cbxAgreement->currentIndex();
    for (int column = 0; column <= kMonthColumns; ++column) {
        // Each column goes through the same rows, so the counter starts over; what the last column
        // leaves is what Fill sizes the grid by. With room for all five rows it ends at 5, and the
        // grid gets 6.
        ResetRowCounter();
        int total = 0;
        for (int row = 1; row <= kFigureRows && NextRow(); ++row) {
            TZVCell& cell = Grid().GetCell(column, row);
            if (column == 0) {
                cell.SetText(tr(kRowLabels[row - 1]));
            } else if (row == kSeparatorRow) {
                cell.SetText(QStringLiteral("---------------------------------------------------"));
            } else if (row == kTotalRow) {
                cell.SetText(WholeMoney(total));
            } else {
                const int figure = PlaceholderFigure(row, agreementIndex, column);
                total += figure;
                cell.SetText(WholeMoney(figure));
            }
        }
    }
}

void TfrmEconomyDkMiniTurnOver::FillAgreementMenu()
{
    ppmAgreements->clear();
    for (int index = 0; index < cbxAgreement->count(); ++index) {
        QAction* item = ppmAgreements->addAction(cbxAgreement->itemText(index));
        // The index stays valid because the menu is built anew from the box at each click.
        // Choosing the current agreement again changes no index and so fills nothing.
        connect(item, &QAction::triggered, this, [this, index] { cbxAgreement->setCurrentIndex(index); });
    }
}

void TfrmEconomyDkMiniTurnOver::btnAgreementClick()
{
    FillAgreementMenu();
    ppmAgreements->popup(btnAgreement->mapToGlobal(QPoint(btnAgreement->width(), btnAgreement->height())), nullptr);
}

} // namespace qor::economydk
