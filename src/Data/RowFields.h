#pragma once

// A row is a plain struct of int, float and std::string fields. What holds for all of them:
//  - A text cell may hold a number or a list, which whoever reads the cell parses. "|" separates the values of an
//    entry, "," entries and ";" groups.
//  - Name, Desc and Title are text keys, and rows name other rows by id.

/// Follows each row and lists its fields in file order, 52 at most. The reader and the table compiler both work from
/// this list. Only the Data library expands it, which spares every other file the time that takes to compile.
#ifdef CFG_DESCRIBE_ROWS
#include <boost/describe/class.hpp>
#define ROW_FIELDS(Row, ...) BOOST_DESCRIBE_STRUCT(Row, (), (__VA_ARGS__))
#else
#define ROW_FIELDS(Row, ...)
#endif
