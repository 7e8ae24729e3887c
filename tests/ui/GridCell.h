#pragma once

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

// Where a widget sits in its parent's grid: row, column, spans, alignment.
struct GridCell
{
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    Qt::Alignment alignment;

    bool operator==(const GridCell &other) const
    {
        return row == other.row && column == other.column && rowSpan == other.rowSpan
               && columnSpan == other.columnSpan && alignment == other.alignment;
    }
};
Q_DECLARE_METATYPE(GridCell)

inline char *toString(const GridCell &cell)
{
    return qstrdup(QStringLiteral("row %1 col %2 span %3x%4 align 0x%5")
                       .arg(cell.row)
                       .arg(cell.column)
                       .arg(cell.rowSpan)
                       .arg(cell.columnSpan)
                       .arg(int(cell.alignment), 0, 16)
                       .toUtf8()
                       .constData());
}

inline GridCell gridCell(const QWidget *widget)
{
    GridCell cell;
    auto layout = qobject_cast<QGridLayout *>(widget->parentWidget()->layout());
    const int index = layout ? layout->indexOf(widget) : -1;
    if (index < 0)
        return cell;
    layout->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    cell.alignment = layout->itemAt(index)->alignment();
    return cell;
}

inline GridCell cellAt(
    int row, int column, Qt::Alignment alignment, int rowSpan = 1, int columnSpan = 1)
{
    return GridCell{row, column, rowSpan, columnSpan, alignment};
}

// The text a label or button shows; empty for other widgets.
inline QString shownText(const QWidget *widget)
{
    if (auto label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}
