#include "platform/objectstore/Codec.h"

#include "platform/objectstore/FieldSubset.h"
#include "platform/objectstore/RecordCheck.h"
#include "platform/objectstore/StoreError.h"

#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <atomic>
#include <flatbuffers/flatbuffers.h>

namespace objectstore {

namespace {

using flatbuffers::FieldIndexToOffset;
using flatbuffers::uoffset_t;
using flatbuffers::voffset_t;
using StringVector = flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;

// The stock builder sizes the vtable from the highest field written, so it
// drops trailing absent entries. Our layout keeps all N + 1 entries, the last
// always empty: claim the last slot before the table is ended.
class FullVtableBuilder : public flatbuffers::FlatBufferBuilder {
public:
    explicit FullVtableBuilder(std::size_t initialSize) : flatbuffers::FlatBufferBuilder(initialSize) {}

    uoffset_t endTable(uoffset_t start, voffset_t slotCount)
    {
        const voffset_t last = FieldIndexToOffset(voffset_t(slotCount - 1));
        if (max_voffset_ < last)
            max_voffset_ = last;
        return EndTable(start);
    }
};

voffset_t slotOffset(std::size_t slot) { return FieldIndexToOffset(voffset_t(slot)); }

const flatbuffers::Table *rootTable(const std::uint8_t *data)
{
    return flatbuffers::GetRoot<flatbuffers::Table>(data);
}

PropertyType typeOf(detail::FieldKind kind)
{
    using K = detail::FieldKind;
    switch (kind) {
    // clang-format off
    case K::Bool: case K::OptBool: return PropertyType::Bool;
    case K::Long: case K::OptLong: return PropertyType::Long;
    case K::Double: case K::OptDouble: return PropertyType::Double;
    case K::String: case K::OptString: return PropertyType::String;
    case K::Date: case K::OptDate: return PropertyType::Date;
    // clang-format on
    case K::StringList: return PropertyType::StringVector;
    }
    return PropertyType::Long;
}

bool isOptional(detail::FieldKind kind)
{
    using K = detail::FieldKind;
    return kind == K::OptBool || kind == K::OptLong || kind == K::OptDouble || kind == K::OptString
        || kind == K::OptDate;
}

}  // namespace

namespace detail {

namespace {
thread_local const FieldSubset *t_subset = nullptr;

// A pointer to a data member is held as the member's offset in its record
// (the Itanium C++ ABI, which our compilers follow); checkBinding makes sure
// of it for every field, so a whole record is read without a call per field.
std::ptrdiff_t memberOffset(const ErasedField &f)
{
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, f.member, sizeof offset);
    return offset;
}

bool isPlainOffset(const ErasedField &f)
{
    // Only the address is taken: nothing in the probe is read or written.
    alignas(std::max_align_t) static unsigned char probe[1 << 16];
    const std::ptrdiff_t offset = memberOffset(f);
    return offset >= 0 && offset < std::ptrdiff_t(sizeof probe)
        && static_cast<unsigned char *>(f.address(probe, f)) == probe + offset;
}
}  // namespace

void checkBinding(const ErasedBinding &binding)
{
    const EntityDef *entity = binding.entity;
    if (!entity)
        throw StoreError(StoreError::BindingMismatch, QStringLiteral("a record binding has no entity"));
    const QString name = QString::fromUtf8(entity->name);
    auto fail = [&](const QString &what) {
        throw StoreError(StoreError::BindingMismatch, QStringLiteral("binding of %1: %2").arg(name, what));
    };
    if (binding.fields.size() != entity->properties.size())
        fail(QStringLiteral("%1 fields for %2 properties").arg(binding.fields.size()).arg(entity->properties.size()));
    int idProperty = -1;
    for (std::size_t i = 0; i < entity->properties.size(); ++i) {
        const PropertyDef &p = entity->properties[i];
        if (p.id.id != i + 1)
            fail(QStringLiteral("property ids must run 1..N without gaps (%1 at position %2)").arg(p.id.id).arg(i + 1));
        const FieldKind kind = binding.fields[i].kind;
        if (!isPlainOffset(binding.fields[i]))
            fail(QStringLiteral("field of property %1 is not found by its offset").arg(QString::fromUtf8(p.name)));
        if (typeOf(kind) != p.type)
            fail(QStringLiteral("field of property %1 has another store type").arg(QString::fromUtf8(p.name)));
        if (p.type == PropertyType::StringVector ? p.nullable : isOptional(kind) != p.nullable)
            fail(QStringLiteral("nullability of property %1 differs from its field").arg(QString::fromUtf8(p.name)));
        if (p.flags & FlagId) {
            if (idProperty >= 0)
                fail(QStringLiteral("more than one object id property"));
            if (p.type != PropertyType::Long || p.nullable)
                fail(QStringLiteral("the object id must be a non-null integer"));
            idProperty = int(i);
        }
    }
    if (idProperty < 0)
        fail(QStringLiteral("no object id property"));
    if (binding.idFieldIndex != idProperty)
        fail(QStringLiteral("the id field is not the field of the object id property"));
}

TableView::TableView(const std::uint8_t *data) : m_table(rootTable(data)) {}

bool TableView::has(std::uint32_t slot) const
{
    return static_cast<const flatbuffers::Table *>(m_table)->CheckField(slotOffset(slot));
}

std::int64_t TableView::integer(std::uint32_t slot) const
{
    return static_cast<const flatbuffers::Table *>(m_table)->GetField<std::int64_t>(slotOffset(slot), 0);
}

double TableView::real(std::uint32_t slot) const
{
    return static_cast<const flatbuffers::Table *>(m_table)->GetField<double>(slotOffset(slot), 0.0);
}

bool TableView::boolean(std::uint32_t slot) const
{
    return static_cast<const flatbuffers::Table *>(m_table)->GetField<std::uint8_t>(slotOffset(slot), 0) != 0;
}

std::pair<const char *, std::size_t> TableView::text(std::uint32_t slot) const
{
    const auto *s = static_cast<const flatbuffers::Table *>(m_table)->GetPointer<const flatbuffers::String *>(
        slotOffset(slot));
    if (!s)
        return {nullptr, 0};
    return {s->c_str(), s->size()};
}

namespace {

// Verifier::Verify(elem, len): the range lies inside the buffer.
inline bool inside(std::size_t size, std::size_t at, std::size_t len) { return len < size && at <= size - len; }

// Verifier::VerifyOffset and VerifyString on the offset field at start, with
// the checks that imply one another folded: the size is below 2 GiB, so no
// sum here overflows, and a terminator inside the buffer puts the offset, the
// length and the bytes inside it too.
inline bool stringAt(const std::uint8_t *data, std::size_t size, std::size_t start)
{
    if (start + 4 > size)
        return false;
    const uoffset_t o = flatbuffers::ReadScalar<uoffset_t>(data + start);
    const std::size_t at = start + o;
    // An offset of zero points at itself; one with the sign bit set points back.
    if (o == 0 || static_cast<flatbuffers::soffset_t>(o) < 0 || ((start | at) & 3) != 0 || at + 4 >= size)
        return false;
    const std::size_t end = at + 4 + flatbuffers::ReadScalar<uoffset_t>(data + at);
    return end < size && data[end] == 0;
}

// Verifier::VerifyOffset, VerifyVector and VerifyVectorOfStrings on the
// offset field at start, folded as above (an element's offset of zero, which
// would make its own bytes its text, is refused too).
inline bool stringListAt(const std::uint8_t *data, std::size_t size, std::size_t start)
{
    if (start + 4 > size)
        return false;
    const uoffset_t o = flatbuffers::ReadScalar<uoffset_t>(data + start);
    const std::size_t at = start + o;
    if (o == 0 || static_cast<flatbuffers::soffset_t>(o) < 0 || ((start | at) & 3) != 0 || at + 4 > size)
        return false;
    const std::size_t count = flatbuffers::ReadScalar<uoffset_t>(data + at);
    if (at + 4 + 4 * count > size)
        return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!stringAt(data, size, at + 4 + 4 * k))
            return false;
    return true;
}

}  // namespace

