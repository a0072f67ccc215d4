#pragma once

#include <QAbstractListModel>
#include <functional>

#include "astro/objects/AstroListUIItem.h"

namespace Telk {

// The rows of a list page as an item model, for the page's list view: one
// role, "modelData", holding the row (an AstroListUIItem), so that the
// page's rows read `modelData.a` as they would read a plain sequence. The
// owner keeps the rows and gives the model their number and a way to read
// one, so that only the rows the view shows are ever read (and, where the
// owner makes its rows on demand, made). New rows are announced as changes
// of the rows the old and the new set both have plus insertions or removals
// at the end, never as a reset: the view keeps the rows it has made and
// only fills them anew, which is what makes typing into a long list's
// search field quick. Main thread.
class AstroListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using RowAt = std::function<AstroListUIItem(int)>;

    explicit AstroListModel(QObject* parent = nullptr);

    // Shows `count` rows, row i being rowAt(i) (asked only for 0 <= i < count,
    // until the next show or clear).
    void show(int count, RowAt rowAt);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static constexpr int kRowRole = Qt::UserRole + 1;

private:
    int count_ = 0;
    RowAt rowAt_;
};

}  // namespace Telk
