#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "astro/objects/AstroListUIItem.h"
#include "procedures/align/AlignStar.h"
#include "procedures/align/AlignmentType.h"

namespace Telk {

// The stars the user may pick at each step of a star alignment (lists 0, 1
// and 2: first, second and third star) and for polar alignment (list 0),
// rated and published for the pick pages ("inj_alignStarCalculator").
// The procedures start a calculation and read the picked entries back with
// listItem(); the pages say which lists are on screen and pass the search
// text. Pages' thread only.
class IAlignStarCalculator : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> list0 READ list0 NOTIFY list0Changed)
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> list1 READ list1 NOTIFY list1Changed)
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> list2 READ list2 NOTIFY list2Changed)
    // The same lists as item models for the pick pages (null when there are
    // none): typing into the search field refills the rows already made.
    Q_PROPERTY(QAbstractItemModel* rows0 READ rows0 CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows1 READ rows1 CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows2 READ rows2 CONSTANT)
public:
    using QObject::QObject;
    ~IAlignStarCalculator() override = default;

    virtual const std::vector<AstroListUIItem>& list0() = 0;
    virtual const std::vector<AstroListUIItem>& list1() = 0;
    virtual const std::vector<AstroListUIItem>& list2() = 0;
    virtual QAbstractItemModel* rows0() { return nullptr; }
    virtual QAbstractItemModel* rows1() { return nullptr; }
    virtual QAbstractItemModel* rows2() { return nullptr; }
    // A displayed list follows the catalogue settings; one becoming
    // displayed is published anew. An index outside 0..2 is ignored.
    Q_INVOKABLE virtual void setDisplayed(int index012, bool displayed) = 0;
    virtual void setSearchText_(int index012, std::string text) = 0;
    // First stars for an alignment of that kind.
    virtual void calculate0(AlignmentType_::E type) = 0;
    // Second stars that go with the first (nothing for a 1-star alignment).
    virtual void calculate1(AlignmentType_::E type, const AlignStar& star1) = 0;
    // Third stars that go with the first two (3-star alignment only).
    virtual void calculate2(AlignmentType_::E type, const AlignStar& star1, const AlignStar& star2) = 0;
    // Stars that show the polar-axis error of the model in force, as list 0.
    virtual void calculatePolarAlignment() = 0;
    // The star behind a row of a published list, as last published.
    virtual AlignStar listItem(int index012, int indexInList) = 0;

    Q_INVOKABLE void setSearchText(int index012, const QString& text) { setSearchText_(index012, text.toStdString()); }

signals:
    void list0Changed();
    void list1Changed();
    void list2Changed();
};

}  // namespace Telk
