#pragma once
// The one list of the career record's fields: for each, the slot file that
// holds it, or why it is made anew from other state (derived) or not saved at
// all. A test holds the list against the record's layout, so a field added to
// the record without an entry here fails it.
#include <cstddef>
#include <vector>

namespace career_fields {

enum class Kept { Saved, Derived, NotSaved };

struct Field {
  const char* name;
  Kept kept;
  const char* where;  // the slot file of a saved field; why, for the others
  std::size_t offset = 0;  // where the field lies in its group
  std::size_t size = 0;
  std::size_t align = 1;
};

struct Group {
  const char* name;        // the record's member that holds the group
  std::size_t size = 0;     // sizeof the group
  std::size_t align = 1;    // alignof the group
  std::size_t dataEnd = 0;  // where a member of a class derived from it would start
  std::vector<Field> fields;
};

// The record's groups, each with its fields; the first entry lists the groups
// themselves as the fields of the record.
const std::vector<Group>& Groups();

}  // namespace career_fields
