#pragma once
// The one exception type of the object store. Every failure of opening, writing
// or reading comes as a StoreError with a kind the caller can test and a message
// naming the entity, the id or the SQLite error.
#include <QString>
#include <stdexcept>

namespace objectstore {

class StoreError : public std::runtime_error {
public:
    enum Kind {
        Open,             // the folder or the database could not be opened
        ModelConflict,    // the stored model and the given one disagree
        StoreInUse,       // the model would change while another process holds the store
        BindingMismatch,  // a record binding does not fit its entity
        IdTaken,          // an insert-mode put met a stored record with that id
        NotFound,         // an update-mode put found no record with that id
        UniqueViolation,  // a unique (not replace-on-conflict) key is taken
        InvalidId,        // a negative object id
        ReadOnly,         // a write on an attached (read-only) store
        WrongThread,      // a store used from a thread that does not own it
        InvalidQuery,     // a condition names a property the entity lacks, or of another type
        Sql,              // any other SQLite failure
    };

    StoreError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
};

}  // namespace objectstore
