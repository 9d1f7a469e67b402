// The list of the career record's fields against the record itself: every
// byte of every group belongs to a listed field, so a field added to the
// record without saying where it is kept fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "saves/SlotCheck.h"
#include "world/Career.h"
#include "world/CareerFields.h"

namespace {

using career_fields::Field;
using career_fields::Group;
using career_fields::Kept;

std::size_t AlignUp(std::size_t at, std::size_t align) { return (at + align - 1) / align * align; }

TEST(CareerFields, EveryByteOfEveryGroupBelongsToAListedField) {
  for (const Group& group : career_fields::Groups()) {
    SCOPED_TRACE(group.name);
    ASSERT_FALSE(group.fields.empty());
    std::vector<Field> fields = group.fields;
    std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.offset < b.offset; });
    std::size_t end = 0;
    for (const Field& field : fields) {
      // The next field starts where the one before ends, after its alignment only.
      EXPECT_EQ(field.offset, AlignUp(end, field.align)) << "before " << field.name << ": a field is missing";
      end = field.offset + field.size;
    }
    // Nothing follows the last listed field (a class derived from the group
    // starts right after its data, or after its padding where it keeps it).
    if (group.dataEnd < group.size) {
      EXPECT_EQ(end, group.dataEnd) << "after " << fields.back().name << ": a field is missing";
    } else {
      EXPECT_EQ(AlignUp(end, group.align), group.size) << "after " << fields.back().name << ": a field is missing";
    }
  }
}

TEST(CareerFields, EachFieldSaysWhereItIsKept) {
  const auto& files = slot_check::FileNames();
  std::set<std::string> groups;
  for (const Group& group : career_fields::Groups()) groups.insert(group.name);
  for (const Group& group : career_fields::Groups()) {
    std::set<std::string> names;
    for (const Field& field : group.fields) {
      SCOPED_TRACE(std::string(group.name) + "." + field.name);
      EXPECT_TRUE(names.insert(field.name).second) << "listed twice";
      ASSERT_NE(field.where, nullptr);
      if (std::string(group.name) == "Career") {
        EXPECT_TRUE(groups.count(field.name)) << "a group of the record without its list";
      } else if (field.kept == Kept::Saved) {
        EXPECT_NE(std::find(files.begin(), files.end(), field.where), files.end()) << field.where;
      } else {
        EXPECT_GT(std::string(field.where).size(), 10u) << "no reason given";
      }
    }
  }
}

}  // namespace
