/*
 * Presents the owner's rows to a list view under one role. show() changes the row count through
 * Qt's insert and remove notifications, then signals that the kept rows changed.
 */
#include "catalog/view/AstroListModel.h"

#include <algorithm>

namespace Telk {

AstroListModel::AstroListModel(QObject* parent) : QAbstractListModel(parent) {}

void AstroListModel::show(int count, RowAt rowAt)
{
    // A negative count or an empty reader gives zero rows, so rowAt_ is always set while count_ >
    // 0.
    if (count < 0 || !rowAt)
        count = 0;
    const int before = count_;
    if (count < before) {
        // Shrinking from 10 to 4 removes rows 4 to 9. The count changes between begin and end, as
        // Qt requires.
        beginRemoveRows(QModelIndex(), count, before - 1);
        count_ = count;
        rowAt_ = std::move(rowAt);
        endRemoveRows();
    } else if (count > before) {
        beginInsertRows(QModelIndex(), before, count - 1);
        count_ = count;
        rowAt_ = std::move(rowAt);
        endInsertRows();
    } else {
        rowAt_ = std::move(rowAt);
    }
    // Rows both the old and the new set have are refreshed, e.g. 0 to 3 in either case. clear()
    // refreshes none.
    const int common = std::min(before, count);
    if (common > 0)
        emit dataChanged(index(0), index(common - 1), {kRowRole});
}

void AstroListModel::clear() { show(0, nullptr); }

int AstroListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant AstroListModel::data(const QModelIndex& index, int role) const
{
    if (role != kRowRole || index.parent().isValid() || index.row() < 0 || index.row() >= count_)
        return {};
    return QVariant::fromValue(rowAt_(index.row()));
}

QHash<int, QByteArray> AstroListModel::roleNames() const { return {{kRowRole, "modelData"}}; }

}  // namespace Telk
