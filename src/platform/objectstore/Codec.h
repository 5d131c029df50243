#pragma once
// The one record codec: a FlatBuffers table per record, property k in slot k-1,
// driven by the record type's EntityBinding. The templates here only turn the
// binding's member pointers into type-erased field accessors; the writer, the
// reader and the verifier are plain code in Codec.cpp.
#include "platform/objectstore/Model.h"

#include <QByteArray>
#include <cstring>
#include <memory>
#include <span>

namespace objectstore {

namespace detail {

// One kind per FieldRef alternative, in the variant's order.
enum class FieldKind : std::uint8_t {
    // clang-format off
    Bool, OptBool, Long, OptLong, Double, OptDouble,
    String, OptString, Date, OptDate, StringList,
    // clang-format on
};

// A record field reached without knowing the record type: the member pointer
// is kept as bytes and turned back into an address by a function made for it.
struct ErasedField {
    FieldKind kind = FieldKind::Long;
    void *(*address)(void *record, const ErasedField &self) = nullptr;
    alignas(std::max_align_t) unsigned char member[16] = {};

    template <class M>
    M *in(void *record) const { return static_cast<M *>(address(record, *this)); }
};

template <class T, class M>
void *memberAddress(void *record, const ErasedField &self)
{
    M T::*pointer;
    std::memcpy(&pointer, self.member, sizeof pointer);
    return &(static_cast<T *>(record)->*pointer);
}

template <class T, class M>
ErasedField eraseMember(M T::*pointer, FieldKind kind)
{
    static_assert(sizeof pointer <= sizeof(ErasedField::member));
    ErasedField f;
    f.kind = kind;
    f.address = &memberAddress<T, M>;
    std::memcpy(f.member, &pointer, sizeof pointer);
    return f;
}

struct ErasedBinding {
    const EntityDef *entity = nullptr;
    std::vector<ErasedField> fields;  // fields[k-1] is property k
    ErasedField id;                   // the object id field
    int idFieldIndex = -1;            // which of fields is the object id (-1: none)
};

// Throws StoreError(BindingMismatch) when the fields do not fit the entity:
// count, store type, nullability, and the object id field.
void checkBinding(const ErasedBinding &binding);

template <class T>
ErasedBinding eraseBinding(const EntityBinding<T> &binding)
{
    ErasedBinding e;
    e.entity = binding.entity;
    e.fields.reserve(binding.fields.size());
    for (std::size_t i = 0; i < binding.fields.size(); ++i) {
        const auto &ref = binding.fields[i];
        const auto kind = static_cast<FieldKind>(ref.index());
        e.fields.push_back(std::visit([kind](auto pointer) { return eraseMember(pointer, kind); }, ref));
        if (auto p = std::get_if<qint64 T::*>(&ref); p && *p == binding.idField)
            e.idFieldIndex = int(i);
    }
    e.id = eraseMember(binding.idField, FieldKind::Long);
    return e;
}

// The checked, type-erased binding of T, made once.
template <class T>
const ErasedBinding &erasedBinding()
{
    static const ErasedBinding erased = [] {
        ErasedBinding e = eraseBinding(T::binding());
        checkBinding(e);
        return e;
    }();
    return erased;
}

// Field access on a finished, verified table (the data must be 8-byte aligned).
class TableView {
public:
    TableView(const std::uint8_t *data);
    bool has(std::uint32_t slot) const;
    std::int64_t integer(std::uint32_t slot) const;
    double real(std::uint32_t slot) const;
    bool boolean(std::uint32_t slot) const;
    // UTF-8 bytes without the terminator; {nullptr, 0} when absent.
    std::pair<const char *, std::size_t> text(std::uint32_t slot) const;

private:
    const void *m_table;
};

// Checks a stored blob against the entity's properties: root offset, vtable,
// every present field's bounds and alignment, strings and lists of strings.
bool verifyRecord(const EntityDef &entity, const std::uint8_t *data, std::size_t size);

// Fills the record from a verified, aligned blob; absent fields read as null
// (nullable) or 0 / 0.0 / false / "" / empty list / the epoch.
void readRecord(const ErasedBinding &binding, const std::uint8_t *data, void *record);

// Aligns (copying when needed), verifies and reads. False for a damaged blob;
// the record is then left as it was.
bool decodeBlob(const ErasedBinding &binding, const std::uint8_t *data, std::size_t size, void *record);

// One property of a stored blob as SQL sees it, for a condition or an order on
// a property without a column. The blob may be unaligned or damaged (a damaged
// one reads as absent); text points into a buffer kept until the next call.
struct SlotValue {
    enum Kind { Absent, Integer, Real, Text } kind = Absent;
    std::int64_t integer = 0;
    double real = 0.0;
    const char *text = nullptr;
    std::size_t size = 0;
};
SlotValue readSlot(const std::uint8_t *data, std::size_t size, std::uint32_t slot, PropertyType type);

// Overwrites an integer field that the blob holds (the object id slot); false
// when the slot is absent or the blob is not a table.
bool patchInteger(std::uint8_t *data, std::size_t size, std::uint32_t propertyId, std::int64_t value);

}  // namespace detail

// The writer: one FlatBuffers table per record with all N + 1 vtable entries.
// Reusable; the bytes of one write stay valid until the next.
class RecordWriter {
public:
    RecordWriter();
    ~RecordWriter();
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    std::span<std::uint8_t> write(const detail::ErasedBinding &binding, const void *record);

    template <class T>
    std::span<std::uint8_t> write(const T &record) { return write(detail::erasedBinding<T>(), &record); }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The stored bytes of a record, as the store keeps them (with the id it holds).
template <class T>
QByteArray encodeRecord(const T &record)
{
    RecordWriter writer;
    const auto bytes = writer.write(record);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// A record from stored bytes; nullopt when the bytes are damaged.
template <class T>
std::optional<T> decodeRecord(QByteArrayView bytes)
{
    T record{};
    if (!detail::decodeBlob(detail::erasedBinding<T>(), reinterpret_cast<const std::uint8_t *>(bytes.data()),
            std::size_t(bytes.size()), &record))
        return std::nullopt;
    return record;
}

}  // namespace objectstore
