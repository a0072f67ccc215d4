#include "catalog/view/AstroListModel.h"

#include <algorithm>

namespace Telk {

AstroListModel::AstroListModel(QObject* parent) : QAbstractListModel(parent), rows_(std::make_shared<Rows>()) {}

void AstroListModel::show(std::shared_ptr<const Rows> rows, std::vector<int> shown)
{
    if (!rows)
        rows = std::make_shared<Rows>();
    const int size = static_cast<int>(rows->size());
    shown.erase(std::remove_if(shown.begin(), shown.end(), [size](int i) { return i < 0 || i >= size; }),
                shown.end());

    const int before = rowCount();
    const int after = static_cast<int>(shown.size());
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        rows_ = std::move(rows);
        shown_ = std::move(shown);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        rows_ = std::move(rows);
        shown_ = std::move(shown);
        endInsertRows();
    } else {
        rows_ = std::move(rows);
        shown_ = std::move(shown);
    }
    const int common = std::min(before, after);
    if (common > 0)
        emit dataChanged(index(0), index(common - 1), {kRowRole});
}

void AstroListModel::clear() { show(nullptr, {}); }

int AstroListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant AstroListModel::data(const QModelIndex& index, int role) const
{
    if (role != kRowRole || index.parent().isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    return QVariant::fromValue(at(index.row()));
}

QHash<int, QByteArray> AstroListModel::roleNames() const { return {{kRowRole, "modelData"}}; }

const AstroListUIItem& AstroListModel::at(int i) const { return (*rows_)[static_cast<size_t>(shown_[static_cast<size_t>(i)])]; }

}  // namespace Telk