RecordCheck::RecordCheck(const EntityDef &entity)
{
    const auto &properties = entity.properties;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const voffset_t vo = slotOffset(i);
        switch (properties[i].type) {
        case PropertyType::Bool:
            bytes.push_back(vo);
            break;
        case PropertyType::Long:
        case PropertyType::Date:
        case PropertyType::Double:
            eights.push_back(vo);
            break;
        case PropertyType::String:
            texts.push_back(vo);
            break;
        case PropertyType::StringVector:
            lists.push_back(vo);
            break;
        }
    }
    static std::atomic<std::uint64_t> made{0};
    serial = ++made;
}

namespace {

// What a row's vtable alone says of its fields. Rows written alike share
// their vtable's bytes, so a pass works this out once per kind of row and
// checks each row's own positions against it: every present field still
// gets the Verifier's checks (alignment, bounds, a text's terminator).
struct VtableFacts {
    std::uint64_t layout = 0;  // the RecordCheck::serial it was learnt for
    std::vector<std::uint8_t> vtable;
    // The furthest present field of each size (0: none); if it lies inside,
    // so do the others.
    voffset_t lastByte = 0, lastEight = 0;
    // The low three bits every present eight's offset shares, or -1 when they
    // differ (then no table position aligns them all).
    int eightBits = 0;
    std::vector<voffset_t> texts, lists;  // offsets of the present ones
};

void learn(VtableFacts &f, const RecordCheck &check, const std::uint8_t *vtable, voffset_t vsize)
{
    f.layout = 0;
    f.vtable.clear();
    const auto field = [&](voffset_t vo) -> voffset_t {
        return vo < vsize ? flatbuffers::ReadScalar<voffset_t>(vtable + vo) : voffset_t(0);
    };
    f.lastByte = f.lastEight = 0;
    for (const voffset_t vo : check.bytes)
        f.lastByte = std::max(f.lastByte, field(vo));
    f.eightBits = 0;
    bool anyEight = false;
    for (const voffset_t vo : check.eights) {
        const voffset_t fo = field(vo);
        if (!fo)
            continue;
        const int bits = fo & 7;
        if (anyEight && bits != f.eightBits)
            f.eightBits = -1;
        else if (!anyEight)
            f.eightBits = bits;
        anyEight = true;
        f.lastEight = std::max(f.lastEight, fo);
    }
    f.texts.clear();
    for (const voffset_t vo : check.texts)
        if (const voffset_t fo = field(vo))
            f.texts.push_back(fo);
    f.lists.clear();
    for (const voffset_t vo : check.lists)
        if (const voffset_t fo = field(vo))
            f.lists.push_back(fo);
    f.vtable.assign(vtable, vtable + vsize);
    f.layout = check.serial;
}

// The facts of this vtable, from this thread's few last ones when it is one of them.
const VtableFacts &factsOf(const RecordCheck &check, const std::uint8_t *vtable, voffset_t vsize)
{
    thread_local std::array<VtableFacts, 4> known;
    VtableFacts &f = known[check.serial % known.size()];
    if (f.layout != check.serial || f.vtable.size() != vsize || std::memcmp(f.vtable.data(), vtable, vsize) != 0)
        learn(f, check, vtable, vsize);
    return f;
}

bool checkFields(const VtableFacts &f, const std::uint8_t *data, std::size_t size, std::size_t root)
{
    // size >= 8, root < 2 GiB and a field offset is below 64 KiB: no sum here overflows.
    if (f.lastByte && root + f.lastByte > size - 1)
        return false;
    if (f.lastEight && (f.eightBits < 0 || ((root + std::size_t(f.eightBits)) & 7) != 0 || root + f.lastEight > size - 8))
        return false;
    for (const voffset_t fo : f.texts)
        if (!stringAt(data, size, root + fo))
            return false;
    for (const voffset_t fo : f.lists)
        if (!stringListAt(data, size, root + fo))
            return false;
    return true;
}

}  // namespace

