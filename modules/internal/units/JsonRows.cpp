/*
 * Parses a JSON text in one pass and routes its events to one of two value stacks: the envelope,
 * or the row being built. While the list under rowsKey is open, inRows_ selects the row stack, and
 * each finished element goes to the sink and is destroyed when the sink returns. The nesting depth
 * decides where a row starts and ends and which keys are compared with rowsKey. The envelope is
 * released only after the whole text has been parsed without an error.
 */
#include "JsonRows.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

namespace Json {

namespace {

using boost::json::string_view;
using boost::system::error_code;

// Builds the envelope on one stack and each row of the streamed list on another.
class RowsHandler {
public:
    // basic_parser requires these limits of its handler and fails the parse when a text exceeds
    // one.
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    RowsHandler(std::string_view rowsKey, const RowSink &onRow)
        : rowsKey_(rowsKey)
        , onRow_(onRow)
    {
    }

    Value releaseEnvelope() { return envelope_.release(); }
    bool streamed() const { return streamed_; }

    bool on_document_begin(error_code &)
    {
        envelope_.reset();
        return true;
    }
    bool on_document_end(error_code &) { return true; }

    bool on_object_begin(error_code &)
    {
        if (depth_ == 0)
            topIsObject_ = true;
        beginContainer();
        ++depth_;
        return true;
    }
    bool on_object_end(std::size_t n, error_code &)
    {
        // The depth drops first, so that endValue() sees the level around the object: going from 3
        // to 2 means that a row has just ended.
        --depth_;
        current().push_object(n);
        endValue();
        return true;
    }
    bool on_array_begin(error_code &)
    {
        // Only a list directly in the top-level object is streamed; the same key deeper down is
        // built as usual. Its key already lies on the envelope stack and waits there for the value
        // that on_array_end() pushes.
        if (!inRows_ && depth_ == 1 && topIsObject_ && key_ == rowsKey_) {
            inRows_ = true;
            streamed_ = true;
            ++depth_;
            return true;
        }
        if (depth_ == 0)
            topIsObject_ = false;
        beginContainer();
        ++depth_;
        return true;
    }
    bool on_array_end(std::size_t n, error_code &)
    {
        --depth_;
        // Only the streamed list itself gets back to depth 1 here; a list inside a row ends at
        // depth 2 or more.
        if (inRows_ && depth_ == 1) {
            inRows_ = false;
            envelope_.push_array(0);
            key_.clear();
            return true;
        }
        current().push_array(n);
        endValue();
        return true;
    }

    bool on_key_part(string_view s, std::size_t, error_code &)
    {
        if (depth_ == 1)
            key_.append(s.data(), s.size());
        current().push_chars(s);
        return true;
    }
    bool on_key(string_view s, std::size_t, error_code &)
    {
        if (depth_ == 1)
            key_.append(s.data(), s.size());
        current().push_key(s);
        return true;
    }
    bool on_string_part(string_view s, std::size_t, error_code &)
    {
        beginScalar();
        current().push_chars(s);
        return true;
    }
    bool on_string(string_view s, std::size_t, error_code &)
    {
        beginScalar();
        current().push_string(s);
        endValue();
        return true;
    }
    // The digits can be ignored because the finished number comes through on_int64(), on_uint64()
    // or on_double().
    bool on_number_part(string_view, error_code &) { return true; }
    bool on_int64(std::int64_t i, string_view, error_code &)
    {
        beginScalar();
        current().push_int64(i);
        endValue();
        return true;
    }
    bool on_uint64(std::uint64_t u, string_view, error_code &)
    {
        beginScalar();
        current().push_uint64(u);
        endValue();
        return true;
    }
    bool on_double(double d, string_view, error_code &)
    {
        beginScalar();
        current().push_double(d);
        endValue();
        return true;
    }
    bool on_bool(bool b, error_code &)
    {
        beginScalar();
        current().push_bool(b);
        endValue();
        return true;
    }
    bool on_null(error_code &)
    {
        beginScalar();
        current().push_null();
        endValue();
        return true;
    }
    bool on_comment_part(string_view, error_code &) { return true; }
    bool on_comment(string_view, error_code &) { return true; }

private:
    // A value starting directly in the streamed list starts a new row.
    bool atRowStart() const { return inRows_ && depth_ == 2; }
    boost::json::value_stack &current() { return inRows_ ? row_ : envelope_; }

    void beginContainer()
    {
        if (atRowStart())
            row_.reset();
    }
    void beginScalar()
    {
        // A string that arrives in parts calls this for each part; inString_ stops the later calls
        // from wiping the characters already pushed to the row.
        if (atRowStart() && !inString_)
            row_.reset();
        inString_ = true;
    }
    // After a value is complete: a row goes to the sink; a top-level member's
    // value ends, so the next key starts afresh.
    void endValue()
    {
        inString_ = false;
        if (atRowStart()) {
            const Value row = row_.release();
            onRow_(row);
        }
        if (depth_ == 1)
            key_.clear();
    }

    std::string_view rowsKey_;
    const RowSink &onRow_;
    boost::json::value_stack envelope_;
    boost::json::value_stack row_;
    std::string key_;
    int depth_ = 0;
    bool inRows_ = false;
    bool streamed_ = false;
    bool topIsObject_ = false;
    bool inString_ = false;
};

} // namespace

bool parseStreamingRows(std::string_view text, std::string_view rowsKey, const RowSink &onRow, Value &envelope,
                        bool &rowsStreamed, std::string *error)
{
    boost::json::parse_options opt;
    // Nesting beyond 256 levels ends in an error; the library's default is 32.
    opt.max_depth = 256;
    boost::json::basic_parser<RowsHandler> p(opt, rowsKey, onRow);
    error_code ec;
    const std::size_t used = p.write_some(false, text.data(), text.size(), ec);
    // The parser stops after the first complete value, so "{} x" would pass without this check.
    if (!ec && used < text.size())
        ec = boost::json::error::extra_data;
    // Set before the error check: after a failure it still tells the caller that the list was
    // opened and rows may have gone to onRow.
    rowsStreamed = p.handler().streamed();
    if (ec) {
        envelope = nullptr;
        if (error)
            *error = ec.message();
        return false;
    }
    envelope = p.handler().releaseEnvelope();
    return true;
}

} // namespace Json
