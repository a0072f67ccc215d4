/*
 * Checks QmlSectionListModel, a flat list whose rows of category, title and value are set by
 * assigning the public rows vector and then calling notifyChange. notifyChange works out which Qt
 * signals to emit by comparing the new rows with those it showed before. The tests hold it to
 * three standards: QAbstractItemModelTester, ViewMirror (a view rebuilt only from those signals),
 * and the exact sequence of signals for each kind of change. Roles 257 to 260 carry category,
 * title, value and the first-in-section flag.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/info/QmlSectionListModel.h"

namespace Telk {
namespace {

using Row = QmlSectionListModel::Row;

// Each row's value is its title plus " value", so a value text identifies its row.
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

// The states grow, reshuffle, shrink, empty and fill again, so every removal and insertion path
// meets the tester.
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
        // Assigning rows is paired with notifyChange each time; the signals come from
        // notifyChange.
        model.rows = state;
        model.notifyChange();
        ASSERT_EQ(model.rowCount(), static_cast<int>(state.size()));
    }
}

// What a list view keeps of the model: one text per row, changed only as the
// model's signals announce. A layout change only moves rows, so it keeps the
// count; insertions, removals and resets change it.
class ViewMirror {
public:
    explicit ViewMirror(QAbstractItemModel& model) : model_(model)
    {
        // A reset rereads every row the model now has, so it can change the count.
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            rows_.clear();
            for (int r = 0; r < model_.rowCount(); ++r)
                rows_.push_back(read(r));
        });
        // Insertion needs the row before first to exist. For first 0 that is row -1, which holds
        // accepts because -1 is less than any size.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            if (!holds(first - 1))
                return;
            for (int r = first; r <= last; ++r)
                rows_.insert(rows_.begin() + r, read(r));
        });
        // Removal needs the last removed row to exist in the mirror; otherwise holds leaves a
        // mismatch note and nothing is erased.
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            if (holds(last))
                rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        });
        // Changed rows must already be in the mirror; the texts are reread in place, so the count
        // stays the same.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             if (!holds(bottomRight.row()))
                                 return;
                             for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                                 rows_[static_cast<std::size_t>(r)] = read(r);
                         });
        // Only rereads the rows the mirror already has; a layout change that altered the count
        // leaves the mirror the wrong length, and the comparison fails.
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] {
            for (std::size_t r = 0; r < rows_.size(); ++r)
                rows_[r] = read(static_cast<int>(r));
        });
    }

    const std::vector<std::string>& rows() const { return rows_; }

    // Same category/title/value form as read, so expected and mirrored texts compare directly.
    static std::string text(const Row& row) { return row.category + "/" + row.title + "/" + row.value; }

private:
    // A view told about a row it does not have notes the mismatch.
    bool holds(int row)
    {
        // With 3 rows, holds(2) is true, while holds(3) appends a note and returns false; that
        // note later makes the comparison with the expected rows fail.
        if (row < static_cast<int>(rows_.size()))
            return true;
        rows_.push_back("announced row " + std::to_string(row) + " the view does not have");
        return false;
    }

    std::string read(int row) const
    {
        const QModelIndex i = model_.index(row, 0);
        return model_.data(i, QmlSectionListModel::CategoryRole).toString().toStdString() + "/"
            + model_.data(i, QmlSectionListModel::TitleRole).toString().toStdString() + "/"
            + model_.data(i, QmlSectionListModel::ValueRole).toString().toStdString();
    }

    QAbstractItemModel& model_;
    std::vector<std::string> rows_;
};

// Each state is compared right after its notifyChange, so a wrong signal shows up at the state
// that caused it and is carried into the later states.
TEST(QmlSectionListModel, AViewThatFollowsTheAnnouncementsSeesEveryRebuild)
{
    QmlSectionListModel model;
    ViewMirror view(model);
    // Objects one after another as an information page shows them: more
    // rows, fewer rows, the same count split into other sections, a tick
    // with new values only, nothing.
    const std::vector<std::vector<Row>> states = {
        rows({{"Basic", "name"}, {"Basic", "mag"}, {"Coordinates", "now"}, {"Coordinates", "j2000"},
              {"Visibility", "rise"}, {"Visibility", "set"}}),
        rows({{"Basic", "name"}, {"Basic", "mag"}, {"Basic", "type"}, {"Basic", "ngc"}, {"Coordinates", "now"},
              {"Coordinates", "j2000"}, {"Visibility", "rise"}, {"Visibility", "set"}}),
        rows({{"Basic", "name"}, {"Coordinates", "now"}, {"Coordinates", "j2000"}, {"Visibility", ""}}),
        rows({{"Basic", "name"}, {"Basic", "mag"}, {"Coordinates", "now"}, {"Visibility", ""}}),
        rows({{"Basic", "name"}, {"Basic", "mag"}, {"Coordinates", "now"}, {"Visibility", "later"}}),
        {},
        rows({{"Basic", "name"}}),
    };
    for (std::size_t s = 0; s < states.size(); ++s) {
        model.rows = states[s];
        model.notifyChange();
        std::vector<std::string> expected;
        for (const Row& row : states[s])
            expected.push_back(ViewMirror::text(row));
        EXPECT_EQ(view.rows(), expected) << "state " << s;
    }
}

// The first-in-section flag compares each row with the one before it. Polaris at row 5 follows
// Time, so it starts a section again: sections with the same name are not merged. Any role other
// than 257 to 260, DisplayRole included, answers "?".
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

// Rows before the start and after the end, and an invalid index, all give an invalid QVariant.
TEST(QmlSectionListModel, RowsOutsideTheListGiveNoValue)
{
    QmlSectionListModel model;
    model.rows = rows({{"A", "a"}, {"A", "b"}});
    model.notifyChange();
    EXPECT_FALSE(model.data(model.index(-1), 257).isValid());
    EXPECT_FALSE(model.data(model.index(2), 257).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), 259).isValid());
}

// The traced rule: rows before the first row whose category differs from the old one are kept and
// announced as changed. From that row on, the old rows are removed and the new ones inserted. For
// example, A,B becoming A,A,B first differs at row 1, so old row 1 is removed, new rows 1-2 are
// inserted, and row 0 is changed. A layout change or reset is never sent, and no role list is
// given.
TEST(QmlSectionListModel, ATickOnlyRefreshesTheTextsWhileChangedSectionsAreReplacedFromTheFirstChangeOn)
{
    QmlSectionListModel model;
    std::vector<std::string> said;
    auto span = [](const char* what, int first, int last) {
        return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
    };
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { said.push_back(span("removed", first, last)); });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { said.push_back(span("inserted", first, last)); });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         said.push_back(span("changed", from.row(), to.row()) + (roles.isEmpty() ? "" : " some roles"));
                     });
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&] { said.push_back("layout"); });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { said.push_back("reset"); });

    const struct {
        const char* what;
        std::vector<Row> rows;
        std::vector<std::string> said;
    } steps[] = {
        {"first rows", rows({{"A", "a"}, {"B", "b"}, {"B", "c"}}), {"inserted 0-2"}},
        {"a tick with new values", rows({{"A", "a2"}, {"B", "b2"}, {"B", "c2"}}), {"changed 0-2"}},
        {"a row fewer", rows({{"A", "a"}, {"B", "b"}}), {"removed 2-2", "changed 0-1"}},
        {"a row more in the first section", rows({{"A", "a"}, {"A", "x"}, {"B", "b"}}),
         {"removed 1-1", "inserted 1-2", "changed 0-0"}},
        {"as many rows, other sections", rows({{"C", "a"}, {"C", "x"}, {"C", "b"}}), {"removed 0-2", "inserted 0-2"}},
        {"nothing", {}, {"removed 0-2"}},
        {"nothing again", {}, {}},
    };
    for (const auto& step : steps) {
        said.clear();
        model.rows = step.rows;
        model.notifyChange();
        EXPECT_EQ(said, step.said) << step.what;
        ASSERT_EQ(model.rowCount(), static_cast<int>(step.rows.size())) << step.what;
        for (int r = 0; r < model.rowCount(); ++r)
            EXPECT_EQ(cell(model, r, 259).toString().toStdString(), step.rows[static_cast<std::size_t>(r)].value);
    }
}

// Shrinking removes the rows rather than resetting, so a persistent index to a surviving row stays
// valid while one past the new end does not.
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
