#pragma once
// Typed query handles over one record type's properties. Record types declare
// them in their companion struct (TicketsObject_::ticketStatus) by property id;
// conditions are built from them (equals, between, oneOf, ...) and joined with
// & and |. A condition is a small immutable tree; the box turns it into SQL with
// every value bound as a parameter.
#include "platform/objectstore/Model.h"

#include <QList>
#include <initializer_list>
#include <memory>

namespace objectstore {

// Text conditions compare exactly unless asked to ignore case; ignoring case
// folds full Unicode case (Émile == émile), not just ASCII.
enum class Case {
    Sensitive,
    Insensitive
};

enum class Order {
    Ascending,
    Descending
};

namespace detail {

enum class ValueKind : std::uint8_t {
    Integer,
    Double,
    Bool,
    String
};

enum class Op : std::uint8_t {
    // clang-format off
    Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Between,
    OneOf, NotOneOf, StartsWith, EndsWith, Contains, IsNull, NotNull,
    And, Or,
    // clang-format on
};

using QueryValue = std::variant<qint64, double, QString>;

struct ConditionNode {
    Op op;
    ValueKind kind = ValueKind::Integer;
    Case textCase = Case::Sensitive;
    std::uint32_t propertyId = 0;
    std::vector<QueryValue> values;
    std::vector<std::shared_ptr<const ConditionNode>> children;  // And / Or
};
using ConditionPtr = std::shared_ptr<const ConditionNode>;

ConditionPtr leaf(ValueKind kind, std::uint32_t propertyId, Op op,
    std::vector<QueryValue> values = {}, Case textCase = Case::Sensitive);
ConditionPtr join(Op op, const ConditionPtr &a, const ConditionPtr &b);

}  // namespace detail

// A condition on records of type T.
template <class T>
class Condition {
public:
    explicit Condition(detail::ConditionPtr node) : m_node(std::move(node)) {}
    const detail::ConditionPtr &node() const { return m_node; }

    friend Condition operator&(const Condition &a, const Condition &b)
    {
        return Condition(detail::join(detail::Op::And, a.m_node, b.m_node));
    }
    friend Condition operator|(const Condition &a, const Condition &b)
    {
        return Condition(detail::join(detail::Op::Or, a.m_node, b.m_node));
    }

private:
    detail::ConditionPtr m_node;
};

template <class T>
struct PropertyHandle {
    std::uint32_t propertyId;
    constexpr explicit PropertyHandle(std::uint32_t id) : propertyId(id) {}

    Condition<T> isNull() const { return make(detail::ValueKind::Integer, detail::Op::IsNull); }
    Condition<T> notNull() const { return make(detail::ValueKind::Integer, detail::Op::NotNull); }

protected:
    Condition<T> make(detail::ValueKind kind, detail::Op op,
        std::vector<detail::QueryValue> values = {},
        Case textCase = Case::Sensitive) const
    {
        return Condition<T>(detail::leaf(kind, propertyId, op, std::move(values), textCase));
    }
};

// An integer (or date, as epoch milliseconds) property.
template <class T>
struct IntegerProperty : PropertyHandle<T> {
    constexpr IntegerProperty(std::uint32_t id) : PropertyHandle<T>(id) {}

