#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

namespace Telk {

// One display row of any list the pages show: four text columns (UTF-8)
// and whether the row can be picked. QML reads the columns as strings.
struct AstroListUIItem {
    Q_GADGET
    Q_PROPERTY(QString a READ a_q)
    Q_PROPERTY(QString b READ b_q)
    Q_PROPERTY(QString c READ c_q)
    Q_PROPERTY(QString d READ d_q)
    Q_PROPERTY(bool isEnableListItem MEMBER isEnableListItem)

public:
    std::string a;
    std::string b;
    std::string c;
    std::string d;
    bool isEnableListItem = true;

    QString a_q() const { return QString::fromStdString(a); }
    QString b_q() const { return QString::fromStdString(b); }
    QString c_q() const { return QString::fromStdString(c); }
    QString d_q() const { return QString::fromStdString(d); }

    bool operator==(const AstroListUIItem& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && isEnableListItem == o.isEnableListItem;
    }
    bool operator!=(const AstroListUIItem& o) const { return !(*this == o); }
};

}  // namespace Telk

Q_DECLARE_METATYPE(std::vector<Telk::AstroListUIItem>)
