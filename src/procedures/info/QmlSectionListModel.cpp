#include "procedures/info/QmlSectionListModel.h"

namespace Telk {

int QmlSectionListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has children.
    if (parent.isValid())
        return 0;
    return static_cast<int>(announcedCount_);
}

QVariant QmlSectionListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rowCount() || static_cast<std::size_t>(row) >= rows.size())
        return {};
    const Row& r = rows[static_cast<std::size_t>(row)];
    switch (role) {
    case CategoryRole:
        return QString::fromStdString(r.category);
    case TitleRole:
        return QString::fromStdString(r.title);
    case ValueRole:
        return QString::fromStdString(r.value);
    case FirstItemInSectionRole:
        return row == 0 || rows[static_cast<std::size_t>(row) - 1].category != r.category;
    case Qt::DecorationRole:
    case Qt::SizeHintRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::InitialSortOrderRole:
        // Qt's roles of other types than text: a view must not get a text.
        return {};
    default:
        return QStringLiteral("?");
    }
}

QHash<int, QByteArray> QmlSectionListModel::roleNames() const
{
    return {
        {CategoryRole, "category"},
        {TitleRole, "title"},
        {ValueRole, "value"},
        {FirstItemInSectionRole, "firstItemInSection"},
    };
}

void QmlSectionListModel::notifyChange()
{
    const auto count = static_cast<std::int64_t>(rows.size());
    if (count != announcedCount_) {
        emit layoutAboutToBeChanged();
        announcedCount_ = count;
        // A view's indexes past the new end point at nothing now.
        for (const QModelIndex& old : persistentIndexList()) {
            if (old.row() >= count)
                changePersistentIndex(old, QModelIndex());
        }
        emit layoutChanged();
        return;
    }
    if (count > 0)
        emit dataChanged(index(0), index(static_cast<int>(count) - 1), {});
}

}  // namespace Telk
