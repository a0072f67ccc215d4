#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/info/QmlSectionListModel.h"

namespace Telk {
namespace {

using Row = QmlSectionListModel::Row;

std::vector<Row> rows(std::initializer_list<std::pair<const char*, const char*>> categoryTitle)
{
    std::vector<Row> out;
    for (const auto& [category, title] : categoryTitle)
        out.push_back({category, title, std::string(title) + " value"});
    return out;
}

QVariant cell(const QmlSectionListModel& model, int row, int role)
{
    return model.data(model.index(row), role);
}

TEST(QmlSectionListModel, PassesTheModelTesterThroughGrowingShrinkingAndEmptying)
{
    QmlSectionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::vector<std::vector<Row>> states = {
        rows({{"A", "a1"}, {"A", "a2"}, {"B", "b1"}}),
        rows({{"A", "x"}, {"B", "y"}, {"B", "z"}}),
        rows({{"C", "c1"}}),
        {},
        rows({{"D", "d1"}, {"D", "d2"}}),
    };
    for (const auto& state : states) {
        model.rows = state;
        model.notifyChange();
        ASSERT_EQ(model.rowCount(), static_cast<int>(state.size()));
    }
}

TEST(QmlSectionListModel, MarksTheFirstRowOfEverySectionAndAnswersOtherRolesWithAQuestionMark)
{
    QmlSectionListModel model;
    model.rows = rows({{"Coordinates", "az"}, {"Coordinates", "ha"}, {"Polaris", "clock"}, {"Time", "lmst"},
                       {"Time", "gmst"}, {"Polaris", "again"}});
    model.notifyChange();

    const std::vector<bool> first = {true, false, true, true, false, true};
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(cell(model, r, 260).toBool(), first[static_cast<std::size_t>(r)]) << "row " << r;

    EXPECT_EQ(cell(model, 2, 257).toString(), "Polaris");
    EXPECT_EQ(cell(model, 2, 258).toString(), "clock");
    EXPECT_EQ(cell(model, 2, 259).toString(), "clock value");
    EXPECT_EQ(cell(model, 2, Qt::DisplayRole).toString(), "?");
    EXPECT_EQ(cell(model, 2, 261).toString(), "?");

    const QHash<int, QByteArray> names = model.roleNames();
    EXPECT_EQ(names.value(257), "category");
    EXPECT_EQ(names.value(258), "title");
    EXPECT_EQ(names.value(259), "value");
    EXPECT_EQ(names.value(260), "firstItemInSection");
}

TEST(QmlSectionListModel, RowsOutsideTheListGiveNoValue)
{
    QmlSectionListModel model;
    model.rows = rows({{"A", "a"}, {"A", "b"}});
    model.notifyChange();
    EXPECT_FALSE(model.data(model.index(-1), 257).isValid());
    EXPECT_FALSE(model.data(model.index(2), 257).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), 259).isValid());
}

TEST(QmlSectionListModel, ANewRowCountRelaysTheListOutWhileTheSameCountOnlyRefreshesTheTexts)
{
    QmlSectionListModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);

    model.rows = rows({{"A", "a"}, {"B", "b"}, {"B", "c"}});
    model.notifyChange();
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(data.count(), 0);

    model.rows[1].value = "changed";
    model.notifyChange();
    EXPECT_EQ(layout.count(), 1);
    ASSERT_EQ(data.count(), 1);
    EXPECT_EQ(data[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(data[0][1].toModelIndex().row(), 2);
    EXPECT_TRUE(data[0][2].value<QList<int>>().isEmpty());
    EXPECT_EQ(cell(model, 1, 259).toString(), "changed");

    model.rows.pop_back();
    model.notifyChange();
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(model.rowCount(), 2);
}

TEST(QmlSectionListModel, AViewsIndexPastTheNewEndBecomesInvalid)
{
    QmlSectionListModel model;
    model.rows = rows({{"A", "a"}, {"A", "b"}, {"A", "c"}});
    model.notifyChange();
    const QPersistentModelIndex kept(model.index(1));
    const QPersistentModelIndex gone(model.index(2));

    model.rows.pop_back();
    model.notifyChange();
    EXPECT_TRUE(kept.isValid());
    EXPECT_FALSE(gone.isValid());
}

}  // namespace
}  // namespace Telk
