#pragma once
// Reads a large answer without building the tree of its rows: each element of
// a top-level list member is handed over as soon as it is complete and then
// dropped, so only one row is held at a time.

#include "Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace Json {

using RowSink = std::function<void(const Value &row)>;

// Parses UTF-8 text like parse(). When the text is an object whose member
// `rowsKey` is a list, every element of that list goes to `onRow` in order and
// the member stays in `envelope` as an empty list; `rowsStreamed` then becomes
// true. Any other shape lands in `envelope` whole. A syntax error returns false
// and leaves `envelope` null; rows handed over before it are not taken back.
bool parseStreamingRows(std::string_view text, std::string_view rowsKey, const RowSink &onRow, Value &envelope,
                        bool &rowsStreamed, std::string *error = nullptr);

} // namespace Json
