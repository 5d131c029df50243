#pragma once
// Reading a few fields of large records. A pass that sums a handful of numbers
// over thousands of rows spent most of its time turning every text of every
// row into a QString it never looked at.
#include "platform/objectstore/Box.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace objectstore {

namespace detail {

// While one is alive on a thread, rows of its binding read on that thread fill
// only the listed fields (indexes into the binding's fields); the others keep
// what the record held. Rows are still verified whole, so a damaged row is
// skipped exactly as a full read skips it.
class FieldSubset {
public:
    FieldSubset(const ErasedBinding &binding, std::vector<std::uint32_t> fields);
    ~FieldSubset();
    FieldSubset(const FieldSubset &) = delete;
    FieldSubset &operator=(const FieldSubset &) = delete;

    // Full reads again while it lives: the caller's own reads of the same
    // record type, made from inside the pass, must not be cut short.
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        const FieldSubset *m_saved;
    };

    const ErasedBinding &binding() const { return *m_binding; }
    const std::vector<std::uint32_t> &fields() const { return m_fields; }
    // The verified, aligned blob of the row read last (valid while that row is handed out).
    const std::uint8_t *lastRow() const { return m_lastRow; }
    void noteRow(const std::uint8_t *blob) const { m_lastRow = blob; }

private:
    const ErasedBinding *m_binding;
    std::vector<std::uint32_t> m_fields;
    const FieldSubset *m_outer;
    mutable const std::uint8_t *m_lastRow = nullptr;
};

// Where a field of a verified blob lies, or null when it is absent: the
// FlatBuffers table's own lookup (root offset, vtable, slot), inline, since a
// pass reads a few numbers of each of many rows.
inline const std::uint8_t *fieldAt(const std::uint8_t *blob, std::uint32_t index)
{
    static_assert(std::endian::native == std::endian::little, "the stored tables are little-endian");
    std::uint32_t root;
    std::memcpy(&root, blob, sizeof root);
    const std::uint8_t *table = blob + root;
    std::int32_t back;
    std::memcpy(&back, table, sizeof back);
    const std::uint8_t *vtable = table - back;
    std::uint16_t vsize, at;
    std::memcpy(&vsize, vtable, sizeof vsize);
    const std::uint32_t slot = 4 + 2 * index;
    if (slot >= vsize)
        return nullptr;
    std::memcpy(&at, vtable + slot, sizeof at);
    return at ? table + at : nullptr;
}

template <class V>
V scalarAt(const std::uint8_t *field)
{
    V v;
    std::memcpy(&v, field, sizeof v);
    return v;
}

// Reads one field of a verified, aligned blob into out, which is a value of
// the field's own member type.
void readFieldOf(const ErasedBinding &binding, const std::uint8_t *blob, std::uint32_t index, void *out);
// A text field's UTF-8 bytes in the blob; empty when absent.
std::string_view textOf(const std::uint8_t *blob, std::uint32_t index);

// The index of the bound field the member is; throws StoreError
// (BindingMismatch) for a member the binding does not store.
std::uint32_t boundFieldIndex(const ErasedBinding &binding, const ErasedField &member);

template <class T, class M>
std::uint32_t boundFieldIndex(const ErasedBinding &binding, M T::*member)
{
    const FieldRef<T> ref = member;
    return boundFieldIndex(binding, eraseMember(member, static_cast<FieldKind>(ref.index())));
}

}  // namespace detail

// A stored member of T, found once, for reading single fields of rows.
template <class T, class M>
class Field {
public:
    explicit Field(M T::*member) : m_index(detail::boundFieldIndex(detail::erasedBinding<T>(), member)) {}
    std::uint32_t index() const { return m_index; }

private:
    std::uint32_t m_index;
};

// One verified row of a pass: its fields are read from the stored bytes only
// when asked for, so a row the caller skips costs no decoding. Valid only
// inside the callback it is handed to.
template <class T>
class RowView {
public:
    RowView(const detail::ErasedBinding &binding, qint64 id, const std::uint8_t *blob)
        : m_binding(&binding), m_id(id), m_blob(blob)
    {
    }
    qint64 id() const { return m_id; }

    template <class M>
    M get(const Field<T, M> &field) const
    {
        if constexpr (std::is_same_v<M, qint64> || std::is_same_v<M, double>) {
            const std::uint8_t *at = detail::fieldAt(m_blob, field.index());
            return at ? detail::scalarAt<M>(at) : M{};
        } else if constexpr (std::is_same_v<M, std::optional<qint64>> || std::is_same_v<M, std::optional<double>>) {
            const std::uint8_t *at = detail::fieldAt(m_blob, field.index());
            return at ? M(detail::scalarAt<typename M::value_type>(at)) : M();
        } else if constexpr (std::is_same_v<M, bool>) {
            const std::uint8_t *at = detail::fieldAt(m_blob, field.index());
            return at && *at != 0;
        } else {
            M value{};
            detail::readFieldOf(*m_binding, m_blob, field.index(), &value);
            return value;
        }
    }
    // A text's UTF-8 bytes without a copy, for comparing; empty when absent.
    template <class M>
    std::string_view utf8(const Field<T, M> &field) const
    {
        static_assert(std::is_same_v<M, QString> || std::is_same_v<M, std::optional<QString>>);
        return detail::textOf(m_blob, field.index());
    }
    template <class M>
    bool has(const Field<T, M> &field) const { return detail::fieldAt(m_blob, field.index()) != nullptr; }

    // The whole record, as a full read gives it.
    void read(T &record) const
    {
        detail::readRecord(*m_binding, m_blob, &record);
        *m_binding->id.template in<qint64>(&record) = m_id;
    }
    T record() const
    {
        T out{};
        read(out);
        return out;
    }

private:
    const detail::ErasedBinding *m_binding;
    qint64 m_id;
    const std::uint8_t *m_blob;
};

// Query::forEach handing each match as a RowView, in the query's order. A
// damaged row is skipped and reported as a full read does.
template <class T, class F>
void forEachRow(const Query<T> &query, F &&use)
{
    const detail::ErasedBinding &binding = detail::erasedBinding<T>();
    const detail::FieldSubset none(binding, {});
    query.forEach([&](const T &record) {
        const detail::FieldSubset::Pause full;
        use(RowView<T>(binding, *binding.id.template in<qint64>(const_cast<T *>(&record)), none.lastRow()));
    });
}

// Query::forEach reading only the named members of each match (and its id);
// every other member of the record handed to use keeps its default value.
template <class T, class F, class... M>
void forEachReading(const Query<T> &query, F &&use, M T::*...members)
{
    const detail::ErasedBinding &binding = detail::erasedBinding<T>();
    const detail::FieldSubset only(binding, {detail::boundFieldIndex(binding, members)...});
    query.forEach([&](const T &record) {
        const detail::FieldSubset::Pause full;
        use(record);
    });
}

}  // namespace objectstore
