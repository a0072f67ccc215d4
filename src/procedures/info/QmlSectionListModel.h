#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QVariant>
#include <string>
#include <vector>

namespace Telk {

// The rows of an information page, grouped in sections: consecutive rows
// with the same category form one section. The owning list rebuilds `rows`
// as a whole and then calls notifyChange(); the model never edits them.
// Main thread only.
class QmlSectionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        std::string category;
        std::string title;  // may be empty: the value then spans the row
        std::string value;
    };

    enum Role {
        CategoryRole = Qt::UserRole + 1,  // 257
        TitleRole,
        ValueRole,
        FirstItemInSectionRole,
    };

    QmlSectionListModel() = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Tells the views about the rebuilt rows: the rows from the first one
    // whose section changed on are replaced, the rows before it only get new
    // texts, so the views keep their delegates while the list ticks.
    void notifyChange();

    std::vector<Row> rows;

private:
    // The section of every row the views were told about.
    std::vector<std::string> announced_;
};

}  // namespace Telk
