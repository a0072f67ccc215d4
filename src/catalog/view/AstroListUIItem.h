#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

namespace Telk {

// One row of any object list the pages show: four texts (UTF-8) and whether
// the row is enabled (a Go-To to it would be accepted); disabled rows are
// drawn greyed.
struct AstroListUIItem {
    Q_GADGET
    Q_PROPERTY(bool isEnableListItem MEMBER isEnableListItem)
    Q_PROPERTY(QString a READ a_q)
    Q_PROPERTY(QString b READ b_q)
    Q_PROPERTY(QString c READ c_q)
    Q_PROPERTY(QString d READ d_q)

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
};

}  // namespace Telk
