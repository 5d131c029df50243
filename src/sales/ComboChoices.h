#pragma once
// The choices of a combo: per choice group, the products chosen with their
// quantities. Both levels keep the order in which keys first went in: the
// builder's trim lets the earliest choice give way first, and the combo's
// lines follow the order the products were chosen in.
#include <QList>
#include <QPair>
#include <QtGlobal>

template <class K, class V>
class InsertionMap {
public:
    using Entry = QPair<K, V>;

    bool contains(const K &key) const { return find(key) >= 0; }
    V value(const K &key, const V &absent = V()) const
    {
        const qsizetype i = find(key);
        return i < 0 ? absent : m_entries.at(i).second;
    }
    // A key already held keeps its place and takes the new value.
    V &insert(const K &key, V value)
    {
        const qsizetype i = find(key);
        if (i >= 0) return m_entries[i].second = std::move(value);
        m_entries.append({key, std::move(value)});
        return m_entries.last().second;
    }
    // The value held under key, made empty (V()) at the end when absent.
    V &operator[](const K &key)
    {
        const qsizetype i = find(key);
        return i >= 0 ? m_entries[i].second : insert(key, V());
    }
    void remove(const K &key)
    {
        const qsizetype i = find(key);
        if (i >= 0) m_entries.removeAt(i);
    }
    // Every entry of `other` in its order, as insert takes them.
    void addAll(const InsertionMap &other)
    {
        for (const Entry &e : other) insert(e.first, e.second);
    }

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const QList<Entry> &entries() const { return m_entries; }
    bool operator==(const InsertionMap &other) const = default;

    static InsertionMap of(QList<Entry> entries)
    {
        InsertionMap m;
        for (Entry &e : entries) m.insert(e.first, std::move(e.second));
        return m;
    }

private:
    qsizetype find(const K &key) const
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (m_entries.at(i).first == key) return i;
        return -1;
    }

    QList<Entry> m_entries;
};

// Product id to quantity.
using ProductQuantities = InsertionMap<qint64, qint64>;
// Choice group id to its products.
using ComboChoices = InsertionMap<qint64, ProductQuantities>;