bool verifyRecord(const RecordCheck &check, const std::uint8_t *data, std::size_t size)
{
    if (!data || size < 8 || size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return false;
    // Verifier::VerifyOffset(0) and VerifyTableStart, written out (size is
    // below 2 GiB: no sum overflows). The root offset: not zero, not pointing
    // back, at a table whose own offset is aligned and inside.
    const uoffset_t root = flatbuffers::ReadScalar<uoffset_t>(data);
    if (root == 0 || static_cast<flatbuffers::soffset_t>(root) < 0 || (root & 3) != 0 || root > size - 4)
        return false;
    // The vtable where the table's offset puts it (an unsigned sum, wrapping
    // as the Verifier's does): aligned and inside, its length even and all of
    // it inside, holding at least its own two header entries.
    const std::size_t vt = root - static_cast<std::size_t>(flatbuffers::ReadScalar<flatbuffers::soffset_t>(data + root));
    if ((vt & 1) != 0 || vt > size - 2)
        return false;
    const voffset_t vsize = flatbuffers::ReadScalar<voffset_t>(data + vt);
    if ((vsize & 1) != 0 || vsize < 4 || vsize >= size || vt > size - vsize)
        return false;
    return checkFields(factsOf(check, data + vt, vsize), data, size, root);
}

bool verifyRecord(const EntityDef &entity, const std::uint8_t *data, std::size_t size)
{
    return verifyRecord(RecordCheck(entity), data, size);
}

namespace {

// Short texts read on this thread, by field and bytes: a pass over many rows
// meets the same statuses, tender names and reasons again and again, and a
// shared copy of the one already made costs no allocation and no conversion.
// A text is only ever given for the very bytes it was made from.
class TextCache {
public:
    QString text(const void *field, const flatbuffers::String *s)
    {
        const std::size_t size = s->size();
        if (size == 0 || size > kShort)
            return QString::fromUtf8(s->c_str(), qsizetype(size));
        std::uint64_t head = 0;
        std::memcpy(&head, s->c_str(), std::min<std::size_t>(size, sizeof head));
        const std::uint64_t h = (reinterpret_cast<std::uintptr_t>(field) >> 3) * 0x9E3779B97F4A7C15ull
            ^ (head + size) * 0xC2B2AE3D27D4EB4Full;
        Entry &e = m_entries[(h >> 32) % kEntries];
        if (e.field == field && e.size == size && std::memcmp(e.bytes, s->c_str(), size) == 0)
            return e.value;
        e.value = QString::fromUtf8(s->c_str(), qsizetype(size));
        e.field = field;
        e.size = size;
        std::memcpy(e.bytes, s->c_str(), size);
        return e.value;
    }

private:
    static constexpr std::size_t kShort = 40;
    static constexpr std::size_t kEntries = 512;
    struct Entry {
        const void *field = nullptr;
        std::size_t size = 0;
        char bytes[kShort];
        QString value;
    };
    Entry m_entries[kEntries];
};

// Where slot i of a verified table lies, or null when the slot is absent.
struct Slots {
    const std::uint8_t *table;
    const std::uint8_t *vtable;
    voffset_t vsize;

    explicit Slots(const std::uint8_t *data)
    {
        table = data + flatbuffers::ReadScalar<uoffset_t>(data);
        vtable = table - flatbuffers::ReadScalar<flatbuffers::soffset_t>(table);
        vsize = flatbuffers::ReadScalar<voffset_t>(vtable);
    }
    const std::uint8_t *at(std::size_t i) const
    {
        const voffset_t vo = slotOffset(i);
        if (vo >= vsize)
            return nullptr;
        const voffset_t fo = flatbuffers::ReadScalar<voffset_t>(vtable + vo);
        return fo ? table + fo : nullptr;
    }
};

const flatbuffers::String *stringAtField(const std::uint8_t *field)
{
    return reinterpret_cast<const flatbuffers::String *>(field + flatbuffers::ReadScalar<uoffset_t>(field));
}

QString cachedText(const std::uint8_t *field, const void *key)
{
    thread_local TextCache cache;
    return cache.text(key, stringAtField(field));
}

// Reads the field at `at` (null: absent) into out, a value of the kind's
// member type; key names the field for the text cache. The table is resolved
// once per record, not once per field.
[[gnu::always_inline]] inline void readInto(const std::uint8_t *at, FieldKind kind, void *out, const void *key)
{
    switch (kind) {
    case FieldKind::Bool:
        *static_cast<bool *>(out) = at && *at != 0;
        break;
    case FieldKind::OptBool: {
        auto &v = *static_cast<std::optional<bool> *>(out);
        if (at) v = *at != 0;
        else v.reset();
        break;
    }
    case FieldKind::Long:
        *static_cast<qint64 *>(out) = at ? flatbuffers::ReadScalar<std::int64_t>(at) : 0;
        break;
    case FieldKind::OptLong: {
        auto &v = *static_cast<std::optional<qint64> *>(out);
        if (at) v = flatbuffers::ReadScalar<std::int64_t>(at);
        else v.reset();
        break;
    }
    case FieldKind::Double:
        *static_cast<double *>(out) = at ? flatbuffers::ReadScalar<double>(at) : 0.0;
        break;
    case FieldKind::OptDouble: {
        auto &v = *static_cast<std::optional<double> *>(out);
        if (at) v = flatbuffers::ReadScalar<double>(at);
        else v.reset();
        break;
    }
    case FieldKind::String:
        *static_cast<QString *>(out) = at ? cachedText(at, key) : QString();
        break;
    case FieldKind::OptString: {
        auto &v = *static_cast<std::optional<QString> *>(out);
        if (at) v = cachedText(at, key);
        else v.reset();
        break;
    }
    case FieldKind::Date:
        *static_cast<DateValue *>(out) = DateValue::fromEpochMs(at ? flatbuffers::ReadScalar<std::int64_t>(at) : 0);
        break;
    case FieldKind::OptDate: {
        auto &v = *static_cast<std::optional<DateValue> *>(out);
        if (at)
            v = DateValue::fromEpochMs(flatbuffers::ReadScalar<std::int64_t>(at));
        else
            v.reset();
        break;
    }
    case FieldKind::StringList: {
        auto &v = *static_cast<QStringList *>(out);
        v.clear();
        if (at) {
            const auto *list =
                reinterpret_cast<const StringVector *>(at + flatbuffers::ReadScalar<uoffset_t>(at));
            if (list->size() == 0)
                break;
            v.reserve(qsizetype(list->size()));
            for (const flatbuffers::String *s : *list)
                v.append(QString::fromUtf8(s->c_str(), qsizetype(s->size())));
        }
        break;
    }
    }
}

[[gnu::always_inline]] inline void readField(const Slots &table, const ErasedField &f, std::size_t i, void *record)
{
    readInto(table.at(i), f.kind, static_cast<unsigned char *>(record) + memberOffset(f), &f);
}

}  // namespace

FieldSubset::FieldSubset(const ErasedBinding &binding, std::vector<std::uint32_t> fields)
    : m_binding(&binding), m_fields(std::move(fields)), m_outer(t_subset)
{
    t_subset = this;
}

FieldSubset::~FieldSubset() { t_subset = m_outer; }

FieldSubset::Pause::Pause() : m_saved(t_subset) { t_subset = nullptr; }

FieldSubset::Pause::~Pause() { t_subset = m_saved; }

std::uint32_t boundFieldIndex(const ErasedBinding &binding, const ErasedField &member)
{
    for (std::size_t i = 0; i < binding.fields.size(); ++i) {
        const ErasedField &f = binding.fields[i];
        if (f.kind == member.kind && std::memcmp(f.member, member.member, sizeof f.member) == 0)
            return std::uint32_t(i);
    }
    throw StoreError(StoreError::BindingMismatch,
        QStringLiteral("a field asked of %1 is not one it stores").arg(QString::fromUtf8(binding.entity->name)));
}

void readRecord(const ErasedBinding &binding, const std::uint8_t *data, void *record)
{
    const Slots table(data);
    if (const FieldSubset *only = t_subset; only && &only->binding() == &binding) {
        only->noteRow(data);
        for (const std::uint32_t i : only->fields())
            readField(table, binding.fields[i], i, record);
        return;
    }
    for (std::size_t i = 0; i < binding.fields.size(); ++i)
        readField(table, binding.fields[i], i, record);
}

void readFieldOf(const ErasedBinding &binding, const std::uint8_t *blob, std::uint32_t index, void *out)
{
    const ErasedField &f = binding.fields.at(index);
    readInto(Slots(blob).at(index), f.kind, out, &f);
}

std::string_view textOf(const std::uint8_t *blob, std::uint32_t index)
{
    const auto *s = rootTable(blob)->GetPointer<const flatbuffers::String *>(slotOffset(index));
    return s ? std::string_view(s->c_str(), s->size()) : std::string_view();
}

bool decodeBlob(const ErasedBinding &binding, const std::uint8_t *data, std::size_t size, void *record)
{
    // SQLite hands out blobs at any address; FlatBuffers reads scalars in place.
    thread_local std::vector<std::uint64_t> aligned;
    if (reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint64_t) != 0) {
        aligned.resize(size / sizeof(std::uint64_t) + 1);
        std::memcpy(aligned.data(), data, size);
        data = reinterpret_cast<const std::uint8_t *>(aligned.data());
    }
    if (!verifyRecord(*binding.entity, data, size))
        return false;
    readRecord(binding, data, record);
    return true;
}

