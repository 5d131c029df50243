#pragma once
// The fast reading of the large down-sync envelopes: the bytes are walked once
// (simdjson, on-demand) and each row goes straight into its record through the
// record's own field table, instead of through a whole JSON tree first.
//
// It only ever gives the answer the ordinary reading would give: any fault it
// meets (bad JSON, a number out of range, a too-deep value, a row its record
// rejects, a duplicated list) makes it give up, and the caller reads the text
// the ordinary way, which then gives the error the text deserves. So the
// envelopes' and records' rules live in one place.
#include "store/RecordJson.h"

#include <QByteArray>
#include <span>
#include <type_traits>
#include <vector>

namespace recordfields {
class RecordTable;
}

class BulkEnvelopeReader {
public:
    // Where the rows of one list go. A record is read by key only when its table
    // has no hook rows; a record whose fromJson does more than its table must
    // therefore do it in a hook row, or the two readings would part.
    struct RowSink {
        const recordfields::RecordTable *table = nullptr;           // read by key when it can be
        void *list = nullptr;                                       // a std::vector of the record
        void *(*append)(void *list) = nullptr;                      // a fresh record at the back
        void (*appendJson)(void *list, const Json &row) = nullptr;  // the record's fromJson
        void (*clear)(void *list) = nullptr;
    };

    // A list member of the envelope, and whether it was read as a list.
    struct ListMember {
        const char *key;
        RowSink sink;
        bool read = false;
    };

    // Reads the object in text. The lists (at the top, or with nested inside
    // the top-level "data" object) are read row by row into their sinks and
    // stand in shell as empty lists; every other member is copied to shell as
    // JSON, so the envelope's own checks run on shell unchanged. False when the
    // ordinary reading must give the answer.
    static bool read(const QByteArray &text, std::span<ListMember> lists, bool nested, Json &shell);

    template <class T>
    static RowSink sinkFor(std::vector<T> &rows)
    {
        RowSink s;
        if constexpr (requires { T::fieldTable(); }) s.table = &T::fieldTable();
        s.list = &rows;
        s.append = [](void *list) -> void * { return &static_cast<std::vector<T> *>(list)->emplace_back(); };
        s.appendJson = [](void *list, const Json &row) { static_cast<std::vector<T> *>(list)->push_back(T::fromJson(row)); };
        s.clear = [](void *list) { static_cast<std::vector<T> *>(list)->clear(); };
        return s;
    }
};
