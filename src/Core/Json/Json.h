#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

/// Lists, once, the members of a record as they are written to JSON and read from it. Put it last in the struct.
#define RECORD_FIELDS(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())

namespace velmarsk {

/// Members keep the order in which they were written.
using Json = nlohmann::ordered_json;

/// Calls `visit(name, member)` for each of a record's RECORD_FIELDS, in order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
  using Members = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_any_access>;
  boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, record.*member.pointer); });
}

}  // namespace velmarsk