    Condition<T> equals(qint64 v) const { return cmp(detail::Op::Equal, v); }
    Condition<T> notEquals(qint64 v) const { return cmp(detail::Op::NotEqual, v); }
    Condition<T> less(qint64 v) const { return cmp(detail::Op::Less, v); }
    Condition<T> lessOrEqual(qint64 v) const { return cmp(detail::Op::LessOrEqual, v); }
    Condition<T> greater(qint64 v) const { return cmp(detail::Op::Greater, v); }
    Condition<T> greaterOrEqual(qint64 v) const { return cmp(detail::Op::GreaterOrEqual, v); }
    // Both ends included.
    Condition<T> between(qint64 low, qint64 high) const
    {
        return this->make(detail::ValueKind::Integer, detail::Op::Between, {low, high});
    }
    Condition<T> oneOf(const std::vector<qint64> &values) const { return list(detail::Op::OneOf, values); }
    Condition<T> oneOf(const QList<qint64> &values) const { return list(detail::Op::OneOf, values); }
    Condition<T> oneOf(std::initializer_list<qint64> values) const { return list(detail::Op::OneOf, values); }
    // An empty list excludes nothing.
    Condition<T> notOneOf(const std::vector<qint64> &values) const { return list(detail::Op::NotOneOf, values); }
    Condition<T> notOneOf(const QList<qint64> &values) const { return list(detail::Op::NotOneOf, values); }
    Condition<T> notOneOf(std::initializer_list<qint64> values) const { return list(detail::Op::NotOneOf, values); }

private:
    Condition<T> cmp(detail::Op op, qint64 v) const { return this->make(detail::ValueKind::Integer, op, {v}); }
    template <class L>
    Condition<T> list(detail::Op op, const L &values) const
    {
        return this->make(detail::ValueKind::Integer, op,
            std::vector<detail::QueryValue>(values.begin(), values.end()));
    }
};

template <class T>
struct DoubleProperty : PropertyHandle<T> {
    constexpr DoubleProperty(std::uint32_t id) : PropertyHandle<T>(id) {}

    Condition<T> equals(double v) const { return cmp(detail::Op::Equal, v); }
    Condition<T> notEquals(double v) const { return cmp(detail::Op::NotEqual, v); }
    Condition<T> less(double v) const { return cmp(detail::Op::Less, v); }
    Condition<T> lessOrEqual(double v) const { return cmp(detail::Op::LessOrEqual, v); }
    Condition<T> greater(double v) const { return cmp(detail::Op::Greater, v); }
    Condition<T> greaterOrEqual(double v) const { return cmp(detail::Op::GreaterOrEqual, v); }
    Condition<T> between(double low, double high) const
    {
        return this->make(detail::ValueKind::Double, detail::Op::Between, {low, high});
    }

private:
    Condition<T> cmp(detail::Op op, double v) const { return this->make(detail::ValueKind::Double, op, {v}); }
};

template <class T>
struct BoolProperty : PropertyHandle<T> {
    constexpr BoolProperty(std::uint32_t id) : PropertyHandle<T>(id) {}

    Condition<T> equals(bool v) const
    {
        return this->make(detail::ValueKind::Bool, detail::Op::Equal, {qint64(v ? 1 : 0)});
    }
    Condition<T> notEquals(bool v) const
    {
        return this->make(detail::ValueKind::Bool, detail::Op::NotEqual, {qint64(v ? 1 : 0)});
    }
};

template <class T>
struct StringProperty : PropertyHandle<T> {
    constexpr StringProperty(std::uint32_t id) : PropertyHandle<T>(id) {}

    Condition<T> equals(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::Equal, v, c); }
    Condition<T> notEquals(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::NotEqual, v, c); }
    Condition<T> less(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::Less, v, c); }
    Condition<T> lessOrEqual(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::LessOrEqual, v, c); }
    Condition<T> greater(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::Greater, v, c); }
    Condition<T> greaterOrEqual(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::GreaterOrEqual, v, c); }
    Condition<T> between(const QString &low, const QString &high, Case c = Case::Sensitive) const
    {
        return this->make(detail::ValueKind::String, detail::Op::Between, {low, high}, c);
    }
    Condition<T> startsWith(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::StartsWith, v, c); }
    Condition<T> endsWith(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::EndsWith, v, c); }
    Condition<T> contains(const QString &v, Case c = Case::Sensitive) const { return cmp(detail::Op::Contains, v, c); }
    Condition<T> oneOf(const QStringList &values, Case c = Case::Sensitive) const { return list(detail::Op::OneOf, values, c); }
    // An empty list excludes nothing.
    Condition<T> notOneOf(const QStringList &values, Case c = Case::Sensitive) const { return list(detail::Op::NotOneOf, values, c); }

private:
    Condition<T> cmp(detail::Op op, const QString &v, Case c) const
    {
        return this->make(detail::ValueKind::String, op, {v}, c);
    }
    Condition<T> list(detail::Op op, const QStringList &values, Case c) const
    {
        return this->make(detail::ValueKind::String, op,
            std::vector<detail::QueryValue>(values.begin(), values.end()), c);
    }
};

}  // namespace objectstore