SlotValue readSlot(const std::uint8_t *data, std::size_t size, std::uint32_t slot, PropertyType type)
{
    SlotValue out;
    if (!data || size < 8 || size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return out;
    thread_local std::vector<std::uint64_t> aligned;
    if (reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint64_t) != 0) {
        aligned.resize(size / sizeof(std::uint64_t) + 1);
        std::memcpy(aligned.data(), data, size);
        data = reinterpret_cast<const std::uint8_t *>(aligned.data());
    }
    flatbuffers::Verifier v(data, size);
    const uoffset_t root = v.VerifyOffset(0);
    if (!root)
        return out;
    const auto *table = reinterpret_cast<const flatbuffers::Table *>(data + root);
    if (!table->VerifyTableStart(v) || flatbuffers::ReadScalar<voffset_t>(table->GetVTable()) < 4)
        return out;
    const voffset_t vo = slotOffset(slot);
    if (!table->CheckField(vo))
        return out;
    switch (type) {
    case PropertyType::Bool:
        if (table->VerifyField<std::uint8_t>(v, vo, 1)) {
            out.kind = SlotValue::Integer;
            out.integer = table->GetField<std::uint8_t>(vo, 0) != 0 ? 1 : 0;
        }
        break;
    case PropertyType::Long:
    case PropertyType::Date:
        if (table->VerifyField<std::int64_t>(v, vo, 8)) {
            out.kind = SlotValue::Integer;
            out.integer = table->GetField<std::int64_t>(vo, 0);
        }
        break;
    case PropertyType::Double:
        if (table->VerifyField<double>(v, vo, 8)) {
            out.kind = SlotValue::Real;
            out.real = table->GetField<double>(vo, 0.0);
        }
        break;
    case PropertyType::String:
        if (table->VerifyOffset(v, vo)) {
            const auto *s = table->GetPointer<const flatbuffers::String *>(vo);
            if (v.VerifyString(s)) {
                out.kind = SlotValue::Text;
                out.text = s->c_str();
                out.size = s->size();
            }
        }
        break;
    case PropertyType::StringVector: break;
    }
    v.EndTable();
    return out;
}

