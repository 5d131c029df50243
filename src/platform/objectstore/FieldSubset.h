#pragma once
// Reading a few fields of large records. A pass that sums a handful of numbers
// over thousands of rows spent most of its time turning every text of every
// row into a QString it never looked at.
#include "platform/objectstore/Box.h"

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

private:
    const ErasedBinding *m_binding;
    std::vector<std::uint32_t> m_fields;
    const FieldSubset *m_outer;
};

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
