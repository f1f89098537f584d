/*
 * Draws the two small pictures that show sorted and unsorted copies. The public functions describe
 * their stacks as left edges with page numbers, Picture prepares the pixmap, and DrawStack paints
 * one stack at a time onto it.
 */
#include "CollatePictures.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <initializer_list>

namespace qor {

namespace {

constexpr QSize kPictureSize(102, 53);
constexpr QSize kSheetSize(20, 30);
constexpr int kFan = 4; // each sheet behind lies this much higher and further right

// One stack, front sheet at (left, 14), numbered front to back.
void DrawStack(QPainter& painter, int left, std::initializer_list<int> numbers)
{
    const int count = int(numbers.size());
    // Runs from back to front, so each white sheet covers all but a strip of the one behind it.
    // With three sheets at left 10, depth 2 is drawn first at (18, 6), then depth 1 at (14, 10),
    // then the front sheet at (10, 14).
    for (int depth = count - 1; depth >= 0; --depth) {
        const QRect sheet(QPoint(left + depth * kFan, 14 - depth * kFan), kSheetSize);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(sheet);
        const int number = *(numbers.begin() + depth);
        painter.drawText(sheet.adjusted(0, 1, -2, 0), Qt::AlignRight | Qt::AlignTop, QString::number(number));
    }
}

QPixmap Picture(std::initializer_list<std::pair<int, std::initializer_list<int>>> stacks)
{
    QPixmap pixmap(kPictureSize);
    // A new QPixmap has undefined contents, so it is filled before anything is painted.
    pixmap.fill(QApplication::palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSize(7);
    painter.setFont(font);
    for (const auto& [left, numbers] : stacks)
        DrawStack(painter, left, numbers);
    return pixmap;
}

} // namespace

QPixmap CollatedPicture()
{
    return Picture({{10, {1, 2, 3}}, {60, {1, 2, 3}}});
}

QPixmap UncollatedPicture()
{
    return Picture({{4, {1, 1}}, {38, {2, 2}}, {72, {3, 3}}});
}

} // namespace qor
