#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <vector>

#include "astro/objects/AstroObj.h"
#include "astro/objects/AstroListUIItem.h"

namespace Telk {

// What a catalogue page shows ("inj_astroList_..."): the objects of one
// catalogue that pass the filters and the search text, sorted, one row
// each. Main thread.
class ICatalogList : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> list READ list NOTIFY listChanged)
    Q_PROPERTY(bool loadingList READ loadingList NOTIFY listChanged)
    // The same rows as an item model, for the page's list view (null when
    // the list has none).
    Q_PROPERTY(QAbstractItemModel* rows READ rowModel CONSTANT)

public:
    explicit ICatalogList(QObject* parent = nullptr) : QObject(parent) {}
    ~ICatalogList() override = default;

    // The object of row `index`; a default object for an index that is not
    // a row.
    Q_INVOKABLE virtual Telk::AstroObj getAstroObj(int index) = 0;
    // The page opens (true) or closes (false); rows are rebuilt only while
    // it is shown.
    Q_INVOKABLE virtual void setDisplayed(bool displayed) = 0;
    virtual void setSearchText_(const std::string& text) = 0;
    virtual const std::vector<AstroListUIItem>& list() const = 0;
    virtual bool loadingList() const = 0;
    virtual QAbstractItemModel* rowModel() { return nullptr; }

    Q_INVOKABLE void setSearchText(const QString& text) { setSearchText_(text.toStdString()); }

signals:
    void listChanged();
};

}  // namespace Telk