bool patchInteger(std::uint8_t *data, std::size_t size, std::uint32_t propertyId, std::int64_t value)
{
    if (size < 8 || propertyId == 0)
        return false;
    auto *table = const_cast<flatbuffers::Table *>(rootTable(data));
    const voffset_t vo = slotOffset(propertyId - 1);
    if (!table->CheckField(vo))
        return false;
    return table->SetField<std::int64_t>(vo, value, 0);
}

}  // namespace detail

struct RecordWriter::Impl {
    FullVtableBuilder fbb{1024};
    QStringEncoder encoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    std::vector<char> utf8;
    std::vector<uoffset_t> offsets;
    std::vector<flatbuffers::Offset<flatbuffers::String>> elements;

    uoffset_t text(const QString &s)
    {
        const std::size_t room = std::size_t(encoder.requiredSpace(s.size()));
        if (utf8.size() < room + 1)
            utf8.resize(room + 1);
        char *end = encoder.appendToBuffer(utf8.data(), s);
        return fbb.CreateString(utf8.data(), std::size_t(end - utf8.data())).o;
    }
};

RecordWriter::RecordWriter() : d(std::make_unique<Impl>()) { d->fbb.ForceDefaults(true); }

RecordWriter::~RecordWriter() = default;

std::span<std::uint8_t> RecordWriter::write(const detail::ErasedBinding &binding, const void *record)
{
    using detail::FieldKind;
    auto &fbb = d->fbb;
    fbb.Clear();
    void *rec = const_cast<void *>(record);  // the accessors only read here
    const std::size_t n = binding.fields.size();
    d->offsets.assign(n, 0);

    // Texts first in ascending property id, then the lists of texts.
    for (std::size_t i = 0; i < n; ++i) {
        const auto &f = binding.fields[i];
        if (f.kind == FieldKind::String) {
            d->offsets[i] = d->text(*f.in<QString>(rec));
        } else if (f.kind == FieldKind::OptString) {
            const auto &v = *f.in<std::optional<QString>>(rec);
            if (v)
                d->offsets[i] = d->text(*v);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto &f = binding.fields[i];
        if (f.kind != FieldKind::StringList)
            continue;
        const auto &list = *f.in<QStringList>(rec);
        d->elements.clear();
        for (const QString &s : list)
            d->elements.push_back(flatbuffers::Offset<flatbuffers::String>(d->text(s)));
        d->offsets[i] = fbb.CreateVector(d->elements).o;
    }

    const uoffset_t start = fbb.StartTable();
    for (std::size_t i = 0; i < n; ++i) {
        const auto &f = binding.fields[i];
        const voffset_t vo = slotOffset(i);
        switch (f.kind) {
        case FieldKind::Bool:
            fbb.AddElement<std::uint8_t>(vo, *f.in<bool>(rec) ? 1 : 0);
            break;
        case FieldKind::OptBool:
            if (const auto &v = *f.in<std::optional<bool>>(rec))
                fbb.AddElement<std::uint8_t>(vo, *v ? 1 : 0);
            break;
        case FieldKind::Long:
            fbb.AddElement<std::int64_t>(vo, *f.in<qint64>(rec));
            break;
        case FieldKind::OptLong:
            if (const auto &v = *f.in<std::optional<qint64>>(rec))
                fbb.AddElement<std::int64_t>(vo, *v);
            break;
        case FieldKind::Double:
            fbb.AddElement<double>(vo, *f.in<double>(rec));
            break;
        case FieldKind::OptDouble:
            if (const auto &v = *f.in<std::optional<double>>(rec))
                fbb.AddElement<double>(vo, *v);
            break;
        case FieldKind::Date:
            fbb.AddElement<std::int64_t>(vo, f.in<DateValue>(rec)->epochMs());
            break;
        case FieldKind::OptDate:
            if (const auto &v = *f.in<std::optional<DateValue>>(rec))
                fbb.AddElement<std::int64_t>(vo, v->epochMs());
            break;
        case FieldKind::String:
        case FieldKind::OptString:
        case FieldKind::StringList:
            if (d->offsets[i])
                fbb.AddOffset(vo, flatbuffers::Offset<void>(d->offsets[i]));
            break;
        }
    }
    const uoffset_t end = fbb.endTable(start, voffset_t(n + 1));
    fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(end));
    return {fbb.GetBufferPointer(), fbb.GetSize()};
}

}  // namespace objectstore
