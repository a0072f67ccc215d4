#pragma once

#include <QAbstractListModel>
#include <memory>
#include <vector>

#include "astro/AstroListUIItem.h"

namespace Telk {

// The rows of a list page as an item model, for the page's list view: one
// role, "modelData", holding the row (an AstroListUIItem), so that the
// page's rows read `modelData.a` as they would read a plain sequence. The
// rows shown are a chosen subset (by index, in order) of a shared set. A
// new subset is announced as changes of the rows the old and the new one
// both have plus insertions or removals at the end, never as a reset: the
// view keeps the rows it has made and only fills them anew, which is what
// makes typing into a long list's search field quick. Main thread.
class AstroListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Rows = std::vector<AstroListUIItem>;

    explicit AstroListModel(QObject* parent = nullptr);

    // Shows rows[shown[0]], rows[shown[1]], ...; indexes outside the rows
    // are left out.
    void show(std::shared_ptr<const Rows> rows, std::vector<int> shown);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The shown row at `i` (0 <= i < rowCount()).
    const AstroListUIItem& at(int i) const;

    static constexpr int kRowRole = Qt::UserRole + 1;

private:
    std::shared_ptr<const Rows> rows_;
    std::vector<int> shown_;
};

}  // namespace Telk
