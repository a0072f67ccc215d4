#include "procedures/info/QmlSectionListModel.h"

namespace Telk {

int QmlSectionListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has children.
    if (parent.isValid())
        return 0;
    return static_cast<int>(announced_.size());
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
    // The rows are rebuilt as a whole; only their sections tell which of
    // them a view may keep. A list view counts rows only by insertions,
    // removals and resets (a layout change merely reorders the rows it has),
    // and it takes a row's section when the row arrives, not when its data
    // changes. So the rows from the first one whose section differs on are
    // announced as taken away and new ones inserted, and the rows before it
    // are refreshed in place: a tick, which keeps every section, only
    // refreshes the texts, and the views keep their delegates.
    const std::size_t count = rows.size();
    const std::size_t before = announced_.size();
    std::size_t same = 0;
    while (same < count && same < before && rows[same].category == announced_[same])
        ++same;
    if (same < before) {
        beginRemoveRows(QModelIndex(), static_cast<int>(same), static_cast<int>(before) - 1);
        announced_.resize(same);
        endRemoveRows();
    }
    if (same < count) {
        beginInsertRows(QModelIndex(), static_cast<int>(same), static_cast<int>(count) - 1);
        for (std::size_t r = same; r < count; ++r)
            announced_.push_back(rows[r].category);
        endInsertRows();
    }
    if (same > 0)
        emit dataChanged(index(0), index(static_cast<int>(same) - 1), {});
}

}  // namespace Telk
